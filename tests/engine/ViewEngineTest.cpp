// Tests of the view window's engine: the raster operations, the viewport mapping, the three
// projections with their rounding places and faults, and segment and box drawing, checked
// against whole rasters drawn by explicit pen moves.
#include "ViewEngine.h"
#include "Arithmetic.h"
#include "EngineTestSupport.h"

#include <QTest>

#include <memory>
#include <random>
#include <vector>

namespace {

// Copies the pixels, so the result can be kept and compared with the raster after more drawing.
std::vector<uint8_t> BytesOf(const Raster& raster) {
    const uint8_t* bits = raster.Bits();
    return {bits, bits + static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height()};
}

// A column and a row, counted from the top left. It may lie just outside the raster, as column 500
// does at the end of the y axis.
struct Pixel {
    int32_t X;
    int32_t Y;
};

// A white raster with NOT-XOR polylines drawn by explicit pen moves: each polyline moves to its
// first pixel and draws to every further one.
Raster ReferenceRaster(int32_t width, int32_t height, uint32_t color,
                       const std::vector<std::vector<Pixel>>& polylines) {
    Raster raster;
    raster.Reset(width, height);
    Canvas pen(raster);
    // On white, NOT-XOR leaves the pen's colour itself, and a second pass over the same pixel
    // brings white back. The reference must therefore make the same moves in the same order, and
    // not merely cover the same pixels.
    pen.SetPenMode(PenMode::NotXor);
    pen.SetPenColor(color);
    for (const auto& polyline : polylines) {
        // Every polyline needs at least one pixel, since front() of an empty vector is undefined.
        pen.MoveTo(polyline.front().X, polyline.front().Y);
        for (std::size_t index = 1; index < polyline.size(); ++index)
            pen.LineTo(polyline[index].X, polyline[index].Y);
    }
    return raster;
}

// The control panel's initial scene: a white 500 x 500 raster, the window -20 .. 20 both ways,
// i' = (-0.4, -0.4), j' = (1, 0), k' = (0, 1), and the pen in NOT-XOR mode as a run sets it.
void SetUpPanelScene(ViewEngine& engine) {
    engine.SetImageSize(500, 500);
    engine.FillImage(255, 255, 255);
    engine.IPrime = {-0.4, -0.4};
    engine.JPrime = {1, 0};
    engine.KPrime = {0, 1};
    engine.XMin = -20;
    engine.XMax = 20;
    engine.YMin = -20;
    engine.YMax = 20;
    // The window is set after the image size because the scales come from the raster's width and
    // height at the time of the call.
    engine.SetWindow(engine.XMin, engine.XMax, engine.YMin, engine.YMax);
    engine.Pen().SetPenMode(PenMode::NotXor);
    // Taking the changed rectangle clears it, so a test that looks at it later sees only what the
    // test itself has drawn.
    engine.Image().TakeChangedRect();
}

// The same corners as in the initial scene file, with W = 1 as for points.
TBox PanelBox() {
    TBox box;
    box[TBox::A] = {0, 0, 0, 1};
    box[TBox::B] = {5, 0, 0, 1};
    box[TBox::C] = {5, 5, 0, 1};
    box[TBox::D] = {0, 5, 0, 1};
    box[TBox::APrime] = {0, 0, 5, 1};
    box[TBox::BPrime] = {5, 0, 5, 1};
    box[TBox::CPrime] = {5, 5, 5, 1};
    box[TBox::DPrime] = {0, 5, 5, 1};
    return box;
}

// The pixels of the panel box's corners, A, B, C, D, A', B', C', D', several through ties.
const Pixel PanelBoxPixels[8] = {{250, 250}, {225, 275}, {288, 275}, {312, 250},
                                 {250, 188}, {225, 212}, {288, 212}, {312, 188}};

// The box's edges as corner pairs, in drawing order and direction.
const int BoxEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                             {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

// The first `count` edges of the panel box as reference lines.
std::vector<std::vector<Pixel>> PanelBoxEdges(int count) {
    // A count of 0 gives no lines and so an all-white reference, which is what a fault on the very
    // first edge must leave.
    std::vector<std::vector<Pixel>> lines;
    for (int edge = 0; edge < count; ++edge)
        lines.push_back({PanelBoxPixels[BoxEdges[edge][0]], PanelBoxPixels[BoxEdges[edge][1]]});
    return lines;
}

// The same colours that the tests pass to DrawBox and DrawSegment as separate red, green and blue
// values.
constexpr uint32_t Blue = Canvas::PackColor(0, 0, 255);
constexpr uint32_t Red = Canvas::PackColor(255, 0, 0);

} // namespace

// Results are compared through Exact rather than as plain doubles, because the rounding of each
// step is part of what is tested: several rows tell a value from its nearest neighbour. Faults are
// compared by their text, and outputs are filled with marker values beforehand so that a store
// which should not happen shows.
class ViewEngineTest : public QObject {
    Q_OBJECT

private slots:
    void zeroAtCreation() {
        const auto engine = std::make_unique<ViewEngine>();
        QCOMPARE(engine->ProjectionKind, ProjectionChoice::Parallel);
        const TPoint3D zero3D;
        const TPoint2D zero2D;
        for (const TPoint3D* point : {&engine->Eye, &engine->PlaneNormal, &engine->AxisEndX,
                                      &engine->AxisEndY, &engine->AxisEndZ, &engine->AxisOrigin})
            QCOMPARE(Exact(*point), Exact(zero3D));
        for (const TPoint2D* point : {&engine->IPrime, &engine->JPrime, &engine->KPrime})
            QCOMPARE(Exact(*point), Exact(zero2D));
        // These are the state that a run must set before drawing. With the scales still zero, each
        // coordinate lands on pixel 0.
        for (double value : {engine->ScaleX, engine->ScaleY, engine->OffsetX, engine->OffsetY, engine->XMin,
                             engine->XMax, engine->YMin, engine->YMax})
            QCOMPARE(Exact(value), Exact(0.0));
        // Goes over the whole capacity and not just the samples that a curve uses.
        for (int index = 0; index < ViewEngine::CurveCapacity; ++index) {
            QCOMPARE(Exact(engine->CurvePoints[index]), Exact(zero3D));
            QCOMPARE(Exact(engine->CurveImages[index]), Exact(zero3D));
        }
        QCOMPARE(engine->Image().Width(), 0);
    }

