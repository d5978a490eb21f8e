// The picture on a screen of any size: its scale, place and line width, the pieces' ends on
// their pixels' enlarged places, and the axes' names growing with it and clear of their axes.

#include "ScreenPicture.h"

#include "AxisDrag.h"
#include "LinePieces.h"
#include "PictureRun.h"
#include "SceneFile.h"

#include <QTest>

#include <cmath>

namespace {

SceneNumbers InitialNumbers() {
    SceneNumbers numbers;
    [[maybe_unused]] const auto failure = ReadSceneNumbers(Scene::Initial(), numbers);
    Q_ASSERT(!failure);
    return numbers;
}

// Whether the band of a line end, LineWidth on a side around the point, lies within the device
// pixels an enlarged raster gives the picture pixel, give or take the half pixel a snap moves it.
bool WithinBlock(const ScreenPicture& screen, ScreenPoint end, PixelLine::Pixel pixel) {
    const double half = screen.LineWidth / 2.0;
    const auto within = [&](double middle, double corner, int64_t index) {
        const double from = corner + index * screen.Scale - 0.5;
        const double to = corner + (index + 1) * screen.Scale + 0.5;
        return middle - half >= from && middle + half <= to;
    };
    return within(end.X, screen.Left, pixel.X) && within(end.Y, screen.Top, pixel.Y);
}

} // namespace

class ScreenPictureTest : public QObject {
    Q_OBJECT

private slots:
    void placeAndLineWidth_data() {
        QTest::addColumn<double>("areaWidth");
        QTest::addColumn<double>("areaHeight");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("its own size") << 500.0 << 500.0 << 1.0 << 1 << 0.0 << 0.0;
        QTest::newRow("projector 1366 x 768") << 1366.0 << 768.0 << 1.536 << 1 << 299.0 << 0.0;
        QTest::newRow("projector 1280 x 720") << 1280.0 << 720.0 << 1.44 << 1 << 280.0 << 0.0;
        QTest::newRow("projector 1024 x 768") << 1024.0 << 768.0 << 1.536 << 1 << 128.0 << 0.0;
        QTest::newRow("full HD") << 1920.0 << 1080.0 << 2.16 << 2 << 420.0 << 0.0;
        QTest::newRow("twice its size") << 1000.0 << 1000.0 << 2.0 << 2 << 0.0 << 0.0;
        QTest::newRow("phone at 3 device pixels") << 1170.0 << 2532.0 << 2.34 << 2 << 0.0 << 681.0;
        QTest::newRow("smaller than the picture") << 300.0 << 400.0 << 0.6 << 1 << 0.0 << 50.0;
        QTest::newRow("no room") << 0.0 << 500.0 << 0.0 << 1 << 0.0 << 0.0;
        QTest::newRow("not a number") << std::nan("") << 500.0 << 0.0 << 1 << 0.0 << 0.0;
    }
    void placeAndLineWidth() {
        QFETCH(double, areaWidth);
        QFETCH(double, areaHeight);
        ViewEngine view;
        RunToPicture(InitialNumbers(), 60, view);
        const ScreenPicture screen = PictureOnScreen(view, areaWidth, areaHeight, false);
        QTEST(screen.Scale, "scale");
        QTEST(screen.LineWidth, "lineWidth");
        QTEST(screen.Left, "left");
        QTEST(screen.Top, "top");
        if (screen.Scale > 0) {
            // Centred to the pixel, and the picture as large as the scale makes it.
            QVERIFY(std::fabs(2 * screen.Left + screen.Width - areaWidth) <= 1.0);
            QVERIFY(std::fabs(2 * screen.Top + screen.Height - areaHeight) <= 1.0);
            QCOMPARE(screen.Width, std::round(500 * screen.Scale));
        }
    }

    // Each piece becomes one line whose ends lie on its end pixels' enlarged places, in its
    // colour, on whole device pixels for its width.
    void piecesLieOnTheirPixels_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<double>("areaWidth");
        QTest::addColumn<double>("areaHeight");
        for (const int picture : {1, 200, 334}) {
            QTest::addRow("picture %d at 1366 x 768", picture) << picture << 1366.0 << 768.0;
            QTest::addRow("picture %d at 1920 x 1080", picture) << picture << 1920.0 << 1080.0;
            QTest::addRow("picture %d on a phone", picture) << picture << 1170.0 << 2532.0;
        }
    }
    void piecesLieOnTheirPixels() {
        QFETCH(int, picture);
        QFETCH(double, areaWidth);
        QFETCH(double, areaHeight);
        ViewEngine view;
        RunToPicture(InitialNumbers(), picture, view);
        const ScreenPicture screen = PictureOnScreen(view, areaWidth, areaHeight, false);
        const std::vector<LinePiece> pieces = LinePiecesOf(view.Drawn(), 500, 500);
        QCOMPARE(screen.Lines.size(), pieces.size());
        QVERIFY(!pieces.empty());
        const double onGrid = screen.LineWidth % 2 == 0 ? 0.0 : 0.5;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const ScreenLine& line = screen.Lines[index];
            QVERIFY(line.Colour == pieces[index].Colour);
            QVERIFY(WithinBlock(screen, line.From, pieces[index].First()));
            QVERIFY(WithinBlock(screen, line.To, pieces[index].Last()));
            for (const double coordinate : {line.From.X, line.From.Y, line.To.X, line.To.Y})
                QCOMPARE(coordinate - std::floor(coordinate), onGrid);
        }
        QVERIFY(screen.Names.empty());
    }

    // The names grow with the picture, stay inside it, and no part of a name's box touches the
    // axis it names.
    void namesGrowAndStandClear_data() {
        QTest::addColumn<double>("areaSide");
        for (const double side : {500.0, 768.0, 1080.0, 2000.0})
            QTest::addRow("%g pixels", side) << side;
    }
    void namesGrowAndStandClear() {
        QFETCH(double, areaSide);
        ViewEngine view;
        RunToPicture(InitialNumbers(), 334, view);
        const ScreenPicture screen = PictureOnScreen(view, areaSide, areaSide, true);
        QCOMPARE(screen.NamePixelSize, 13 * areaSide / 500);
        QCOMPARE(int(screen.Names.size()), 3);
        const PixelPoint origin = DrawnPixel(view, TPoint3D{});
        for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
            const ScreenAxisName& name = screen.Names[std::size_t(axis)];
            QCOMPARE(QString::fromLatin1(name.Letter), QString::fromLatin1(AxisLetter(axis)));
            const double half = screen.NamePixelSize * 0.4;
            QVERIFY(name.Middle.X - half >= screen.Left &&
                    name.Middle.X + half <= screen.Left + screen.Width);
            QVERIFY(name.Middle.Y - half >= screen.Top && name.Middle.Y + half <= screen.Top + screen.Height);
            // Along the axis's line, its band included, nothing enters the box.
            const PixelPoint end = DrawnPixel(view, AxisEndPoint(view, axis));
            const double reach = half + screen.LineWidth / 2.0;
            for (int step = 0; step <= 1000; ++step) {
                const double along = step / 1000.0;
                const double x = screen.Left + (origin.X + 0.5 + along * (end.X - origin.X)) * screen.Scale;
                const double y = screen.Top + (origin.Y + 0.5 + along * (end.Y - origin.Y)) * screen.Scale;
                QVERIFY2(std::fabs(x - name.Middle.X) >= reach || std::fabs(y - name.Middle.Y) >= reach,
                         AxisLetter(axis));
            }
        }
    }
};

QTEST_APPLESS_MAIN(ScreenPictureTest)
#include "ScreenPictureTest.moc"
