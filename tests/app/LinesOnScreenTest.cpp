// The view window larger than its picture, on a 1920 x 1080 screen at scale 1.5: full screen and
// a resized window draw the picture's pieces where the raster enlarged has its pixels, with even
// lines on whole device pixels; "Pixels" gives the raster's exact enlargement back; and the
// status line says where a paused run stands. Both choices are kept in the settings.

#include "AppTestSupport.h"

#include "Raster.h"
#include "RunControl.h"
#include "ScreenPicture.h"

#include <QAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb Ground = qRgb(0x3B, 0x3B, 0x3B);
constexpr QRgb White = qRgb(255, 255, 255);

// The view window as it paints itself, in device pixels: its paint rendered into an image of its
// size at its screen's scale. (The offscreen screen's grab gives only as many device pixels as the
// window has logical ones.)
QImage ShownOnScreen() {
    const qreal ratio = Draw3D->devicePixelRatioF();
    QImage image(Draw3D->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    Draw3D->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

QAction* ViewCommand(const char* id) {
    return Draw3D->findChild<QAction*>(QLatin1String(id));
}

// The raster's colours at the pixel and its neighbours, white left out.
QList<QRgb> ColorsAround(const QImage& raster, QPoint pixel) {
    QList<QRgb> colors;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint near = pixel + QPoint(dx, dy);
            if (raster.rect().contains(near) && raster.pixel(near) != White)
                colors.append(raster.pixel(near));
        }
    return colors;
}

// Compares the lines drawn on the screen with the raster enlarged to the picture's place and
// scale. Outside the picture lies the ground. Every coloured screen pixel lies on or beside a
// raster pixel of its colour, and every coloured raster pixel's block shows its colour, or where
// lines cross, which only the raster mixes, a neighbour's. Returns the first fault, or nothing.
QString Mismatch(const QImage& shown, const QImage& raster, const ScreenPicture& screen) {
    const QRect picture(int(screen.Left), int(screen.Top), int(screen.Width), int(screen.Height));
    const auto rasterPixel = [&](int x, int y) {
        return QPoint(int(std::floor((x + 0.5 - screen.Left) / screen.Scale)),
                      int(std::floor((y + 0.5 - screen.Top) / screen.Scale)));
    };
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb color = shown.pixel(x, y) | 0xFF000000;
            if (!picture.contains(x, y)) {
                if (color != Ground)
                    return QStringLiteral("screen pixel %1, %2 off the picture is not the ground")
                        .arg(x)
                        .arg(y);
                continue;
            }
            if (color == White || ColorsAround(raster, rasterPixel(x, y)).contains(color))
                continue;
            return QStringLiteral("screen pixel %1, %2 (%3) has no such colour beside it on the raster")
                .arg(x)
                .arg(y)
                .arg(color & 0xFFFFFF, 6, 16);
        }
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            if (raster.pixel(x, y) == White)
                continue;
            const QList<QRgb> around = ColorsAround(raster, {x, y});
            // A line thinner than the scale, from middle to middle, strays up to half a raster
            // pixel from a pixel's middle: it may pass the block's edge a device pixel outside.
            const QRect block = QRect(QPoint(int(std::ceil(screen.Left + x * screen.Scale - 0.5)),
                                             int(std::ceil(screen.Top + y * screen.Scale - 0.5))),
                                      QPoint(int(std::floor(screen.Left + (x + 1) * screen.Scale - 0.5)),
                                             int(std::floor(screen.Top + (y + 1) * screen.Scale - 0.5))))
                                    .adjusted(-1, -1, 1, 1)
                                    .intersected(shown.rect());
            bool seen = false;
            for (int by = block.top(); by <= block.bottom() && !seen; ++by)
                for (int bx = block.left(); bx <= block.right() && !seen; ++bx)
                    seen = around.contains(shown.pixel(bx, by) | 0xFF000000);
            if (!seen)
                return QStringLiteral("raster pixel %1, %2 (%3) does not show in its block")
                    .arg(x)
                    .arg(y)
                    .arg(raster.pixel(x, y) & 0xFFFFFF, 6, 16);
        }
    return {};
}

// The screen's picture now, laid out as the view lays it out in its device pixels.
ScreenPicture ScreenNow() {
    const QImage shown = ShownOnScreen();
    return PictureOnScreen(*Draw3D, shown.width(), shown.height(), false);
}

} // namespace

class LinesOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }
    void init() {
        QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar")).clear();
        CreateWindowsPacedByTest();
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
    }
    void cleanup() { DestroyWindows(); }

    // Full screen: 1920 x 1080 device pixels, the picture 1080 high from device pixel 420, its
    // lines two device pixels wide. The kept picture after a run, and the same with the pixels.
    void fullScreenDrawsThePieces() {
        QVERIFY(!ViewCommand("PixelPicture")->isChecked());
        QTest::keyClick(Draw3D, Qt::Key_F11);
        QTRY_COMPARE(Draw3D->size(), QSize(1280, 720));
        TickDriver driver;
        ClickStart();
        // The screen holds the window's device pixels once it has painted at its new size.
        QTRY_COMPARE(ShownOnScreen().size(), QSize(1920, 1080));
        QVERIFY(Draw3D->Image->DrawsLines());
        const ScreenPicture screen = ScreenNow();
        QCOMPARE(screen.Scale, 2.16);
        QCOMPARE(screen.LineWidth, 2);
        QCOMPARE(Draw3D->Image->PictureInDevicePixels(), QRect(420, 0, 1080, 1080));
        const QImage raster = ImageOf(Draw3D->Bitmap());
        QString mismatch = Mismatch(ShownOnScreen(), raster, screen);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

        // Pixels: each raster pixel a 2 x 2 block from (460, 40), as before the lines.
        ViewCommand("PixelPicture")->trigger();
        QVERIFY(QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"))
                    .value(QStringLiteral("view/pixelPicture"))
                    .toBool());
        QVERIFY(!Draw3D->Image->DrawsLines());
        QCoreApplication::processEvents();
        const QImage shown = ShownOnScreen();
        const QImage enlarged = raster.scaled(1000, 1000);
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(Ground);
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x)
                expected.setPixel(460 + x, 40 + y, enlarged.pixel(x, y));
        QCOMPARE(shown, expected);
    }

    // A window resized by hand fills its new size the same way; back at its own size it shows
    // the raster pixel for pixel again.
    void aResizedWindowDrawsThePieces() {
        TickDriver driver;
        ClickStart();
        Draw3D->resize(800, 600);
        QTRY_VERIFY(Draw3D->Image->FillsArea());
        QTRY_COMPARE(ShownOnScreen().size(), QSize(1200, 900));
        QVERIFY(Draw3D->Image->DrawsLines());
        const ScreenPicture screen = ScreenNow();
        QCOMPARE(screen.Scale, 1.8);
        QCOMPARE(screen.LineWidth, 1);
        const QString mismatch = Mismatch(ShownOnScreen(), ImageOf(Draw3D->Bitmap()), screen);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        Draw3D->resize(500, 500);
        QTRY_VERIFY(!Draw3D->Image->FillsArea());
        QCOMPARE(Draw3D->Image->geometry(), QRect(1, 1, 500, 500));
    }

    // Paused at a picture in full screen, the status line names it; turned off, it goes.
    void theStatusLineAtAPausedPicture() {
        QVERIFY(ViewCommand("StatusLine")->isChecked());
        QTest::keyClick(Draw3D, Qt::Key_F11);
        QTRY_VERIFY(Draw3D->isFullScreen());
        QString paused;
        QString expected;
        QString turnedOff;
        TickDriver driver([&](int tick) {
            if (tick == 120)
                ViewCommand("PauseRun")->trigger();
            if (tick == 125) {
                paused = Draw3D->Image->StatusLine();
                expected = QStringLiteral("Picture %1 of 334 · paused")
                               .arg(Control_Panel->Runs().Controls().Place().Picture);
                ViewCommand("StatusLine")->trigger();
                turnedOff = Draw3D->Image->StatusLine();
                ViewCommand("StopRun")->trigger();
            }
        });
        QVERIFY(Draw3D->Image->StatusLine().isEmpty());
        ClickStart();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(paused, expected);
        QCOMPARE(turnedOff, QString());
        QVERIFY(!QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"))
                     .value(QStringLiteral("view/statusLine"))
                     .toBool());
    }

private:
    QTemporaryDir settingsFolder_;
};

QTEST_MAIN(LinesOnScreenTest)
#include "LinesOnScreenTest.moc"