    void setImageSize_data() {
        QTest::addColumn<int32_t>("width");
        QTest::addColumn<int32_t>("height");
        QTest::newRow("500 x 500") << 500 << 500;
        // Unequal sides show a swapped width and height, and three pixels of three bytes make a
        // row of 9 bytes, which shows that rows are packed without padding.
        QTest::newRow("3 x 2") << 3 << 2;
    }
    void setImageSize() {
        QFETCH(int32_t, width);
        QFETCH(int32_t, height);
        ViewEngine engine;
        // The first raster is given another size and a dark colour, so the white found later can
        // only come from the second call. Its changed rectangle is taken for the same reason.
        engine.SetImageSize(7, 5);
        engine.FillImage(1, 2, 3);
        engine.Image().TakeChangedRect();
        // A second size discards the drawing: the new raster is white and asks for a repaint.
        engine.SetImageSize(width, height);
        QCOMPARE(engine.Image().Width(), width);
        QCOMPARE(engine.Image().Height(), height);
        QCOMPARE(BytesOf(engine.Image()), std::vector<uint8_t>(std::size_t(width) * height * 3, 255));
        QCOMPARE(engine.Image().TakeChangedRect(), (PixelRect{0, 0, width, height}));
    }

    void fillImage_data() {
        QTest::addColumn<int32_t>("width");
        QTest::addColumn<int32_t>("height");
        QTest::addColumn<uint8_t>("red");
        QTest::addColumn<uint8_t>("green");
        QTest::addColumn<uint8_t>("blue");
        QTest::newRow("white") << 500 << 500 << uint8_t(255) << uint8_t(255) << uint8_t(255);
        QTest::newRow("red") << 500 << 500 << uint8_t(255) << uint8_t(0) << uint8_t(0);
        QTest::newRow("blue") << 500 << 500 << uint8_t(0) << uint8_t(0) << uint8_t(255);
        QTest::newRow("grey") << 3 << 2 << uint8_t(7) << uint8_t(7) << uint8_t(7);
        // Three different values show the order of the channels, which equal ones, as in the grey
        // row, would hide.
        QTest::newRow("three channels, 3 x 2") << 3 << 2 << uint8_t(1) << uint8_t(2) << uint8_t(3);
        QTest::newRow("one column") << 1 << 4 << uint8_t(10) << uint8_t(20) << uint8_t(30);
    }
    void fillImage() {
        QFETCH(int32_t, width);
        QFETCH(int32_t, height);
        QFETCH(uint8_t, red);
        QFETCH(uint8_t, green);
        QFETCH(uint8_t, blue);
        ViewEngine engine;
        engine.SetImageSize(width, height);
        // Setting the size has already marked the whole raster as changed. Without this call the
        // check at the end would pass even if filling marked nothing.
        engine.Image().TakeChangedRect();
        engine.FillImage(red, green, blue);
        // Pixels are stored with blue first, so red 1, green 2, blue 3 is expected as the bytes 3,
        // 2, 1.
        std::vector<uint8_t> expected;
        for (int pixel = 0; pixel < width * height; ++pixel)
            expected.insert(expected.end(), {blue, green, red});
        QCOMPARE(BytesOf(engine.Image()), expected);
        QCOMPARE(engine.Image().TakeChangedRect(), (PixelRect{0, 0, width, height}));
    }

    // A raster without pixels can be filled without a fault and reports no change.
    void fillEmptyImage() {
        ViewEngine engine;
        engine.SetImageSize(0, 0);
        engine.FillImage(1, 2, 3);
        QVERIFY(engine.Image().TakeChangedRect().IsEmpty());
    }

    // For the panel the scale is 500 / (20 - (-20)) = 12.5 and the x offset is 20 x 12.5 = 250. In
    // the shifted row y has the scale 300 / (4 - 1) = 100 and the offset 4 x 100 = 400, so y = 4
    // falls on row 0 and y = 1 on row 300: rows grow downwards.
    void setWindow_data() {
        QTest::addColumn<int32_t>("width");
        QTest::addColumn<int32_t>("height");
        QTest::addColumn<QList<double>>("window");   // x from, x to, y from, y to
        QTest::addColumn<QList<double>>("expected"); // ScaleX, ScaleY, OffsetX, OffsetY
        QTest::newRow("panel's window")
            << 500 << 500 << QList<double>{-20, 20, -20, 20} << QList<double>{12.5, 12.5, 250, 250};
        // Exchanged edges are accepted: 500 / (-20 - 20) = -12.5, and a negative scale draws the
        // picture mirrored.
        QTest::newRow("mirrored x") << 500 << 500 << QList<double>{20, -20, -20, 20}
                                    << QList<double>{-12.5, 12.5, 250, 250};
        // The raster's own width and height; -XMin x ScaleX with XMin = 0 is -0.
        QTest::newRow("400 x 300, shifted")
            << 400 << 300 << QList<double>{0, 8, 1, 4} << QList<double>{50, 100, -0.0, 400};
    }
    void setWindow() {
        QFETCH(int32_t, width);
        QFETCH(int32_t, height);
        QFETCH(QList<double>, window);
        QFETCH(QList<double>, expected);
        ViewEngine engine;
        engine.SetImageSize(width, height);
        engine.SetWindow(window[0], window[1], window[2], window[3]);
        QCOMPARE(Exact(engine.ScaleX), Exact(expected[0]));
        QCOMPARE(Exact(engine.ScaleY), Exact(expected[1]));
        QCOMPARE(Exact(engine.OffsetX), Exact(expected[2]));
        QCOMPARE(Exact(engine.OffsetY), Exact(expected[3]));
    }

