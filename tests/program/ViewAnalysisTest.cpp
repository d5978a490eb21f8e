// What a parallel view is: the standard views against figures derived apart from the program
// (a 30-digit singular value decomposition), cubes turned and projected at random read back for
// the angle, foreshortenings and direction they were made with, the named views, the degenerate
// ones, and Make orthogonal with its undo and refusals.

#include "ViewAnalysis.h"
#include "AxisDrag.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "ProjectionMenu.h"
#include "ProjectionState.h"
#include "StandardView.h"

#include <QTest>

#include <array>
#include <cmath>
#include <random>

using Texts = ViewAnalysis::ImageTexts;
using Triple = std::array<double, 3>;

// QTest columns need their types known to Qt's metatype system. The aliases matter here: written
// out, the comma in std::array<double, 3> would split the macro's argument in two.
Q_DECLARE_METATYPE(Texts)
Q_DECLARE_METATYPE(Triple)
Q_DECLARE_METATYPE(ViewAnalysis::Kind)
Q_DECLARE_METATYPE(ViewAnalysis::Name)

namespace {

// Matches by prefix, as rfind from position 0 can succeed only at the start; "Dimetric" thus finds
// "Dimetric (DIN ISO 5456-3)". The first match wins.
Texts ViewTexts(const char* name) {
    for (const StandardView& view : StandardView::All())
        if (view.Name.rfind(name, 0) == 0)
            return view.Texts;
    // A name that matches no view yields empty texts, which hold no numbers, so a misspelt row
    // shows up in its test.
    return {};
}

// The order is that of all such texts here: the two drawing coordinates of i', then of j', then of
// k'. Here j' and k' are drawn true, and i' is shortened to sqrt(0.32) = 0.566.
const Texts InitialTexts{"-0.4", "-0.4", "1", "0", "0", "1"};

// Sends computed values through text, so that random cubes enter the analysis the way typed
// numbers do. The limits of 1e-12 in randomCubesReadBack leave room for no coarser rounding in
// these texts.
Texts TextsOf(const ViewAnalysis::ImageValues& values) {
    Texts texts;
    for (std::size_t index = 0; index < values.size(); ++index)
        texts[index] = TypedText(values[index]);
    return texts;
}

// The vector must not be zero: a zero length gives NaN, and a comparison such as AngleBetween(...)
// < 1e-14 is then false.
Triple Normalized(const Triple& vector) {
    const double length = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    return {vector[0] / length, vector[1] / length, vector[2] / length};
}

// The angle between two directions, in radians, sign included; from both its sine and its
// cosine, which alone would lose half the digits near zero.
double AngleBetween(const Triple& first, const Triple& second) {
    const Triple a = Normalized(first);
    const Triple b = Normalized(second);
    const Triple cross{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    // The length of the cross product is the sine and the dot product the cosine. Opposite
    // directions give atan2(0, -1), which is pi and not 0, so a view seen from the wrong side
    // fails.
    return std::atan2(std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]),
                      a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}

// A rotation from a random unit quaternion, rows first.
std::array<Triple, 3> RandomRotation(std::mt19937_64& random) {
    // Four independent normal numbers have no preferred direction in four dimensions, so the
    // quaternion scaled to length 1 favours no rotation over another.
    std::normal_distribution<double> normal;
    double w = normal(random), x = normal(random), y = normal(random), z = normal(random);
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    w /= length, x /= length, y /= length, z /= length;
    // The usual matrix of a unit quaternion; the length must be 1 for the rows to be orthonormal.
    // For w = 1 and x = y = z = 0 it is the identity.
    return {Triple{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
            Triple{2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
            Triple{2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
}

} // namespace

// Feeds ViewAnalysis the six texts of i', j' and k' and compares its kind, name, angle,
// foreshortenings, direction and wording with figures reached by other means. Seen as a matrix M
// of two rows and three columns, those texts have two singular values: their ratio is the sine of
// the rays' angle, and the smaller one is the scale that foreshortenings are measured against.
// Later slots pass the same texts through ProjectionState, which makes a view orthogonal, records
// the undo step and words the strip. States are built afresh in each slot run, so no history
// carries over from row to row.
class ViewAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // The rays' angle, foreshortenings, direction and singular values below came from a
    // 30-digit singular value decomposition of each view's M (mpmath's svd_r), the direction
    // as the third right singular vector turned to the side of the rows' cross product.
    void theStandardViews_data() {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<ViewAnalysis::Kind>("kind");
        QTest::addColumn<double>("angle");
        QTest::addColumn<Triple>("foreshortenings");
        QTest::addColumn<Triple>("seenFrom");
        QTest::addColumn<double>("larger");
        QTest::addColumn<double>("smaller");
        QTest::addColumn<QString>("line");
        using Kind = ViewAnalysis::Kind;
        // By hand: M has the rows (-0.4, 1, 0) and (-0.4, 0, 1), and M times its transpose has the
        // eigenvalues 1.32 and 1. Their roots are the singular values, the arcsine of 1 / 1.1489
        // is 60.5°, and the rows' cross product is (1, 0.4, 0.4).
        QTest::newRow("initial scene")
            << InitialTexts << Kind::Oblique << 60.503792 << Triple{0.565685, 1, 1} << Triple{1, 0.4, 0.4}
            << 1.148912529 << 1.0
            << "Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)";
        // The three images have length 1 and both singular values are sqrt(1.5), so the
        // foreshortenings are 1 / 1.2247 = 0.8165, not 1.
        QTest::newRow("isometric")
            << ViewTexts("Isometric") << Kind::Orthogonal << 90.0 << Triple{0.816497, 0.816497, 0.816497}
            << Triple{1, 1, 1} << 1.224744871 << 1.224744871
            << "Orthogonal, isometric; x : y : z = 0.82 : 0.82 : 0.82; seen from (1, 1, 1)";
        // Oblique although it looks nearly orthogonal: the singular values 1.0625 and 1.0589
        // differ by far more than the rounding of texts with this many digits, and their ratio
        // puts the rays at 85.3°.
        QTest::newRow("dimetric")
            << ViewTexts("Dimetric") << Kind::Oblique << 85.293268 << Triple{0.472203, 0.944405, 0.944405}
            << Triple{1, 0.374363, 0.380189} << 1.062450081 << 1.058867237
            << "Oblique, rays at 85.3° to the plane; x : y : z = 0.47 : 0.94 : 0.94; seen "
               "from (1, 0.37, 0.38)";
        // The images of x and y are of equal length and at right angles, so the plan is true and z
        // is the depth. Singular values of sqrt(2) and 1 give the 45°.
        QTest::newRow("military") << ViewTexts("Military") << Kind::Oblique << 45.0 << Triple{1, 1, 1}
                                  << Triple{0.707107, 0.707107, 1} << 1.414213562 << 1.0
                                  << "Military, rays at 45° to the plane; x : y : z = 1 : 1 : 1; seen from "
                                     "(0.71, 0.71, 1)";
        QTest::newRow("cavalier") << ViewTexts("Cavalier") << Kind::Oblique << 45.0 << Triple{1, 1, 1}
                                  << Triple{1, 0.707107, 0.707107} << 1.414213562 << 1.0
                                  << "Cavalier, rays at 45° to the plane; x : y : z = 1 : 1 : 1; seen from "
                                     "(1, 0.71, 0.71)";
        // Half the depth of the cavalier view in the same direction: the sine is 1 / 1.118 =
        // 0.894, hence 63.4°.
        QTest::newRow("cabinet") << ViewTexts("Cabinet") << Kind::Oblique << 63.434949 << Triple{0.5, 1, 1}
                                 << Triple{1, 0.353553, 0.353553} << 1.118033989 << 1.0
                                 << "Cabinet, rays at 63.4° to the plane; x : y : z = 0.5 : 1 : 1; seen from "
                                    "(1, 0.35, 0.35)";
    }
    void theStandardViews() {
        QFETCH(Texts, texts);
        QFETCH(ViewAnalysis::Kind, kind);
        QFETCH(double, angle);
        QFETCH(Triple, foreshortenings);
        QFETCH(Triple, seenFrom);
        QFETCH(double, larger);
        QFETCH(double, smaller);
        QFETCH(QString, line);
        const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
        QVERIFY(analysis.has_value());
        QCOMPARE(analysis->What(), kind);
        QCOMPARE(analysis->Rank(), 2);
        // The limits follow the digits in the rows: angles, foreshortenings and directions are
        // given to six decimals, so they may be off by 5e-7, and singular values to nine.
        QVERIFY2(std::abs(analysis->RaysAngle() - angle) < 1e-6,
                 qPrintable(QString::number(analysis->RaysAngle(), 'g', 12)));
        for (std::size_t axis = 0; axis < 3; ++axis) {
            QVERIFY(std::abs(analysis->Foreshortenings()[axis] - foreshortenings[axis]) < 1e-6);
            QVERIFY(std::abs(analysis->SeenFrom()[axis] - seenFrom[axis]) < 1e-6);
        }
        QVERIFY(std::abs(analysis->LargerSingularValue() - larger) < 1e-9);
        QVERIFY(std::abs(analysis->SmallerSingularValue() - smaller) < 1e-9);
        QCOMPARE(QString::fromStdString(analysis->Line()), line);
    }

    // Cubes of random edge, turned at random and projected orthogonally and obliquely onto the
    // drawing plane: the analysis gives back the rays' angle, each axis's foreshortening and the
    // direction the cube was projected along.
    void randomCubesReadBack() {
        // A fixed seed makes the runs repeat, so a cube number in a failure message can be found
        // again. Adding, dropping or reordering a draw changes the cubes after it.
        std::mt19937_64 random(20261218);
        std::uniform_real_distribution<double> edge(0.2, 5);
        // The oblique angles stop at 88, clear of 90, where the kind would turn to orthogonal, and
        // start at 10, where the cotangent is still about 5.7.
        std::uniform_real_distribution<double> obliqueAngle(10, 88);
        std::uniform_real_distribution<double> turn(0, 2 * M_PI);
        for (int cube = 0; cube < 400; ++cube) {
            const std::array<Triple, 3> rotation = RandomRotation(random);
            const double scale = edge(random);
            const bool orthogonal = cube % 2 == 0;
            const double degrees = orthogonal ? 90 : obliqueAngle(random);
            // The rays run along (t cos a, t sin a, 1) in the turned frame, t = cot(angle): they
            // meet its plane z = 0 at the angle, and projecting along them takes (x, y, z) to
            // (x - z t cos a, y - z t sin a).
            const double along = orthogonal ? 0 : 1 / std::tan(degrees * M_PI / 180);
            // Drawn for orthogonal cubes as well, though it has no effect there: their shift has
            // length 0.
            const double direction = turn(random);
            const double shiftX = along * std::cos(direction);
            const double shiftY = along * std::sin(direction);
            ViewAnalysis::ImageValues values{};
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // The unit vector e_axis turned: column `axis` of the rotation.
                const Triple turned{rotation[0][axis], rotation[1][axis], rotation[2][axis]};
                // Across the shift, lengths stay those of the cube, and along it they grow by 1 /
                // sin(angle). The smaller singular value is therefore the edge and the larger one
                // edge / sin(angle), for example 1.414 times the edge at 45°.
                values[2 * axis] = scale * (turned[0] - turned[2] * shiftX);
                values[2 * axis + 1] = scale * (turned[1] - turned[2] * shiftY);
            }
            const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(TextsOf(values));
            QVERIFY(analysis.has_value());
            const QString row = QStringLiteral("cube %1, %2 degrees").arg(cube).arg(degrees);
            QCOMPARE(analysis->What(),
                     orthogonal ? ViewAnalysis::Kind::Orthogonal : ViewAnalysis::Kind::Oblique);
            QVERIFY2(std::abs(analysis->RaysAngle() - degrees) < 1e-7, qPrintable(row));
            // The limit is scaled by the edge, as the edges run from 0.2 to 5 and the rounding
            // error grows with them.
            QVERIFY2(std::abs(analysis->SmallerSingularValue() - scale) < 1e-12 * scale, qPrintable(row));
            for (std::size_t axis = 0; axis < 3; ++axis) {
                // Dividing the drawn length by the edge removes the cube's size, which the
                // analysis has to find for itself from the six numbers.
                const double length = std::hypot(values[2 * axis], values[2 * axis + 1]);
                QVERIFY2(std::abs(analysis->Foreshortenings()[axis] - length / scale) < 1e-12,
                         qPrintable(row));
            }
            // The rays' direction back in the cube's coordinates: the transposed rotation.
            const Triple ray{shiftX, shiftY, 1};
            // The rotation's inverse is its transpose, so the sum runs down a column here where
            // the projection above took the column as the turned axis.
            Triple inCube{};
            for (std::size_t axis = 0; axis < 3; ++axis)
                inCube[axis] =
                    rotation[0][axis] * ray[0] + rotation[1][axis] * ray[1] + rotation[2][axis] * ray[2];
            QVERIFY2(AngleBetween(analysis->SeenFrom(), inCube) < 1e-12, qPrintable(row));
            const Triple seen = analysis->SeenFrom();
            // A direction is given with its largest component at 1 or -1, which is why the
            // expected texts read (1, 0.4, 0.4) and not a unit vector.
            QCOMPARE(std::max({std::abs(seen[0]), std::abs(seen[1]), std::abs(seen[2])}), 1.0);
        }
    }

    // The axis is the one a name refers to, 0 to 2 for x to z: the axis looked along, or the one
    // at right angles to the plane drawn true. It is -1 where a name singles out none.
    void namedViews_data() {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<ViewAnalysis::Name>("name");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sentence");
        using Name = ViewAnalysis::Name;
        // The image of x is zero but those of y and z are not, so the rank is still 2 and this is
        // a proper view, with a foreshortening of 0 for x.
        QTest::newRow("straight along x")
            << Texts{"0", "0", "1", "0", "0", "1"} << Name::AlongAxis << 0
            << "Orthogonal, along the x axis; x : y : z = 0 : 1 : 1; seen from (1, 0, 0)"
            << "Orthogonal projection straight along the x axis: the rays are at right angles to the drawing "
               "plane; foreshortenings x : y : z = 0 : 1 : 1; seen from (1, 0, 0)";
        // The initial scene made orthogonal: seen from (1, 0.4, 0.4), y and z alike.
        QTest::newRow("orthogonal dimetric")
            << Texts{"-0.348", "-0.348", "0.935", "-0.065", "-0.065", "0.935"} << Name::Dimetric << -1
            << "Orthogonal, dimetric; x : y : z = 0.49 : 0.94 : 0.94; seen from (1, 0.4, 0.4)"
            << "Orthogonal projection, dimetric: the rays are at right angles to the drawing plane; "
               "foreshortenings x : y : z = 0.49 : 0.94 : 0.94; seen from (1, 0.4, 0.4)";
        // The heights halved under a true plan.
        QTest::newRow("planometric")
            << Texts{"-0.7071067811865476",
                     "-0.7071067811865476",
                     "0.7071067811865476",
                     "-0.7071067811865476",
                     "0",
                     "0.5"}
            << Name::Planometric << 2
            << "Planometric, rays at 63.4° to the plane; x : y : z = 1 : 1 : 0.5; seen from (0.35, 0.35, 1)"
            << "Planometric projection: oblique, the xy plane parallel to the drawing plane and the rays at "
               "63.4° to it; foreshortenings x : y : z = 1 : 1 : 0.5; seen from (0.35, 0.35, 1)";
        // The yz plane is true as in a cabinet view, but the depth is 0.3, so no special name
        // fits. The cotangent of the angle is the depth, and atan(1 / 0.3) = 73.3°.
        QTest::newRow("front true, depth at 0.3")
            << Texts{"-0.3", "0", "1", "0", "0", "1"} << Name::PlaneParallel << 0
            << "Oblique, rays at 73.3° to the plane; x : y : z = 0.3 : 1 : 1; seen from (1, 0.3, 0)"
            << "Oblique projection: the yz plane parallel to the drawing plane and the rays at 73.3° to it; "
               "foreshortenings x : y : z = 0.3 : 1 : 1; seen from (1, 0.3, 0)";
        // The depth axis is y here: its image (-0.3, -0.4) has length 0.5, which makes the view a
        // cabinet one whatever the slant. The cross product of the rows is (-0.3, -1, -0.4), and
        // its signs are kept, since they tell the side the box is seen from.
        QTest::newRow("side true, depth at half")
            << Texts{"1", "0", "-0.3", "-0.4", "0", "1"} << Name::Cabinet << 1
            << "Cabinet, rays at 63.4° to the plane; x : y : z = 1 : 0.5 : 1; seen from (-0.3, -1, -0.4)"
            << "Cabinet projection: oblique, the xz plane parallel to the drawing plane and the rays at "
               "63.4° "
               "to it; foreshortenings x : y : z = 1 : 0.5 : 1; seen from (-0.3, -1, -0.4)";
        QTest::newRow("on one line")
            << Texts{"1", "1", "2", "2", "-0.5", "-0.5"} << Name::None << -1
            << "Degenerate: i', j' and k' lie on one line"
            << "Degenerate projection: i', j' and k' lie on one line, so the box is drawn flat";
        // The image of y misses the line through the image of x by less than a thousandth, which
        // is within the last place typed, so the view counts as flat although its exact rank is 2.
        QTest::newRow("on one line to the thousandths")
            << Texts{"1", "1", "2", "2.001", "0", "0"} << Name::None << -1
            << "Degenerate: i', j' and k' lie on one line"
            << "Degenerate projection: i', j' and k' lie on one line, so the box is drawn flat";
        // Zeros written in several ways, with a sign, an exponent or decimals, must count alike,
        // and a point gets a report of its own, apart from that of a line.
        QTest::newRow("all zero")
            << Texts{"0", "-0", "0", "0", "0e5", "0.000"} << Name::None << -1
            << "Degenerate: i', j' and k' are all zero"
            << "Degenerate projection: i', j' and k' are all zero, so the box is drawn as "
               "a point";
    }
    void namedViews() {
        QFETCH(Texts, texts);
        QFETCH(ViewAnalysis::Name, name);
        QFETCH(int, axis);
        QFETCH(QString, line);
        QFETCH(QString, sentence);
        const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
        QVERIFY(analysis.has_value());
        QCOMPARE(analysis->Named(), name);
        QCOMPARE(analysis->Axis(), axis);
        QCOMPARE(QString::fromStdString(analysis->Line()), line);
        QCOMPARE(QString::fromStdString(analysis->Sentence()), sentence);
    }

    // Equal foreshortenings are told apart to the last place typed: 0.001 off is a dimetric view
    // typed to ten-thousandths, and an isometric one typed to thousandths.
    void orthogonalToThePrecisionTyped() {
        // The rows of M have squared lengths 1.499912 and 1.5 here; the gap comes from rounding
        // 0.8660 to three places and must not make the view oblique.
        const Texts thousandths{"-0.866", "-0.5", "0.866", "-0.5", "0", "1"};
        QCOMPARE(ViewAnalysis::OfTexts(thousandths)->Named(), ViewAnalysis::Name::Isometric);
        // With 1.0010 the squared lengths are about 1.4999 and 1.5020. So small a gap already
        // tilts the rays by 2°, because the sine is flat near 90°: asin(0.9993) is about 87.9°.
        const Texts tenThousandths{"-0.8660", "-0.5000", "0.8660", "-0.5000", "0.0000", "1.0010"};
        QCOMPARE(ViewAnalysis::OfTexts(tenThousandths)->What(), ViewAnalysis::Kind::Oblique);
        // Comparing the first 31 characters covers the kind and the angle and leaves the
        // foreshortenings and the direction open.
        QCOMPARE(QString::fromStdString(ViewAnalysis::OfTexts(tenThousandths)->Line()).left(31),
                 QStringLiteral("Oblique, rays at 87.9° to the p"));
    }

    void halfAUnitOfTheLastPlaceTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("half");
        QTest::newRow("thousandths") << "0.866" << 0.0005;
        QTest::newRow("whole") << "1" << 0.5;
        QTest::newRow("a point and nothing after") << "5." << 0.5;
        // The trailing zero counts as a typed place: two decimals make the unit 0.01 and its half
        // 0.005.
        QTest::newRow("blanks, sign and a trailing zero") << " -12.50 " << 0.005;
        // The exponent shifts the last place: one decimal and e-3 make the unit 1e-4, half of
        // which is 0.00005.
        QTest::newRow("an exponent") << "2.5e-3" << 0.00005;
        // With no decimals the last digit stands for thousands, so half a unit is 500 and not 0.5.
        QTest::newRow("a positive exponent") << "1E+3" << 500.0;
        // The true half, 5e-401, is below the smallest double and would become 0. The expected
        // value is tiny but above zero, so the precision typed does not vanish.
        QTest::newRow("far beyond a double's places") << "1e-400" << 5e-321;
    }
    void halfAUnitOfTheLastPlaceTyped() {
        QFETCH(QString, text);
        QFETCH(double, half);
        QCOMPARE(HalfUnitTyped(text.toStdString()), half);
    }

    void figuresAreRoundedHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("figure");
        QTest::newRow("whole") << 45.0 << "45°"
                               << "45";
        // The value is exact in binary, so it is a real tie at two decimals: 0.125 lies midway
        // between 0.12 and 0.13 and goes to the even 2. The angle has one decimal, where this is
        // no tie.
        QTest::newRow("a tie to even, down") << 0.125 << "0.1°"
                                             << "0.12";
        // The neighbours are 0.37 and 0.38, and the even one is above this time, so rounding down
        // throughout would fail here.
        QTest::newRow("a tie to even, up") << 0.375 << "0.4°"
                                           << "0.38";
        // From this size a figure keeps one decimal, like an angle, and 12.25 is a tie that goes
        // to 12.2.
        QTest::newRow("tenths above ten") << 12.25 << "12.2°"
                                          << "12.2";
        // Rounds to 90.0, and the zero after the point is dropped. An oblique view can therefore
        // show 90° in its text.
        QTest::newRow("nearly ninety") << 89.96 << "90°"
                                       << "90";
        // Rounding leaves a negative zero, whose sign must not reach the text.
        QTest::newRow("no minus zero") << -0.001 << "0°"
                                       << "0";
        QTest::newRow("large") << 1e20 << "1e20°"
                               << "1e20";
    }
    void figuresAreRoundedHalfToEven() {
        QFETCH(double, value);
        QFETCH(QString, angle);
        QFETCH(QString, figure);
        QCOMPARE(QString::fromStdString(ViewAnalysis::AngleText(value)), angle);
        QCOMPARE(QString::fromStdString(ViewAnalysis::FigureText(value)), figure);
    }

