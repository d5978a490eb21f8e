// Tests of the transforms and the motion matrices: exact results, the order and places of
// rounding, partial results on overflow, and outputs that are the same record as an input.
#include "Geometry.h"
#include "Arithmetic.h"
#include "EngineTestSupport.h"

#include <QTest>

namespace {

// The animation's step angle, 2 pi / 100, with its cosine and sine as stored doubles.
constexpr double StepAngle = 0.06283185307179587;
// The expected matrices are built from these literals, not from a call to cos or sin, so a
// last-bit change in what the builders compute shows as a failure.
constexpr double StepCosine = 0.9980267284282716;
constexpr double StepSine = 0.06279051952931337;

// Lets a data row name the builder it wants; Build turns the name into the call.
enum class Builder { RotationX, RotationY, RotationZ };

// Each builder writes its result into M, which may hold anything beforehand.
void Build(Builder builder, double angle, TMatrix4& M) {
    switch (builder) {
    case Builder::RotationX:
        return MakeRotationX(angle, M);
    case Builder::RotationY:
        return MakeRotationY(angle, M);
    case Builder::RotationZ:
        return MakeRotationZ(angle, M);
    }
}

// Fills M[row][column] in reading order, so a matrix in a test looks as it does on paper. The list
// must hold sixteen values, since the loop takes that many without checking for the end. Points
// multiply from the left as rows, which puts a translation in the last four values.
TMatrix4 Matrix(std::initializer_list<double> rowByRow) {
    TMatrix4 matrix;
    auto value = rowByRow.begin();
    for (auto& row : matrix.M)
        for (double& element : row)
            element = *value++;
    return matrix;
}

// A box that moves under every component of a general matrix.
TBox SampleBox() {
    // W is 1 in every corner, so the translation row takes part. The last corner has x = 0.1 where
    // a plain cube would have 0; 0.1 has no exact double, which brings rounding into its products.
    TBox box;
    const double coordinates[8][3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0},
                                      {0, 0, 5}, {5, 0, 5}, {5, 5, 5}, {0.1, 5, 5}};
    for (int corner = 0; corner < 8; ++corner)
        box[corner] = {coordinates[corner][0], coordinates[corner][1], coordinates[corner][2], 1.0};
    return box;
}

TMatrix4 RotationAndTranslation() {
    // The rotation comes first because the builder writes all sixteen elements and would wipe out
    // a translation set before it. The offsets 0.3 and 1e-3 are inexact in binary, so results
    // depend on how the sums are rounded.
    TMatrix4 rotation;
    MakeRotationY(StepAngle, rotation);
    rotation.M[3][0] = 0.3;
    rotation.M[3][1] = -7.25;
    rotation.M[3][2] = 1e-3;
    return rotation;
}

} // namespace