    // Each field is stored before the next step, so a fault keeps what came before it.
    void setWindowFaults_data() {
        QTest::addColumn<int32_t>("size");
        QTest::addColumn<QList<double>>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("fields"); // ScaleX, ScaleY, OffsetX, OffsetY afterwards
        // A size of 500 over a span of 0 is a division by zero, while the empty raster below
        // divides 0 by 0, which is an invalid operation. Both stop at ScaleX, so all four fields
        // keep their old values.
        QTest::newRow("x edges equal") << 500 << QList<double>{3, 3, -20, 20}
                                       << "Floating point division by zero" << QList<double>{1, 2, 3, 4};
        // ScaleX was already computed and stored as 500 / 40 = 12.5 when the division for ScaleY
        // failed.
        QTest::newRow("y edges equal") << 500 << QList<double>{-20, 20, 3, 3}
                                       << "Floating point division by zero" << QList<double>{12.5, 2, 3, 4};
        QTest::newRow("empty raster, x edges equal")
            << 0 << QList<double>{3, 3, -20, 20} << "Invalid floating point operation"
            << QList<double>{1, 2, 3, 4};
    }
    void setWindowFaults() {
        QFETCH(int32_t, size);
        QFETCH(QList<double>, window);
        QFETCH(QString, text);
        QFETCH(QList<double>, fields);
        ViewEngine engine;
        engine.SetImageSize(size, size);
        // Four different values no row computes, so each field shows afterwards whether it was
        // written.
        engine.ScaleX = 1;
        engine.ScaleY = 2;
        engine.OffsetX = 3;
        engine.OffsetY = 4;
        QCOMPARE(FaultOf([&] { engine.SetWindow(window[0], window[1], window[2], window[3]); }), text);
        QCOMPARE(Exact(engine.ScaleX), Exact(fields[0]));
        QCOMPARE(Exact(engine.ScaleY), Exact(fields[1]));
        QCOMPARE(Exact(engine.OffsetX), Exact(fields[2]));
        QCOMPARE(Exact(engine.OffsetY), Exact(fields[3]));
    }

    // ScreenX(v) = round(scale x v + offset) and ScreenY(-v) = round(offset - scale x (-v)) are
    // the same number, so each row checks both.
    void screenCoordinates_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("value");
        QTest::addColumn<int32_t>("pixel");
        QTest::newRow("panel, origin") << 12.5 << 250.0 << 0.0 << 250;
        QTest::newRow("panel, right edge") << 12.5 << 250.0 << 20.0 << 500;
        QTest::newRow("panel, left edge") << 12.5 << 250.0 << -20.0 << 0;
        // Ties go to the even pixel: 287.5 becomes 288 and 312.5 becomes 312, one up and one down.
        // Rounding halves always up or always away from zero would fail one of these four rows.
        QTest::newRow("panel, 287.5 to 288") << 12.5 << 250.0 << 3.0 << 288;
        QTest::newRow("panel, 312.5 to 312") << 12.5 << 250.0 << 5.0 << 312;
        QTest::newRow("panel, 212.5 to 212") << 12.5 << 250.0 << -3.0 << 212;
        QTest::newRow("panel, 187.5 to 188") << 12.5 << 250.0 << -5.0 << 188;
        QTest::newRow("before SetWindow") << 0.0 << 0.0 << 123.0 << 0;
        // 2.5 + 2^-60 is above the tie only while the sum is not rounded to double.
        QTest::newRow("sum not rounded") << 1.0 << 2.5 << 0x1p-60 << 3;
        // (1 + 2^-52)(2.5 - 2^-51) = 2.5 + 2^-53 - 2^-103: as a double it would be 2.5.
        QTest::newRow("product not rounded") << 1 + 0x1p-52 << 0.0 << 2.5 - 0x1p-51 << 3;
        // The range is checked after rounding: 2147483647.25 rounds down to the highest pixel and
        // is accepted.
        QTest::newRow("highest pixel") << 1.0 << 0.0 << 2147483647.25 << 2147483647;
        // The tie -2147483648.5 goes to the even neighbour, which is just the lowest 32-bit
        // number. That number is written as a difference because 2147483648 itself does not fit an
        // int.
        QTest::newRow("lowest pixel, tie") << 1.0 << 0.0 << -2147483648.5 << int32_t(-2147483647 - 1);
    }
    void screenCoordinates() {
        QFETCH(double, scale);
        QFETCH(double, offset);
        QFETCH(double, value);
        QFETCH(int32_t, pixel);
        ViewEngine engine;
        engine.ScaleX = engine.ScaleY = scale;
        engine.OffsetX = engine.OffsetY = offset;
        QCOMPARE(engine.ScreenX(value), pixel);
        QCOMPARE(engine.ScreenY(-value), pixel);
    }

