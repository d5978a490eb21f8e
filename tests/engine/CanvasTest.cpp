// Tests of the pen: which pixels a line covers, its clipping against lines far outside the
// raster, the changed rectangle, and copy against NOT-XOR, mostly by whole-raster comparison.

#include "Canvas.h"
#include "EngineTestSupport.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <random>

Q_DECLARE_METATYPE(PenMode)

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;

void SetPixel(Raster& raster, int32_t x, int32_t y, uint32_t color) {
    uint8_t* pixel = raster.Row(y) + 3 * x;
    pixel[0] = static_cast<uint8_t>(color >> 16);
    pixel[1] = static_cast<uint8_t>(color >> 8);
    pixel[2] = static_cast<uint8_t>(color);
}

Raster FilledRaster(int32_t width, int32_t height, uint32_t color) {
    Raster raster;
    raster.Reset(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            SetPixel(raster, x, y, color);
    raster.TakeChangedRect();
    return raster;
}

// The smallest rectangle holding every pixel of the raster that is not `background`.
PixelRect BoundsOfOtherThan(const Raster& raster, uint32_t background) {
    PixelRect bounds;
    for (int32_t y = 0; y < raster.Height(); ++y)
        for (int32_t x = 0; x < raster.Width(); ++x)
            if (raster.PixelColor(x, y) != background)
                bounds = bounds.United(PixelRect{x, y, x + 1, y + 1});
    return bounds;
}

void DrawLine(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The pixels a line covers on the raster, worked out per column (or per row, for a steep
// line) from the line's own formula rather than by walking it: at step i along the longer
// axis the line stands i x shorter / longer pixels along the other, a half rounded away from
// the start; steps 0 .. longer - 1 are drawn.
Raster ReferenceLine(int32_t width, int32_t height, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Raster raster = FilledRaster(width, height, White);
    const int64_t deltaX = x2 - x1;
    const int64_t deltaY = y2 - y1;
    const bool alongX = std::llabs(deltaX) >= std::llabs(deltaY);
    const int64_t longer = alongX ? std::llabs(deltaX) : std::llabs(deltaY);
    const int64_t shorter = alongX ? std::llabs(deltaY) : std::llabs(deltaX);
    const int64_t majorStart = alongX ? x1 : y1;
    const int64_t minorStart = alongX ? y1 : x1;
    const int64_t majorDirection = (alongX ? deltaX : deltaY) < 0 ? -1 : 1;
    const int64_t minorDirection = (alongX ? deltaY : deltaX) < 0 ? -1 : 1;
    const int32_t majorCount = alongX ? width : height;
    const int32_t minorCount = alongX ? height : width;
    for (int32_t major = 0; major < majorCount; ++major) {
        const int64_t step = (major - majorStart) * majorDirection;
        if (step < 0 || step >= longer)
            continue;
        __extension__ const unsigned __int128 product = static_cast<unsigned __int128>(step) * shorter;
        const auto quotient = static_cast<int64_t>(product / longer);
        const auto remainder = static_cast<int64_t>(product % longer);
        const int64_t offset = quotient + (2 * remainder >= longer ? 1 : 0);
        const int64_t minor = minorStart + minorDirection * offset;
        if (minor < 0 || minor >= minorCount)
            continue;
        SetPixel(raster, alongX ? major : static_cast<int32_t>(minor),
                 alongX ? static_cast<int32_t>(minor) : major, Black);
    }
    return raster;
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void linePixels_data();
    void linePixels();
    void polylineCoversEachPixelOnce();
    void changedRect_data();
    void changedRect();
    void emptyRasterDrawsNothing();
    void penColors_data();
    void penColors();
    void notXorTwiceRestores_data();
    void notXorTwiceRestores();
    void clippedEqualsUnclipped_data();
    void clippedEqualsUnclipped();
    void farEndPoints_data();
    void farEndPoints();
};

void CanvasTest::linePixels_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<QList<QPoint>>("pixels");

    using Points = QList<QPoint>;
    QTest::newRow("right") << 2 << 5 << 6 << 5 << Points{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
    QTest::newRow("left") << 6 << 5 << 2 << 5 << Points{{6, 5}, {5, 5}, {4, 5}, {3, 5}};
    QTest::newRow("down") << 5 << 2 << 5 << 5 << Points{{5, 2}, {5, 3}, {5, 4}};
    QTest::newRow("up") << 5 << 5 << 5 << 2 << Points{{5, 5}, {5, 4}, {5, 3}};
    QTest::newRow("diagonal down right") << 1 << 1 << 4 << 4 << Points{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("diagonal up left") << 4 << 4 << 1 << 1 << Points{{4, 4}, {3, 3}, {2, 2}};
    QTest::newRow("diagonal down left") << 4 << 1 << 1 << 4 << Points{{4, 1}, {3, 2}, {2, 3}};
    QTest::newRow("diagonal up right") << 1 << 4 << 4 << 1 << Points{{1, 4}, {2, 3}, {3, 2}};
    // The eight octants from (5, 5), each with a half step at i = 1 that rounds away from
    // the start.
    QTest::newRow("octant 1 shallow down right")
        << 5 << 5 << 9 << 7 << Points{{5, 5}, {6, 6}, {7, 6}, {8, 7}};
    QTest::newRow("octant 2 steep down right") << 5 << 5 << 7 << 9 << Points{{5, 5}, {6, 6}, {6, 7}, {7, 8}};
    QTest::newRow("octant 3 steep down left") << 5 << 5 << 3 << 9 << Points{{5, 5}, {4, 6}, {4, 7}, {3, 8}};
    QTest::newRow("octant 4 shallow down left") << 5 << 5 << 1 << 7 << Points{{5, 5}, {4, 6}, {3, 6}, {2, 7}};
    QTest::newRow("octant 5 shallow up left") << 5 << 5 << 1 << 3 << Points{{5, 5}, {4, 4}, {3, 4}, {2, 3}};
    QTest::newRow("octant 6 steep up left") << 5 << 5 << 3 << 1 << Points{{5, 5}, {4, 4}, {4, 3}, {3, 2}};
    QTest::newRow("octant 7 steep up right") << 5 << 5 << 7 << 1 << Points{{5, 5}, {6, 4}, {6, 3}, {7, 2}};
    QTest::newRow("octant 8 shallow up right") << 5 << 5 << 9 << 3 << Points{{5, 5}, {6, 4}, {7, 4}, {8, 3}};
    // Slopes without ties: 2/5 and 1/3.
    QTest::newRow("shallow two in five")
        << 0 << 0 << 5 << 2 << Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    QTest::newRow("steep one in three") << 11 << 11 << 10 << 8 << Points{{11, 11}, {11, 10}, {10, 9}};
    QTest::newRow("single step right") << 3 << 3 << 4 << 3 << Points{{3, 3}};
    QTest::newRow("single step up") << 3 << 3 << 3 << 2 << Points{{3, 3}};
    QTest::newRow("single diagonal step") << 3 << 3 << 2 << 4 << Points{{3, 3}};
    QTest::newRow("knight's move") << 3 << 3 << 4 << 5 << Points{{3, 3}, {4, 4}};
    QTest::newRow("end equals start") << 7 << 7 << 7 << 7 << Points{};
    // The edges of the raster: start on the last column, end beyond it.
    QTest::newRow("along the bottom row")
        << 0 << 11 << 12 << 11 << Points{{0, 11}, {1, 11}, {2, 11}, {3, 11}, {4, 11},  {5, 11},
                                         {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}};
    QTest::newRow("from the last column outwards") << 11 << 4 << 14 << 4 << Points{{11, 4}};
    QTest::newRow("from outside to the first column") << -3 << 4 << 1 << 4 << Points{{0, 4}};
}

void CanvasTest::linePixels() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(QList<QPoint>, pixels);

    Raster raster = FilledRaster(12, 12, White);
    Canvas canvas(raster);
    canvas.SetPenColor(Black);
    DrawLine(canvas, x1, y1, x2, y2);

    Raster expected = FilledRaster(12, 12, White);
    for (const QPoint& pixel : pixels)
        SetPixel(expected, pixel.x(), pixel.y(), Black);
    const QString difference = FirstDifference(raster, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(canvas.PenX(), x2);
    QCOMPARE(canvas.PenY(), y2);
    QCOMPARE(raster.TakeChangedRect(), BoundsOfOtherThan(expected, White));
}

void CanvasTest::polylineCoversEachPixelOnce() {
    // Each side starts where the last one ended and leaves its own end out, so in NOT-XOR a
    // closed outline inverts every pixel of it exactly once and the corners show the pen too.
    Raster raster = FilledRaster(10, 10, White);
    Canvas canvas(raster);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(Black);
    canvas.MoveTo(2, 2);
    canvas.LineTo(7, 2);
    canvas.LineTo(7, 6);
    canvas.LineTo(2, 6);
    canvas.LineTo(2, 2);

    Raster expected = FilledRaster(10, 10, White);
    for (int32_t x = 2; x <= 7; ++x) {
        SetPixel(expected, x, 2, Black);
        SetPixel(expected, x, 6, Black);
    }
    for (int32_t y = 2; y <= 6; ++y) {
        SetPixel(expected, 2, y, Black);
        SetPixel(expected, 7, y, Black);
    }
    const QString difference = FirstDifference(raster, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CanvasTest::changedRect_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<PixelRect>("changed");
    // On a 10 by 10 raster.
    QTest::newRow("inside, end left out") << 0 << 0 << 5 << 5 << PixelRect{0, 0, 5, 5};
    QTest::newRow("inside, drawn backwards") << 8 << 6 << 2 << 3 << PixelRect{3, 3, 9, 7};
    QTest::newRow("through the raster") << -10 << 5 << 20 << 5 << PixelRect{0, 5, 10, 6};
    QTest::newRow("in from the top left") << -4 << -8 << 4 << 8 << PixelRect{0, 0, 5, 8};
    QTest::newRow("out past the bottom right") << 7 << 7 << 20 << 20 << PixelRect{7, 7, 10, 10};
    QTest::newRow("all outside") << -5 << 3 << -1 << 9 << PixelRect{};
    QTest::newRow("passes by a corner") << 12 << -3 << 9 << 0 << PixelRect{};
    QTest::newRow("end equals start") << 4 << 4 << 4 << 4 << PixelRect{};
}

void CanvasTest::changedRect() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(PixelRect, changed);
    Raster raster = FilledRaster(10, 10, White);
    Canvas canvas(raster);
    DrawLine(canvas, x1, y1, x2, y2);
    QCOMPARE(raster.TakeChangedRect(), changed);
    QCOMPARE(BoundsOfOtherThan(raster, White), changed);
}

void CanvasTest::emptyRasterDrawsNothing() {
    Raster raster;
    raster.Reset(0, 0);
    raster.TakeChangedRect();
    Canvas canvas(raster);
    DrawLine(canvas, -5, -5, 5, 5);
    QCOMPARE(canvas.PenX(), 5);
    QVERIFY(raster.TakeChangedRect().IsEmpty());
}

void CanvasTest::penColors_data() {
    QTest::addColumn<PenMode>("mode");
    QTest::addColumn<uint32_t>("background");
    QTest::addColumn<uint32_t>("pen");
    QTest::addColumn<uint32_t>("once");
    QTest::addColumn<uint32_t>("twice");

    const uint32_t red = Canvas::PackColor(255, 0, 0);
    const uint32_t green = Canvas::PackColor(0, 255, 0);
    const uint32_t blue = Canvas::PackColor(0, 0, 255);
    QTest::newRow("not-xor blue on white") << PenMode::NotXor << White << blue << blue << White;
    QTest::newRow("not-xor red on white") << PenMode::NotXor << White << red << red << White;
    QTest::newRow("not-xor blue over red") << PenMode::NotXor << red << blue << green << red;
    QTest::newRow("not-xor black over any")
        << PenMode::NotXor << 0x563412u << Black << 0xA9CBEDu << 0x563412u;
    // Red A0 ^ 12 = B2 -> 4D, green 0F ^ 34 = 3B -> C4, blue 33 ^ 56 = 65 -> 9A.
    QTest::newRow("not-xor channel by channel")
        << PenMode::NotXor << Canvas::PackColor(0x12, 0x34, 0x56) << Canvas::PackColor(0xA0, 0x0F, 0x33)
        << Canvas::PackColor(0x4D, 0xC4, 0x9A) << Canvas::PackColor(0x12, 0x34, 0x56);
    QTest::newRow("copy blue on white") << PenMode::Copy << White << blue << blue << blue;
    QTest::newRow("copy blue over red") << PenMode::Copy << red << blue << blue << blue;
    QTest::newRow("copy channel order") << PenMode::Copy << White << Canvas::PackColor(1, 2, 3)
                                        << Canvas::PackColor(1, 2, 3) << Canvas::PackColor(1, 2, 3);
}

void CanvasTest::penColors() {
    QFETCH(PenMode, mode);
    QFETCH(uint32_t, background);
    QFETCH(uint32_t, pen);
    QFETCH(uint32_t, once);
    QFETCH(uint32_t, twice);

    Raster raster = FilledRaster(6, 6, background);
    Canvas canvas(raster);
    canvas.SetPenMode(mode);
    canvas.SetPenColor(pen);
    Raster expected = FilledRaster(6, 6, background);

    DrawLine(canvas, 1, 2, 5, 2);
    for (int32_t x = 1; x < 5; ++x)
        SetPixel(expected, x, 2, once);
    QString difference = FirstDifference(raster, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    DrawLine(canvas, 1, 2, 5, 2);
    for (int32_t x = 1; x < 5; ++x)
        SetPixel(expected, x, 2, twice);
    difference = FirstDifference(raster, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void CanvasTest::notXorTwiceRestores_data() {
    QTest::addColumn<uint32_t>("seed");
    for (uint32_t seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void CanvasTest::notXorTwiceRestores() {
    // Random lines, many of them leaving the raster and a few from far away, in random colours
    // over random bytes: drawn once they change the raster, drawn again in the same order they
    // give it back byte for byte.
    QFETCH(uint32_t, seed);
    std::mt19937 random(seed);
    constexpr int32_t Width = 64;
    constexpr int32_t Height = 48;
    Raster raster;
    raster.Reset(Width, Height);
    std::generate(raster.Bits(), raster.Bits() + Width * Height * 3,
                  [&] { return static_cast<uint8_t>(random()); });
    const std::vector<uint8_t> original(raster.Bits(), raster.Bits() + Width * Height * 3);

    struct Line {
        int32_t x1, y1, x2, y2;
        uint32_t color;
    };
    auto coordinate = [&] {
        return random() % 16 == 0 ? RandomBetween(random, -2'000'000'000, 2'000'000'000)
                                  : RandomBetween(random, -40, 110);
    };
    std::vector<Line> lines(200);
    for (Line& line : lines)
        line = {coordinate(), coordinate(), coordinate(), coordinate(),
                static_cast<uint32_t>(random() & 0xFFFFFF)};

    Canvas canvas(raster);
    canvas.SetPenMode(PenMode::NotXor);
    for (int pass = 0; pass < 2; ++pass) {
        for (const Line& line : lines) {
            canvas.SetPenColor(line.color);
            DrawLine(canvas, line.x1, line.y1, line.x2, line.y2);
        }
        const bool restored = std::equal(original.begin(), original.end(), raster.Bits());
        QCOMPARE(restored, pass == 1);
    }
}

void CanvasTest::clippedEqualsUnclipped_data() {
    QTest::addColumn<uint32_t>("seed");
    for (uint32_t seed = 1; seed <= 6; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void CanvasTest::clippedEqualsUnclipped() {
    // Each random line is drawn on a small raster and, shifted by Margin, on a large one that
    // holds it whole. The small raster must equal the matching window of the large one, and
    // its changed rectangle must be the bounds of what it shows.
    QFETCH(uint32_t, seed);
    std::mt19937 random(seed);
    constexpr int32_t Width = 40;
    constexpr int32_t Height = 30;
    constexpr int32_t Margin = 200;
    Raster small = FilledRaster(Width, Height, White);
    Raster large = FilledRaster(Width + 2 * Margin, Height + 2 * Margin, White);
    Canvas smallCanvas(small);
    Canvas largeCanvas(large);
    const auto columns = [](std::mt19937& generator) {
        return RandomBetween(generator, -Margin, Width + Margin - 1);
    };
    const auto rows = [](std::mt19937& generator) {
        return RandomBetween(generator, -Margin, Height + Margin - 1);
    };

    int partlyVisible = 0;
    for (int count = 0; count < 500; ++count) {
        const int32_t x1 = columns(random), y1 = rows(random), x2 = columns(random), y2 = rows(random);
        for (uint32_t color : {Black, White}) { // draw, check, then paint it out again
            smallCanvas.SetPenColor(color);
            largeCanvas.SetPenColor(color);
            DrawLine(smallCanvas, x1, y1, x2, y2);
            DrawLine(largeCanvas, x1 + Margin, y1 + Margin, x2 + Margin, y2 + Margin);
            if (color == White)
                continue;
            const QString difference = FirstDifference(large, small, Margin, Margin);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("line (%1, %2) to (%3, %4): %5")
                                                          .arg(x1)
                                                          .arg(y1)
                                                          .arg(x2)
                                                          .arg(y2)
                                                          .arg(difference)));
            const PixelRect shown = BoundsOfOtherThan(small, White);
            QCOMPARE(small.TakeChangedRect(), shown);
            const PixelRect whole = large.TakeChangedRect();
            if (!shown.IsEmpty() && (shown.Width() != whole.Width() || shown.Height() != whole.Height()))
                ++partlyVisible;
        }
        small.TakeChangedRect();
        large.TakeChangedRect();
    }
    // Enough of the lines must be cut by the edges for the comparison to mean something.
    QVERIFY2(partlyVisible > 40, qPrintable(QString::number(partlyVisible)));
}

void CanvasTest::farEndPoints_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<bool>("touches");

    constexpr int Far = 2'000'000'000;
    constexpr int Least = INT32_MIN;
    constexpr int Most = INT32_MAX;
    QTest::newRow("shallow across") << -Far << 100 << Far << 400 << true;
    QTest::newRow("shallow across backwards") << Far << 400 << -Far << 100 << true;
    QTest::newRow("steep across") << 100 << -Far << 400 << Far << true;
    QTest::newRow("steep across backwards") << 400 << Far << 100 << -Far << true;
    QTest::newRow("diagonal through the corner") << -Far << -Far << Far << Far << true;
    QTest::newRow("anti-diagonal") << -Far << Far + 499 << Far + 499 << -Far << true;
    QTest::newRow("extremes corner to corner") << Least << Least << Most << Most << true;
    QTest::newRow("extremes shallow") << Least << 0 << Most << 499 << true;
    QTest::newRow("extremes steep") << 0 << Most << 499 << Least << true;
    QTest::newRow("extremes near slope one") << Least << Least + 3 << Most << Most - 5 << true;
    QTest::newRow("far to the centre") << -Far << -1'000'000'000 << 250 << 250 << true;
    QTest::newRow("centre to far") << 250 << 250 << Far << -1'234'567'890 << true;
    QTest::newRow("far to just past the edge") << -Far << 7 << 500 << 300 << true;
    QTest::newRow("grazes the corner") << -Far << Far << Far << -Far << true;
    QTest::newRow("misses the corner") << -Far << Far - 1 << Far - 1 << -Far << false;
    QTest::newRow("misses above") << -Far << -1 << Far << -1 << false;
    QTest::newRow("ends just before the raster") << -Far << 250 << 0 << 250 << false;
}

void CanvasTest::farEndPoints() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(bool, touches);

    Raster raster = FilledRaster(500, 500, White);
    Canvas canvas(raster);
    canvas.SetPenColor(Black);
    DrawLine(canvas, x1, y1, x2, y2);

    const Raster expected = ReferenceLine(500, 500, x1, y1, x2, y2);
    const PixelRect bounds = BoundsOfOtherThan(expected, White);
    QCOMPARE(!bounds.IsEmpty(), touches);
    const QString difference = FirstDifference(raster, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(raster.TakeChangedRect(), bounds);
}

QTEST_APPLESS_MAIN(CanvasTest)
#include "CanvasTest.moc"
