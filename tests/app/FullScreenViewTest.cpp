// The view window full screen at a fractional screen scale, 1.5 on a 1920 x 1080 screen: with
// Pixels chosen, the picture on whole device pixels, each raster pixel an equal square, also where a run
// repaints it part by part; copying still gives the raster; Escape leaves full screen before it stops a run;
// and the window comes back at its own size and place.

#include "AppTestSupport.h"

#include "Raster.h"
#include "RunControl.h"
#include "ViewActions.h"

#include <QAction>
#include <QApplication>

#include <QClipboard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRgb Ground = qRgb(0x3B, 0x3B, 0x3B);

// What the screen shows of the view window, in device pixels, as the window last painted it.
QImage ShownOnScreen() {
    return Draw3D->screen()->grabWindow(Draw3D->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `shown` that differ from the raster enlarged `factor` times with its corner at
// `corner`, and from the ground around it; with the first of them.
QString Differences(const QImage& shown, const QImage& raster, QPoint corner, int factor) {
    int count = 0;
    QString first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint inPicture((x - corner.x()) / factor, (y - corner.y()) / factor);
            const bool onPicture = x >= corner.x() && y >= corner.y() && raster.rect().contains(inPicture);
            const QRgb expected = onPicture ? raster.pixel(inPicture) : Ground;
            if ((shown.pixel(x, y) & 0xFFFFFF) == (expected & 0xFFFFFF))
                continue;
            if (count++ == 0)
                first = QStringLiteral(", first at (%1, %2)").arg(x).arg(y);
        }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ%2").arg(count).arg(first);
}

} // namespace

class FullScreenViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }
    void init() {
        CreateWindowsPacedByTest();
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
    }
    void cleanup() { DestroyWindows(); }

    // 1920 x 1080 device pixels are 1280 x 720 logical ones: the picture stands at twice its
    // size from device pixel (460, 40), which falls between logical pixels. The run repaints
    // only what changed, each time on the same device pixels.
    void pictureStandsOnWholeDevicePixels() {
        QCOMPARE(Draw3D->devicePixelRatioF(), 1.5);
        const QRect ownPlace = Draw3D->geometry();
        Draw3D->findChild<QAction*>(QStringLiteral("PixelPicture"))->trigger();
        QTest::keyClick(Draw3D, Qt::Key_F11);
        QTRY_COMPARE(Draw3D->size(), QSize(1280, 720));
        QCOMPARE(Draw3D->Image->PictureInDevicePixels(), QRect(460, 40, 1000, 1000));
        QCOMPARE(Draw3D->Image->PictureArea(), QRectF(460 / 1.5, 40 / 1.5, 1000 / 1.5, 1000 / 1.5));
        QTRY_VERIFY(Differences(ShownOnScreen(), ImageOf(Draw3D->Bitmap()), QPoint(460, 40), 2).isEmpty());

        TickDriver driver;
        ClickStart();
        QVERIFY(!Control_Panel->Runs().IsRunning());
        QCoreApplication::processEvents(); // the last repaint
        const QImage raster = ImageOf(Draw3D->Bitmap());
        const QString differences = Differences(ShownOnScreen(), raster, QPoint(460, 40), 2);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));

        // The clipboard gets the raster, not the screen's enlargement.
        Draw3D->findChild<ViewActions*>()->CopyPicture();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), raster);

        QTest::keyClick(Draw3D, Qt::Key_Escape);
        QTRY_COMPARE(Draw3D->geometry(), ownPlace);
        QVERIFY(!Draw3D->Image->FillsArea());
        QCOMPARE(Draw3D->Image->geometry(), QRect(1, 1, 500, 500));
    }

    // Escape in full screen leaves it and the run plays on; the next Escape stops the run.
    void escapeLeavesFullScreenBeforeItStopsTheRun() {
        QStringList faults;
        const auto check = [&faults](bool holds, const QString& fault) {
            if (!holds)
                faults << fault;
        };
        TickDriver driver([&](int tick) {
            switch (tick) {
            case 5:
                QTest::keyClick(Draw3D, Qt::Key_F11);
                break;
            case 10:
                check(Draw3D->isFullScreen() && Draw3D->Image->FillsArea(),
                      QStringLiteral("F11: not full screen"));
                QTest::keyClick(Draw3D, Qt::Key_Escape);
                break;
            case 15:
                check(!Draw3D->isFullScreen() && !Draw3D->Image->FillsArea(),
                      QStringLiteral("Escape: still full screen"));
                check(Control_Panel->Runs().IsRunning() && !Control_Panel->Runs().Stopping(),
                      QStringLiteral("Escape in full screen stopped the run"));
                QTest::keyClick(Draw3D, Qt::Key_Escape);
                break;
            default:
                break;
            }
        });
        ClickStart();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(!Control_Panel->Runs().IsRunning());
        QVERIFY2(driver.Ticks() < 20, "the second Escape did not stop the run");
    }

private:
    QTemporaryDir settingsFolder_;
};

QTEST_MAIN(FullScreenViewTest)
#include "FullScreenViewTest.moc"