    void screenCoordinateFaults_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("value");
        // 12.5 x 2e8 = 2.5e9 is beyond 2147483647, about the highest pixel that 32 bits can hold.
        QTest::newRow("panel scale, far out") << 12.5 << 2e8;
        // Half a pixel above the highest rounds to the even 2147483648, which no longer fits; the
        // .25 row above stays in range.
        QTest::newRow("tie above the highest") << 1.0 << 2147483647.5;
        QTest::newRow("below the lowest") << 1.0 << -2147483649.0;
        // A coordinate that is not a number must fault like one out of range and not turn into
        // some pixel.
        QTest::newRow("NaN") << 1.0 << std::nan("");
    }
    void screenCoordinateFaults() {
        QFETCH(double, scale);
        QFETCH(double, value);
        ViewEngine engine;
        // The offsets keep the zero that they have from creation, so the pixel asked for is scale
        // x value alone.
        engine.ScaleX = engine.ScaleY = scale;
        QCOMPARE(FaultOf([&] { engine.ScreenX(value); }), QString("Invalid floating point operation"));
        QCOMPARE(FaultOf([&] { engine.ScreenY(-value); }), QString("Invalid floating point operation"));
    }

    void parallelProject_data() {
        QTest::addColumn<QList<TPoint2D>>("axes"); // i', j', k'
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TPoint2D>("expected");
        const QList<TPoint2D> panel{{-0.4, -0.4}, {1, 0}, {0, 1}};
        // Unrounded the sums are 2.99999999999999988898; stored once they are 3.
        QTest::newRow("panel, (5, 5, 5)") << panel << TPoint3D{5, 5, 5, 1} << TPoint2D{3, 3};
        // Only j' counts here: 5 x (1, 0) = (5, 0). The image is the sum of each coordinate times
        // its axis vector.
        QTest::newRow("panel, (0, 5, 0)") << panel << TPoint3D{0, 5, 0, 1} << TPoint2D{5, 0};
        QTest::newRow("W = 0 takes no part") << panel << TPoint3D{1, 0, 0, 0} << TPoint2D{-0.4, -0.4};
        QTest::newRow("W = 1 takes no part") << panel << TPoint3D{1, 0, 0, 1} << TPoint2D{-0.4, -0.4};
        // 1 + 2^-53 + 2^-53 summed in 64 bits is 1 + 2^-52; rounded after each addition it is 1.
        QTest::newRow("rounded once") << QList<TPoint2D>{{1, 0}, {0x1p-53, 0}, {0x1p-53, 1}}
                                      << TPoint3D{1, 1, 1, 1} << TPoint2D{1 + 0x1p-52, 1};
    }
    void parallelProject() {
        QFETCH(QList<TPoint2D>, axes);
        QFETCH(TPoint3D, point);
        QFETCH(TPoint2D, expected);
        ViewEngine engine;
        engine.IPrime = axes[0];
        engine.JPrime = axes[1];
        engine.KPrime = axes[2];
        TPoint2D actual{9, 9};
        engine.ParallelProject(point, actual);
        QCOMPARE(Exact(actual), Exact(expected));
    }

    void parallelProjectFaults_data() {
        QTest::addColumn<TPoint2D>("iPrime");
        QTest::addColumn<TPoint2D>("partial");
        // 1e308 x 10 is more than a double can hold. X is computed and stored first, so its
        // overflow leaves both parts at 9, while an overflow of Y comes after X = 1 x 10 = 10 has
        // been stored.
        QTest::newRow("X overflows, nothing stored") << TPoint2D{1e308, 1} << TPoint2D{9, 9};
        QTest::newRow("Y overflows, X stored") << TPoint2D{1, 1e308} << TPoint2D{10, 9};
    }
    void parallelProjectFaults() {
        QFETCH(TPoint2D, iPrime);
        QFETCH(TPoint2D, partial);
        ViewEngine engine;
        engine.IPrime = iPrime;
        TPoint2D actual{9, 9};
        QCOMPARE(FaultOf([&] {
                     engine.ParallelProject(TPoint3D{10, 0, 0, 1}, actual);
                 }),
                 QString("Floating point overflow"));
        QCOMPARE(Exact(actual), Exact(partial));
    }

    // Q.W is left as it was; the output may be the input.
    void centralProject_data() {
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TPoint3D>("expected");
        // The eye is at height 10 and the plane is z = 0 through the origin, so t = 10 / (10 - z)
        // and the image is eye + t x (point - eye). For z = 5, t = 2 and (1, 2) goes to (2, 4).
        // The projection works on points behind the eye too: z = 20 gives t = -1 and a mirrored
        // image.
        QTest::newRow("t = 2") << TPoint3D{1, 2, 5, 1} << TPoint3D{2, 4, 0, 42};
        QTest::newRow("on the plane") << TPoint3D{3, -7, 0, 1} << TPoint3D{3, -7, 0, 42};
        QTest::newRow("plane between, t = -1") << TPoint3D{4, -2, 20, 1} << TPoint3D{-4, 2, 0, 42};
        // t = 1/3 stored as a double: 5t rounds down and 10 - 30t leaves 10 x 2^-54. An unrounded
        // t would give 5/3 rounded up and a Z of 0.
        QTest::newRow("t stored as a double")
            << TPoint3D{5, 0, -20, 1} << TPoint3D{0x1.aaaaaaaaaaaaap+0, 0, 0x1.4p-51, 42};
    }
    void centralProject() {
        QFETCH(TPoint3D, point);
        QFETCH(TPoint3D, expected);
        ViewEngine engine;
        engine.Eye = {0, 0, 10, 0};
        engine.PlaneNormal = {0, 0, 1, 0};
        TPoint3D separate{9, 9, 9, 42};
        engine.CentralProject(point, separate);
        QCOMPARE(Exact(separate), Exact(expected));
        // With the same object as input and output, a coordinate that is stored too early would
        // spoil the ones still to be computed. The W then stays that of the point and not the
        // marker 42.
        TPoint3D inPlace = point;
        engine.CentralProject(inPlace, inPlace);
        expected.W = point.W;
        QCOMPARE(Exact(inPlace), Exact(expected));
    }

    void centralProjectFaults_data() {
        QTest::addColumn<TPoint3D>("eye");
        QTest::addColumn<TPoint3D>("normal");
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<QString>("text");
        // The quotient behind t decides the fault. Zero eye and normal give 0 / 0, which is
        // invalid; a point level with the eye gives 10 / 0, a division by zero; an eye that lies
        // in the plane, with the point there too, gives 0 / 0 again.
        QTest::newRow("zero eye and normal")
            << TPoint3D{} << TPoint3D{} << TPoint3D{1, 2, 3, 1} << "Invalid floating point operation";
        QTest::newRow("line parallel to the plane")
            << TPoint3D{0, 0, 10, 0} << TPoint3D{0, 0, 1, 0} << TPoint3D{1, 1, 10, 1}
            << "Floating point division by zero";
        QTest::newRow("eye in the plane") << TPoint3D{1, 1, 0, 0} << TPoint3D{0, 0, 1, 0}
                                          << TPoint3D{5, 5, 0, 1} << "Invalid floating point operation";
    }
    void centralProjectFaults() {
        QFETCH(TPoint3D, eye);
        QFETCH(TPoint3D, normal);
        QFETCH(TPoint3D, point);
        QFETCH(QString, text);
        ViewEngine engine;
        engine.Eye = eye;
        engine.PlaneNormal = normal;
        // All four nines must survive, so t has to be computed before any coordinate is stored.
        TPoint3D untouched{9, 9, 9, 9};
        QCOMPARE(FaultOf([&] { engine.CentralProject(point, untouched); }), text);
        QCOMPARE(Exact(untouched), Exact(TPoint3D{9, 9, 9, 9}));
    }

    void sphereProject_data() {
        QTest::addColumn<TPoint3D>("eye");
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<TPoint3D>("expected");
        // The image lies on the ray from the eye towards the point, at the distance r = |eye| - 1.
        // For the eye (0, 0, 3) r is 2, and two steps towards the origin end at (0, 0, 1).
        QTest::newRow("distance 2 towards the origin")
            << TPoint3D{0, 0, 3, 0} << TPoint3D{0, 0, 0, 1} << TPoint3D{0, 0, 1, 42};
        QTest::newRow("zero eye gives -P / |P|")
            << TPoint3D{} << TPoint3D{0, 0, 2, 1} << TPoint3D{0, 0, -1, 42};
        // An eye inside the unit sphere makes r negative: 0.5 - 1 = -0.5. The image then moves
        // away from the point, from 0.5 down to 0.
        QTest::newRow("eye inside, opposite ray")
            << TPoint3D{0, 0, 0.5, 0} << TPoint3D{0, 0, 2.5, 1} << TPoint3D{0, 0, 0, 42};
        // s = 1/3 stored as a double makes 4 - 9s = 1 + 3 x 2^-54, which rounds up; an unrounded
        // s would give 1.
        QTest::newRow("s stored as a double")
            << TPoint3D{0, 0, 4, 0} << TPoint3D{0, 0, -5, 1} << TPoint3D{0, 0, 0x1.0000000000001p+0, 42};
        // r = sqrt 2 - 1 stored as a double; left in 64 bits, every component moves by an ulp.
        QTest::newRow("r stored as a double")
            << TPoint3D{1, 1, 0, 0} << TPoint3D{-2, -2, -1, 1}
            << TPoint3D{0x1.6e09d20f5d3bcp-1, 0x1.6e09d20f5d3bcp-1, -0x1.853b252c5cb61p-4, 42};
    }
    void sphereProject() {
        QFETCH(TPoint3D, eye);
        QFETCH(TPoint3D, point);
        QFETCH(TPoint3D, expected);
        ViewEngine engine;
        engine.Eye = eye;
        TPoint3D separate{9, 9, 9, 42};
        engine.SphereProject(point, separate);
        QCOMPARE(Exact(separate), Exact(expected));
        TPoint3D inPlace = point;
        engine.SphereProject(inPlace, inPlace);
        expected.W = point.W;
        QCOMPARE(Exact(inPlace), Exact(expected));
    }

    void sphereProjectFaults_data() {
        QTest::addColumn<TPoint3D>("eye");
        QTest::addColumn<QString>("text");
        // The distance from eye to point is 0 in all three rows. With |eye| = 3 the division is 2
        // / 0; a unit eye has r = 0 and gives 0 / 0, which is invalid; the zero eye gives -1 / 0.
        QTest::newRow("point at the eye") << TPoint3D{0, 0, 3, 0} << "Floating point division by zero";
        QTest::newRow("point at a unit eye") << TPoint3D{0, 1, 0, 0} << "Invalid floating point operation";
        QTest::newRow("origin with the zero eye") << TPoint3D{} << "Floating point division by zero";
    }
    void sphereProjectFaults() {
        QFETCH(TPoint3D, eye);
        QFETCH(QString, text);
        ViewEngine engine;
        engine.Eye = eye;
        TPoint3D untouched{9, 9, 9, 9};
        // The eye itself is passed as the point, which is what makes the distance zero.
        QCOMPARE(FaultOf([&] { engine.SphereProject(eye, untouched); }), text);
        QCOMPARE(Exact(untouched), Exact(TPoint3D{9, 9, 9, 9}));
    }

    // For C = (5, 5, 0) the plane point is (3, -2). Its column is 250 + 12.5 x 3 = 287.5, which
    // goes to the even 288, and its row is 250 + 12.5 x 2 = 275.
    void panelScenePixels_data() {
        QTest::addColumn<TPoint3D>("point");
        QTest::addColumn<int32_t>("column");
        QTest::addColumn<int32_t>("row");
        const char* names[8] = {"A", "B", "C", "D", "A'", "B'", "C'", "D'"};
        const TBox box = PanelBox();
        for (int corner = 0; corner < 8; ++corner)
            QTest::newRow(names[corner])
                << box[corner] << PanelBoxPixels[corner].X << PanelBoxPixels[corner].Y;
        QTest::newRow("x axis end") << TPoint3D{20, 0, 0, 0} << 150 << 350;
        // Column 500 is one past the last column of the raster; a point on the window's edge still
        // gets a pixel number.
        QTest::newRow("y axis end") << TPoint3D{0, 20, 0, 0} << 500 << 250;
        QTest::newRow("z axis end") << TPoint3D{0, 0, 20, 0} << 250 << 0;
    }
    void panelScenePixels() {
        QFETCH(TPoint3D, point);
        QFETCH(int32_t, column);
        QFETCH(int32_t, row);
        ViewEngine engine;
        SetUpPanelScene(engine);
        TPoint2D plane;
        engine.ParallelProject(point, plane);
        QCOMPARE(engine.ScreenX(plane.X), column);
        QCOMPARE(engine.ScreenY(plane.Y), row);
    }

    void drawPanelBoxAndAxes() {
        ViewEngine engine;
        SetUpPanelScene(engine);
        engine.DrawBox(PanelBox(), 0, 0, 255);
        // An empty text means that no pixel differs. The comparison covers the whole raster, so a
        // stray pixel away from the box fails too.
        QCOMPARE(FirstDifference(engine.Image(), ReferenceRaster(500, 500, Blue, PanelBoxEdges(12))),
                 QString());
        QCOMPARE(engine.Pen().PenColor(), Blue);

        // The axes get an engine of their own, since in NOT-XOR mode lines that cross the box
        // would change its pixels.
        ViewEngine axes;
        SetUpPanelScene(axes);
        for (const TPoint3D& end : {TPoint3D{20, 0, 0, 0}, TPoint3D{0, 20, 0, 0}, TPoint3D{0, 0, 20, 0}})
            axes.DrawSegment(TPoint3D{}, end, 255, 0, 0);
        const Raster expected = ReferenceRaster(
            500, 500, Red, {{{250, 250}, {150, 350}}, {{250, 250}, {500, 250}}, {{250, 250}, {250, 0}}});
        QCOMPARE(FirstDifference(axes.Image(), expected), QString());
    }

    // A corner whose pixel lies beyond the 32-bit range ends the box at the first edge that
    // reaches it; the edges before it stay drawn, which shows the order.
    void drawBoxFaults_data() {
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("edgesDrawn");
        // The number of edges follows from the drawing order: C is first reached by the second
        // edge, B to C, after one line; A' by the fifth after four; D' by the seventh, C' to D',
        // after six.
        QTest::newRow("A, first edge") << int(TBox::A) << 0;
        QTest::newRow("C, second edge") << int(TBox::C) << 1;
        QTest::newRow("A', fifth edge") << int(TBox::APrime) << 4;
        QTest::newRow("D', seventh edge") << int(TBox::DPrime) << 6;
    }
    void drawBoxFaults() {
        QFETCH(int, corner);
        QFETCH(int, edgesDrawn);
        ViewEngine engine;
        SetUpPanelScene(engine);
        TBox box = PanelBox();
        box[corner].X = 1e9; // column 250 - 5e9
        QCOMPARE(FaultOf([&] { engine.DrawBox(box, 0, 0, 255); }),
                 QString("Invalid floating point operation"));
        QCOMPARE(FirstDifference(engine.Image(), ReferenceRaster(500, 500, Blue, PanelBoxEdges(edgesDrawn))),
                 QString());
    }

    // Each seed is a row of its own, so a failure names the seed that has to be run again.
    void drawBoxTwiceRestores_data() {
        QTest::addColumn<uint32_t>("seed");
        for (uint32_t seed = 1; seed <= 60; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }
    void drawBoxTwiceRestores() {
        QFETCH(uint32_t, seed);
        // All random values of a row come from this one generator, so adding or moving a call
        // changes every value after it.
        std::mt19937 generator(seed);
        auto uniform = [&](double low, double high) { return RandomReal(generator, low, high); };
        auto byte = [&] { return static_cast<uint8_t>(generator()); };

        ViewEngine engine;
        engine.SetImageSize(500, 500);
        engine.FillImage(byte(), byte(), byte());
        // A busy background, so that erasing has more than one colour to restore.
        for (int line = 0; line < 20; ++line) {
            engine.Pen().SetPenColor(generator() & 0xffffff);
            // Ends up to 100 pixels outside the raster make some of the background lines cross its
            // border.
            engine.Pen().MoveTo(int32_t(uniform(-100, 600)), int32_t(uniform(-100, 600)));
            engine.Pen().LineTo(int32_t(uniform(-100, 600)), int32_t(uniform(-100, 600)));
        }
        // The mode is set only after the background is done; it is the box that has to be drawn
        // reversibly.
        engine.Pen().SetPenMode(PenMode::NotXor);
        engine.IPrime = {uniform(-1.5, 1.5), uniform(-1.5, 1.5)};
        engine.JPrime = {uniform(-1.5, 1.5), uniform(-1.5, 1.5)};
        engine.KPrime = {uniform(-1.5, 1.5), uniform(-1.5, 1.5)};
        // Every third window is narrow, so that edges leave the raster and are clipped.
        const double extent = seed % 3 == 0 ? uniform(5, 20) : uniform(45, 60);
        // Every fourth seed exchanges the x edges of the window and so mirrors the picture. Seed
        // 12 joins this with the narrow window and the sphere projection, both of which go with
        // seeds divisible by 3.
        const double mirror = seed % 4 == 0 ? -1.0 : 1.0;
        engine.SetWindow(-extent * mirror, extent * mirror, -uniform(0.7, 1.3) * extent,
                         uniform(0.7, 1.3) * extent);
        // The three kinds of projection in turn: parallel, central, sphere.
        engine.ProjectionKind = seed % 3 == 1   ? ProjectionChoice::Parallel
                                : seed % 3 == 2 ? ProjectionChoice::Central
                                                : ProjectionChoice::Sphere;
        // With the eye near height 40 and corners between -10 and 10, each corner lies before the
        // eye and t stays between 40 / 50 and 40 / 30. A corner behind the eye would make the
        // central drawing fault.
        engine.Eye = {uniform(-1, 1), uniform(-1, 1), 40, 0};
        engine.PlaneNormal = {0, 0, 1, 0};
        // The sphere projection gets a nearer eye, still outside the unit sphere, so the distance
        // r is at least 2 and never negative.
        if (engine.ProjectionKind == ProjectionChoice::Sphere)
            engine.Eye = {uniform(-1, 1), uniform(-1, 1), 3, 0};
        TBox box;
        for (TPoint3D& corner : box.Corner)
            corner = {uniform(-10, 10), uniform(-10, 10), uniform(-10, 10), 1};

        const std::vector<uint8_t> before = BytesOf(engine.Image());
        // The colour is drawn once and kept, because erasing works only if both calls get the same
        // one.
        const uint8_t red = byte();
        const uint8_t green = byte();
        const uint8_t blue = byte();
        engine.DrawBox(box, red, green, blue);
        // Makes sure that the box left a mark at all; otherwise the last check would also pass for
        // a box drawn wholly outside the raster.
        QVERIFY(BytesOf(engine.Image()) != before);
        // NOT-XOR undoes itself with the same colour. For a channel of 12 and a pen of 10, 12 xor
        // 10 is 6 and its inverse 249; then 249 xor 10 is 243 and its inverse 12 again.
        engine.DrawBox(box, red, green, blue);
        QVERIFY(BytesOf(engine.Image()) == before);
    }

    void kindOneDrawsAsZero() {
        ViewEngine parallel;
        SetUpPanelScene(parallel);
        parallel.DrawBox(PanelBox(), 0, 0, 255);
        ViewEngine kindOne;
        SetUpPanelScene(kindOne);
        // The value 1 lies between parallel, which is 0, and central, which is 2. Braces can turn
        // it into the enumeration's type without a cast.
        kindOne.ProjectionKind = ProjectionChoice{1};
        kindOne.DrawBox(PanelBox(), 0, 0, 255);
        QCOMPARE(FirstDifference(kindOne.Image(), parallel.Image()), QString());
    }

    void centralSegment() {
        const TPoint3D start{1, 2, 5, 1};
        const TPoint3D end{-3, 4, 2, 1};
        ViewEngine central;
        SetUpPanelScene(central);
        central.ProjectionKind = ProjectionChoice::Central;
        central.Eye = {0, 0, 10, 0};
        central.PlaneNormal = {0, 0, 1, 0};
        central.DrawSegment(start, end, 0, 0, 255);
        // The same segment drawn in parallel between the central images.
        ViewEngine parallel;
        SetUpPanelScene(parallel);
        parallel.Eye = central.Eye;
        parallel.PlaneNormal = central.PlaneNormal;
        TPoint3D startImage;
        TPoint3D endImage;
        // The projection is called directly and does not depend on the engine's kind, which stays
        // parallel here. The start has t = 10 / 5 = 2 and goes to (2, 4, 0), the end has t = 10 /
        // 8 = 1.25 and goes to (-3.75, 5, 0).
        parallel.CentralProject(start, startImage);
        parallel.CentralProject(end, endImage);
        QCOMPARE(Exact(startImage), Exact(TPoint3D{2, 4, 0, 0}));
        parallel.DrawSegment(startImage, endImage, 0, 0, 255);
        QCOMPARE(FirstDifference(central.Image(), parallel.Image()), QString());
    }

    void centralSegmentWithZeroEyeFaults() {
        ViewEngine engine;
        SetUpPanelScene(engine);
        engine.ProjectionKind = ProjectionChoice::Central;
        const std::vector<uint8_t> before = BytesOf(engine.Image());
        QCOMPARE(FaultOf([&] {
                     engine.DrawSegment(TPoint3D{1, 2, 3, 1}, TPoint3D{4, 5, 6, 1}, 0, 0, 255);
                 }),
                 QString("Invalid floating point operation"));
        QVERIFY(BytesOf(engine.Image()) == before);
        // Not only the pixels but also the record of changes must stay empty, so a failed segment
        // asks for no repaint. This relies on the scene's set-up having taken the earlier
        // rectangle.
        QVERIFY(engine.Image().TakeChangedRect().IsEmpty());
    }

    // Segment drawing refuses an end on the far side of the eye from the plane, which the central
    // projection alone would mirror through the eye; the pen stays and nothing is drawn.
    void centralSegmentBehindTheEyeFaults_data() {
        QTest::addColumn<TPoint3D>("end");
        QTest::addColumn<QString>("text");
        QTest::newRow("far behind") << TPoint3D{4, -2, 20, 1} << "A point lies behind the eye";
        // The next double above 10: there is no tolerance around the eye's height, and the
        // smallest step past it is refused.
        QTest::newRow("just behind") << TPoint3D{4, -2, 10.000000000000002, 1}
                                     << "A point lies behind the eye";
        QTest::newRow("level, as before") << TPoint3D{4, -2, 10, 1} << "Floating point division by zero";
    }
    void centralSegmentBehindTheEyeFaults() {
        QFETCH(TPoint3D, end);
        QFETCH(QString, text);
        ViewEngine engine;
        SetUpPanelScene(engine);
        engine.ProjectionKind = ProjectionChoice::Central;
        engine.Eye = {0, 0, 10, 0};
        engine.PlaneNormal = {0, 0, 1, 0};
        // A place that the segment would not give the pen, so an early move would show in PenX.
        engine.Pen().MoveTo(10, 10);
        const std::vector<uint8_t> before = BytesOf(engine.Image());
        QCOMPARE(FaultOf([&] { engine.DrawSegment(TPoint3D{1, 2, 5, 1}, end, 0, 0, 255); }), text);
        QVERIFY(BytesOf(engine.Image()) == before);
        QCOMPARE(engine.Pen().PenX(), 10);
        // The eye on the other side of the plane: the same segment lies before it and is drawn.
        engine.Eye = {0, 0, -10, 0};
        engine.DrawSegment(TPoint3D{1, 2, 5, 1}, end, 0, 0, 255);
        QVERIFY(BytesOf(engine.Image()) != before);
    }

    // All four pixels are computed before the pen moves, so a fault on the line path draws nothing.
    void segmentFaultDrawsNothing() {
        ViewEngine engine;
        SetUpPanelScene(engine);
        engine.Pen().MoveTo(10, 10);
        const std::vector<uint8_t> before = BytesOf(engine.Image());
        QCOMPARE(FaultOf([&] {
                     // The start is a good point in the middle of the raster. The end asks for a
                     // column of 250 + 12.5 x 1e9, far beyond 32 bits, and must stop the drawing
                     // before the pen goes to the start.
                     engine.DrawSegment(TPoint3D{0, 0, 0, 1}, TPoint3D{0, 1e9, 0, 1}, 0, 0, 255);
                 }),
                 QString("Invalid floating point operation"));
        QVERIFY(BytesOf(engine.Image()) == before);
        QCOMPARE(engine.Pen().PenX(), 10);
        QCOMPARE(engine.Pen().PenY(), 10);
    }

    void sphereSegment_data() {
        QTest::addColumn<uint8_t>("kind");
        QTest::newRow("kind 3") << uint8_t(3);
        // A kind far above the named ones must draw just as kind 3 does.
        QTest::newRow("kind 255") << uint8_t(255);
    }
    void sphereSegment() {
        QFETCH(uint8_t, kind);
        const auto engine = std::make_unique<ViewEngine>();
        SetUpPanelScene(*engine);
        engine->ProjectionKind = ProjectionChoice{kind};
        engine->Eye = {1, -2, 3, 0};
        // Sevens in every field show two things afterwards: that the samples leave W alone, and
        // which entries of the arrays were not written at all.
        const TPoint3D marker{7, 7, 7, 7};
        engine->CurvePoints.fill(marker);
        engine->CurveImages.fill(marker);
        // Coordinates that are powers of two make every sample t x Q exactly, so the samples
        // show the sequence of t.
        const TPoint3D start{0, 0, 0, 1};
        const TPoint3D end{1, 2, -4, 1};
        engine->DrawSegment(start, end, 0, 0, 255);

        QCOMPARE(Exact(engine->CurvePoints[0]), Exact(TPoint3D{0, 0, 0, 7}));
        QCOMPARE(Exact(engine->CurvePoints[1]), Exact(TPoint3D{0.05, 0.1, -0.2, 7}));
        // The step is the extended 0.05: sample 5 lies just below 0.25, where a double step
        // would reach 0.25 exactly.
        QCOMPARE(Exact(engine->CurvePoints[5]),
                 Exact(TPoint3D{0x1.fffffffffffffp-3, 0x1.fffffffffffffp-2, -0x1.fffffffffffffp-1, 7}));
        // The last checked sample is not set to the segment's end. It keeps the rounding gathered
        // in t, which is one unit in the last place above 1, and the other coordinates follow with
        // 2t and -4t.
        QCOMPARE(Exact(engine->CurvePoints[20]),
                 Exact(TPoint3D{1.0000000000000002, 2.0000000000000004, -4.000000000000001, 7}));
        // The expected curve is rebuilt from the stored samples through the engine's own methods:
        // sphere projection, then parallel projection, then pixel. The test so checks how drawing
        // joins these steps; each step has tests of its own above.
        std::vector<Pixel> polyline;
        for (int index = 0; index < ViewEngine::CurveSamples; ++index) {
            // Starting from the marker gives the image the W of 7 that the engine's own entries
            // keep, so all four fields can be compared.
            TPoint3D image = marker;
            engine->SphereProject(engine->CurvePoints[index], image);
            QCOMPARE(Exact(engine->CurveImages[index]), Exact(image));
            TPoint2D plane;
            engine->ParallelProject(image, plane);
            polyline.push_back({engine->ScreenX(plane.X), engine->ScreenY(plane.Y)});
        }
        // Entries past the samples of a curve belong to no segment and must be left as they were.
        for (int index = ViewEngine::CurveSamples; index < ViewEngine::CurveCapacity; ++index) {
            QCOMPARE(Exact(engine->CurvePoints[index]), Exact(marker));
            QCOMPARE(Exact(engine->CurveImages[index]), Exact(marker));
        }
        // The samples form a single polyline, with one move and then only lines. Separate segments
        // that each move first would be another sequence of pen moves.
        QCOMPARE(FirstDifference(engine->Image(), ReferenceRaster(500, 500, Blue, {polyline})), QString());
    }
};

QTEST_APPLESS_MAIN(ViewEngineTest)
#include "ViewEngineTest.moc"