// Qt Test runs a slot once for each row of the _data function that bears its name. Results are
// compared as the text from Exact, which includes the bits, and faults as the text from FaultOf.
class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void rotationMatrices_data() {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<double>("angle");
        QTest::addColumn<TMatrix4>("expected");
        const double c = StepCosine;
        const double s = StepSine;
        QTest::newRow("x, animation step")
            << Builder::RotationX << StepAngle << Matrix({1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1});
        // Row 0 is (c, 0, s), so a positive angle turns x towards z. The usual right-handed
        // rotation about y turns z towards x; swapping the signs to match it would break this row.
        QTest::newRow("y, animation step")
            << Builder::RotationY << StepAngle << Matrix({c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1});
        QTest::newRow("z, animation step")
            << Builder::RotationZ << StepAngle << Matrix({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        // Cosine is even and sine is odd, so the same two literals serve for the negative angle
        // with the sign of s flipped.
        QTest::newRow("z, negative step")
            << Builder::RotationZ << -StepAngle << Matrix({c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        // -sin 0 is the exact negation of +0.
        QTest::newRow("x, zero angle")
            << Builder::RotationX << 0.0 << Matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, -0.0, 1, 0, 0, 0, 0, 1});
    }
    void rotationMatrices() {
        QFETCH(Builder, builder);
        QFETCH(double, angle);
        QFETCH(TMatrix4, expected);
        // The nines make any element that the builder fails to write stand out.
        TMatrix4 actual = Matrix({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        Build(builder, angle, actual);
        // QCOMPARE on plain doubles is approximate, and == takes -0.0 for 0.0. The text with the
        // bits tells both cases apart, which the zero angle row needs.
        QCOMPARE(Exact(actual), Exact(expected));
    }

    void rotationFaults() {
        TMatrix4 matrix;
        // The angle is infinite and has no cosine or sine. If nothing were thrown, FaultOf would
        // return "no fault" and the comparison would fail as well.
        QCOMPARE(FaultOf([&] { MakeRotationX(HUGE_VAL, matrix); }),
                 QString("Invalid floating point operation"));
    }

    void rotatedPoints_data() {
        QTest::addColumn<Builder>("builder");
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TPoint3D>("expected");
        const double c = StepCosine;
        const double s = StepSine;
        // A point on an axis picks out one matrix row: (1, 0, 0, 1) gives row 0 plus the last row,
        // here (c, s, 0, 1). Multiplying by 1 and adding zeros rounds nothing, so the literals can
        // be expected exactly.
        QTest::newRow("z turns x towards y")
            << Builder::RotationZ << TPoint3D{1, 0, 0, 1} << TPoint3D{c, s, 0, 1};
        QTest::newRow("y turns x towards z")
            << Builder::RotationY << TPoint3D{1, 0, 0, 1} << TPoint3D{c, 0, s, 1};
        QTest::newRow("x turns y towards z")
            << Builder::RotationX << TPoint3D{0, 1, 0, 1} << TPoint3D{0, c, s, 1};
        QTest::newRow("z turns y away from x")
            << Builder::RotationZ << TPoint3D{0, 1, 0, 1} << TPoint3D{-s, c, 0, 1};
        QTest::newRow("y turns z away from x")
            << Builder::RotationY << TPoint3D{0, 0, 1, 1} << TPoint3D{-s, 0, c, 1};
        // W is 0 here, and the expected W is 0 too.
        QTest::newRow("x turns z away from y")
            << Builder::RotationX << TPoint3D{0, 0, 1, 0} << TPoint3D{0, -s, c, 0};
    }
    void rotatedPoints() {
        QFETCH(Builder, builder);
        QFETCH(TPoint3D, point);
        QFETCH(TPoint3D, expected);
        TMatrix4 rotation;
        Build(builder, StepAngle, rotation);
        TPoint3D actual;
        TransformPoint(point, rotation, actual);
        QCOMPARE(Exact(actual), Exact(expected));
    }

    void translation_data() {
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TPoint3D>("expected");
        QTest::newRow("W = 1 moves") << TPoint3D{1, 2, 3, 1} << TPoint3D{11, 22, 33, 1};
        QTest::newRow("W = 0 stays") << TPoint3D{1, 2, 3, 0} << TPoint3D{1, 2, 3, 0};
        // W scales the translation row: 1 + 2 * 10 = 21, 2 + 2 * 20 = 42 and 3 + 2 * 30 = 63,
        // while W itself stays 2.
        QTest::newRow("W = 2 moves twice") << TPoint3D{1, 2, 3, 2} << TPoint3D{21, 42, 63, 2};
    }
    void translation() {
        QFETCH(TPoint3D, point);
        QFETCH(TPoint3D, expected);
        TMatrix4 translation;
        MakeTranslation(TPoint3D{10, 20, 30, 99}, translation); // V.W takes no part
        // The corner element must be 1 and not the 99 passed in, or W would change with every
        // move.
        QCOMPARE(Exact(translation), Exact(Matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1})));
        TPoint3D actual;
        TransformPoint(point, translation, actual);
        QCOMPARE(Exact(actual), Exact(expected));
    }

    // Where the sums are rounded shows in the last bits, so each row here has a result that
    // another order or precision would get wrong.
    void transformPoint_data() {
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TMatrix4>("matrix");
        QTest::addColumn<TPoint3D>("expected");
        const TMatrix4 identity = Matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        QTest::newRow("identity keeps the point")
            << TPoint3D{1.5, -2.25, 3e-300, 7} << identity << TPoint3D{1.5, -2.25, 3e-300, 7};
        // 2^53 + 1 is a tie that rounds back to 2^53, twice; summed once or backwards it is 2^53 + 2.
        QTest::newRow("rounded after every addition")
            << TPoint3D{0x1p53, 1, 1, 0} << Matrix({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1})
            << TPoint3D{0x1p53, 0, 0, 0};
        // (1 + 2^-30)^2 = 1 + 2^-29 + 2^-60 fits 64 bits but not 53, so after subtracting its
        // double the extended product leaves 2^-60; a product rounded to double would leave 0.
        QTest::newRow("product kept in extended precision")
            << TPoint3D{1, 1 + 0x1p-30, 0, 0}
            << Matrix({-(1 + 0x1p-29), 0, 0, 0, 1 + 0x1p-30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})
            << TPoint3D{0x1p-60, 0, 0, 0};
        // Small integers are exact in any order of summing, so this row is about which element
        // goes where. X is 1*1 + 2*5 + 3*9 + 4*13 = 90; with rows and columns swapped it would be
        // 1 + 4 + 9 + 16 = 30.
        QTest::newRow("every column of a general matrix")
            << TPoint3D{1, 2, 3, 4} << Matrix({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
            << TPoint3D{90, 100, 110, 120};
    }
    void transformPoint() {
        QFETCH(TPoint3D, point);
        QFETCH(TMatrix4, matrix);
        QFETCH(TPoint3D, expected);
        TPoint3D actual{9, 9, 9, 9};
        TransformPoint(point, matrix, actual);
        QCOMPARE(Exact(actual), Exact(expected));
    }

    // Finished components keep their values, the faulting one its last partial sum, later ones 0.
    void transformPointOverflow_data() {
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TMatrix4>("matrix");
        QTest::addColumn<TPoint3D>("partial");
        const TPoint3D large{1e308, 1e308, 1, 1};
        // 1e308 * 10 exceeds the largest double, about 1.8e308, before X has any partial sum, so
        // every component is 0.
        QTest::newRow("first product")
            << large << Matrix({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) << TPoint3D{0, 0, 0, 0};
        // X is finished at 1e308. Y holds 1e308 from its first product and faults on adding the
        // second, as 2e308 does not fit. W would have come to 1 but is never reached, so it is 0.
        QTest::newRow("second sum of Y") << large << Matrix({1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})
                                         << TPoint3D{1e308, 1e308, 0, 0};
        // Y is finished at 1 * 2 = 2. W faults when its second product is added, 1e308 + 1e308,
        // and keeps the first.
        QTest::newRow("last sum of W")
            << large << Matrix({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1}) << TPoint3D{0, 2, 0, 1e308};
    }
    void transformPointOverflow() {
        QFETCH(TPoint3D, point);
        QFETCH(TMatrix4, matrix);
        QFETCH(TPoint3D, partial);
        // Starting from nines proves that components after the fault are set to 0, not just left
        // alone.
        TPoint3D separate{9, 9, 9, 9};
        QCOMPARE(FaultOf([&] { TransformPoint(point, matrix, separate); }),
                 QString("Floating point overflow"));
        QCOMPARE(Exact(separate), Exact(partial));
        // The same when the output is the input.
        TPoint3D inPlace = point;
        // The input has to be read before the output is written. In the last row X becomes 0 while
        // W still needs the old x of 1e308; reading the overwritten record would raise no
        // overflow.
        QCOMPARE(FaultOf([&] { TransformPoint(inPlace, matrix, inPlace); }),
                 QString("Floating point overflow"));
        QCOMPARE(Exact(inPlace), Exact(partial));
    }

    void transformPointInPlace() {
        const TPoint3D point{0.1, -5, 5, 1};
        const TMatrix4 matrix = RotationAndTranslation();
        TPoint3D separate;
        TransformPoint(point, matrix, separate);
        TPoint3D inPlace = point;
        TransformPoint(inPlace, matrix, inPlace);
        QCOMPARE(Exact(inPlace), Exact(separate));
        // Without this, a transform that left its output equal to the input would pass the
        // comparison above.
        QVERIFY(separate != point);
    }

    void transformBox() {
        const TBox box = SampleBox();
        const TMatrix4 matrix = RotationAndTranslation();
        TBox separate;
        TransformBox(box, matrix, separate);
        // The box must match its corners transformed one at a time, bit for bit.
        for (int corner = 0; corner < 8; ++corner) {
            TPoint3D expected;
            TransformPoint(box[corner], matrix, expected);
            QCOMPARE(Exact(separate[corner]), Exact(expected));
        }
        TBox inPlace = box;
        TransformBox(inPlace, matrix, inPlace);
        QCOMPARE(Exact(inPlace), Exact(separate));
    }

    // Corners before the faulting one are written, it is partial, later corners keep what they held.
    void transformBoxOverflow() {
        TBox box = SampleBox();
        // With W = 1 the translation adds 1e308 to this x and overflows. For the corners before
        // it, 0 or 5 plus 1e308 fits.
        box[TBox::D] = {1e308, 1, 1, 1};
        TMatrix4 doubling;
        MakeTranslation(TPoint3D{1e308, 0, 0, 0}, doubling);
        // Negative values in every component, W included, which no transformed corner here could
        // produce.
        const TPoint3D untouched{-1, -2, -3, -4};
        TBox result;
        result.Corner.fill(untouched);
        QCOMPARE(FaultOf([&] { TransformBox(box, doubling, result); }), QString("Floating point overflow"));
        // Relies on the corner order A to D, then APrime to DPrime, being the order in which
        // TransformBox works.
        for (int corner = TBox::A; corner < TBox::D; ++corner) {
            TPoint3D expected;
            TransformPoint(box[corner], doubling, expected);
            QCOMPARE(Exact(result[corner]), Exact(expected));
        }
        // X keeps 1e308 from the point's own x, the sum before the translation was added. Y, Z and
        // W are 0, although a finished corner would have 1 in each.
        QCOMPARE(Exact(result[TBox::D]), Exact(TPoint3D{1e308, 0, 0, 0}));
        for (int corner = TBox::APrime; corner <= TBox::DPrime; ++corner)
            QCOMPARE(Exact(result[corner]), Exact(untouched));
    }
};

QTEST_APPLESS_MAIN(GeometryTest)
#include "GeometryTest.moc"