    void theArcsineIsTheSeriesSum_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("arcsine"); // from 30 digits
        // QCOMPARE allows doubles a relative difference, which at 0 leaves no room at all, so the
        // sum has to be exactly 0.
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("0.1") << 0.1 << 0.10016742116155979;
        QTest::newRow("0.5") << 0.5 << 0.5235987755982989;
        QTest::newRow("0.7") << 0.7 << 0.775397496610753;
        QTest::newRow("0.99") << 0.99 << 1.4292568534704693;
        // The end of the arcsine's range, pi / 2, which is the angle of an orthogonal view, where
        // the singular values are equal.
        QTest::newRow("1") << 1.0 << 1.5707963267948966;
    }
    void theArcsineIsTheSeriesSum() {
        QFETCH(double, value);
        QFETCH(double, arcsine);
        QCOMPARE(static_cast<double>(ArcSine(Extended(value))), arcsine);
    }

    // Make orthogonal keeps the kernel and makes s1 = s2 up to the thousandths it rounds to.
    void makeOrthogonalKeepsTheDirection_data() {
        QTest::addColumn<Texts>("texts");
        QTest::newRow("initial scene") << InitialTexts;
        QTest::newRow("dimetric") << ViewTexts("Dimetric");
        QTest::newRow("cabinet") << ViewTexts("Cabinet");
        QTest::newRow("large and skewed") << Texts{"-12", "3", "7", "-1.5", "0.25", "9"};
        // The smaller singular value is only about 0.0865, so rounding to thousandths turns the
        // direction more than in a view of ordinary size; the limit further down comes to about
        // 0.028 radians here.
        QTest::newRow("nearly flat") << Texts{"1", "0", "0", "0.05", "1", "0.1"};
    }
    void makeOrthogonalKeepsTheDirection() {
        QFETCH(Texts, texts);
        const ViewAnalysis before = *ViewAnalysis::OfTexts(texts);
        // Unrounded, it is orthogonal to the last bit and seen from the same direction.
        const ViewAnalysis exact(before.Orthogonal(), 0);
        QCOMPARE(exact.What(), ViewAnalysis::Kind::Orthogonal);
        QVERIFY(AngleBetween(exact.SeenFrom(), before.SeenFrom()) < 1e-14);
        // The larger singular value is brought down to the smaller one, and the smaller one stays.
        // The scale of the view is kept, and what the slanted rays had stretched is taken back.
        QVERIFY(std::abs(exact.LargerSingularValue() - before.SmallerSingularValue()) <
                1e-14 * before.SmallerSingularValue());

        ProjectionState state;
        // An empty refusal means that the step is allowed. Asking first changes nothing that
        // MakeOrthogonal relies on, as it gets the texts again.
        QCOMPARE(QString::fromStdString(state.MakeOrthogonalRefusal(texts)), QString());
        const std::optional<Texts> made = state.MakeOrthogonal(texts);
        QVERIFY(made.has_value());
        ViewAnalysis::ImageValues values{};
        for (std::size_t index = 0; index < values.size(); ++index) {
            values[index] = ReadNumber((*made)[index]).Value;
            QCOMPARE(values[index], RoundToThousandths(values[index])); // as a drag rounds
        }
        const ViewAnalysis after = *ViewAnalysis::OfTexts(*made);
        QCOMPARE(after.What(), ViewAnalysis::Kind::Orthogonal);
        // Each number off by at most half a thousandth moves a singular value by at most
        // sqrt(6) of that, and the kernel by that over s2.
        const double moved = std::sqrt(6.0) * 0.0005;
        // Both singular values may move by sqrt(6) * 0.0005 = 0.00122, in opposite directions, so
        // they may end up 0.00245 apart.
        QVERIFY(after.LargerSingularValue() - after.SmallerSingularValue() <= 2 * moved);
        QVERIFY(AngleBetween(after.SeenFrom(), before.SeenFrom()) <=
                2 * moved / before.SmallerSingularValue());
        // The rounded result must itself count as orthogonal; otherwise the command would be
        // offered again on its own output.
        QCOMPARE(QString::fromStdString(state.MakeOrthogonalRefusal(*made)),
                 QStringLiteral("The view is orthogonal already"));

        // One step of the panel's undo, named for it.
        QCOMPARE(QString::fromStdString(state.UndoEntry()),
                 QString::fromUtf8(ProjectionMenu::UndoMakeOrthogonal));
        const FieldTextHistory::Step back = state.History().Undo();
        // The six fields go back together in one undo step, and to the texts as typed, not to
        // numbers written anew.
        QCOMPARE(back.size(), std::size_t{6});
        for (std::size_t index = 0; index < back.size(); ++index)
            QCOMPARE(back[index].Text, texts[index]);
    }

    // Worked from the direction (1, 0.4, 0.4), whose squared length is 1.32, and the scale 1: the
    // image of x has the squared length 1 - 1 / 1.32 = 0.2424, split equally between its two
    // coordinates, which gives 0.348 for each.
    void makeOrthogonalOfTheInitialScene() {
        ProjectionState state;
        QCOMPARE(state.MakeOrthogonal(InitialTexts),
                 (std::optional<Texts>{{"-0.348", "-0.348", "0.935", "-0.065", "-0.065", "0.935"}}));
    }

    void makeOrthogonalRefuses_data() {
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("projection");
        QTest::addColumn<QString>("refusal");
        // The choice travels as an int, as ProjectionChoice is not declared to Qt's metatype
        // system above, and is cast back in the test.
        const int parallel = static_cast<int>(ProjectionChoice::Parallel);
        QTest::newRow("isometric") << ViewTexts("Isometric") << parallel << "The view is orthogonal already";
        QTest::newRow("on one line") << Texts{"1", "1", "2", "2", "0", "0"} << parallel
                                     << "i', j' and k' lie on one line: there is no direction to keep";
        // A decimal comma makes the second text no number, and one such text is enough to refuse
        // all six.
        QTest::newRow("no number") << Texts{"-0.4", "-0,4", "1", "0", "0", "1"} << parallel
                                   << "i', j' and k' must all hold numbers to be made orthogonal";
        // The texts are those that are accepted under the parallel projection, so the projection
        // alone causes this refusal and the next.
        QTest::newRow("central") << InitialTexts << static_cast<int>(ProjectionChoice::Central)
                                 << "Only a parallel projection is made orthogonal, not the central one";
        QTest::newRow("sphere") << InitialTexts << static_cast<int>(ProjectionChoice::Sphere)
                                << "Only a parallel projection is made orthogonal, not the sphere one";
    }
    void makeOrthogonalRefuses() {
        QFETCH(Texts, texts);
        QFETCH(int, projection);
        QFETCH(QString, refusal);
        ProjectionState state;
        state.Choose(SceneProjection::Example(static_cast<ProjectionChoice>(projection)));
        QCOMPARE(QString::fromStdString(state.MakeOrthogonalRefusal(texts)), refusal);
        // MakeOrthogonal has to refuse by itself, not rely on its caller having asked for the
        // refusal first.
        QVERIFY(!state.MakeOrthogonal(texts).has_value());
        // A refused step leaves nothing to undo, and the Choose call above adds no entry to this
        // history either.
        QVERIFY(!state.History().CanUndo());
    }

    // The strip says what the view is under the parallel projection, and names the others.
    void theStripFollowsTheProjection() {
        ProjectionState state;
        QCOMPARE(
            QString::fromStdString(state.StripLine(InitialTexts)),
            QStringLiteral(
                "Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)"));
        // The sentence says more than the line: it names the yz plane as parallel to the drawing
        // plane, which holds because j' = (1, 0) and k' = (0, 1) draw it true.
        QCOMPARE(
            QString::fromStdString(state.StripSentence(InitialTexts)),
            QStringLiteral("Oblique projection: the yz plane parallel to the drawing plane and the rays at "
                           "60.5° to it; foreshortenings x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)"));
        Texts typing = InitialTexts;
        // The first text becomes a lone minus sign, as it stands for a moment while a number is
        // being typed. The strip then goes empty instead of describing a view the fields do not
        // hold.
        typing[0].resize(1); // "-", half typed
        QCOMPARE(state.StripLine(typing), std::string());
        state.Choose(SceneProjection::Example(ProjectionChoice::Sphere));
        // The same texts as at the start now give the sphere's line, so the projection chosen
        // decides what the strip describes.
        QCOMPARE(QString::fromStdString(state.StripLine(InitialTexts)),
                 QStringLiteral("Sphere projection from (25, 2.5, 2.5)"));
    }
};

QTEST_APPLESS_MAIN(ViewAnalysisTest)
#include "ViewAnalysisTest.moc"
