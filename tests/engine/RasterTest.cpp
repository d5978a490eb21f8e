// Tests of the 24-bit raster: sizing and its white start, the byte layout of a pixel, and the
// changed-rectangle bookkeeping the window repaints from.

#include "Raster.h"
#include "EngineTestSupport.h"

#include <QTest>

#include <algorithm>

class RasterTest : public QObject {
    Q_OBJECT

private slots:
    void resetGivesWhiteRaster_data();
    void resetGivesWhiteRaster();
    void resetBelowOneGivesEmptyRaster_data();
    void resetBelowOneGivesEmptyRaster();
    void resetDiscardsOldPixels();
    void pixelLayout();
    void changedRect();
};

void RasterTest::resetGivesWhiteRaster_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("500 by 500") << 500 << 500;
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("one row") << 7 << 1;
    QTest::newRow("one column") << 1 << 7;
    QTest::newRow("odd sizes") << 13 << 3;
}

void RasterTest::resetGivesWhiteRaster() {
    QFETCH(int, width);
    QFETCH(int, height);
    Raster raster;
    raster.Reset(width, height);
    QCOMPARE(raster.Width(), width);
    QCOMPARE(raster.Height(), height);
    QCOMPARE(raster.BytesPerLine(), 3 * width);
    // Rows are packed with no padding, row 0 first.
    QCOMPARE(raster.Row(height - 1), raster.Bits() + (height - 1) * 3 * width);
    const uint8_t* bits = raster.Bits();
    const uint8_t* end = bits + 3 * width * height;
    QVERIFY(std::all_of(bits, end, [](uint8_t byte) { return byte == 255; }));
    QCOMPARE(raster.PixelColor(width - 1, height - 1), 0xFFFFFFu);
    // A new raster has not been shown yet: the window must repaint all of it.
    QCOMPARE(raster.TakeChangedRect(), (PixelRect{0, 0, width, height}));
}

void RasterTest::resetBelowOneGivesEmptyRaster_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("zero width") << 0 << 5;
    QTest::newRow("zero height") << 5 << 0;
    QTest::newRow("both zero") << 0 << 0;
    QTest::newRow("negative width") << -1 << 5;
    QTest::newRow("negative height") << 5 << -3;
    QTest::newRow("most negative") << INT32_MIN << INT32_MIN;
}

void RasterTest::resetBelowOneGivesEmptyRaster() {
    QFETCH(int, width);
    QFETCH(int, height);
    Raster raster;
    raster.Reset(4, 4);
    raster.Reset(width, height);
    QCOMPARE(raster.Width(), 0);
    QCOMPARE(raster.Height(), 0);
    QCOMPARE(raster.BytesPerLine(), 0);
    QVERIFY(raster.TakeChangedRect().IsEmpty());
}

void RasterTest::resetDiscardsOldPixels() {
    Raster raster;
    raster.Reset(6, 4);
    std::fill(raster.Bits(), raster.Bits() + 6 * 4 * 3, uint8_t{7});
    raster.Reset(4, 6);
    QVERIFY(std::all_of(raster.Bits(), raster.Bits() + 4 * 6 * 3, [](uint8_t byte) { return byte == 255; }));
}

void RasterTest::pixelLayout() {
    // Bytes are blue, green, red; the packed colour is red + 256 x green + 65536 x blue.
    Raster raster;
    raster.Reset(5, 3);
    uint8_t* pixel = raster.Row(2) + 3 * 4;
    pixel[0] = 0x11; // blue
    pixel[1] = 0x22; // green
    pixel[2] = 0x33; // red
    QCOMPARE(raster.PixelColor(4, 2), 0x112233u);
    QCOMPARE(raster.PixelColor(3, 2), 0xFFFFFFu);
    QCOMPARE(raster.PixelColor(4, 1), 0xFFFFFFu);
}

void RasterTest::changedRect() {
    Raster raster;
    raster.Reset(10, 10);
    QCOMPARE(raster.TakeChangedRect(), (PixelRect{0, 0, 10, 10}));
    // Taking it clears it.
    QVERIFY(raster.TakeChangedRect().IsEmpty());

    raster.MarkChanged(PixelRect{2, 3, 4, 5});
    raster.MarkChanged(PixelRect{6, 1, 7, 2});
    raster.MarkChanged(PixelRect{9, 9, 9, 9}); // empty: adds nothing
    QCOMPARE(raster.TakeChangedRect(), (PixelRect{2, 1, 7, 5}));
    QVERIFY(raster.TakeChangedRect().IsEmpty());
}

QTEST_APPLESS_MAIN(RasterTest)
#include "RasterTest.moc"
