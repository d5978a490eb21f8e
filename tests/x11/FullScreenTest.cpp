// The view window full screen and maximised on a 1920 x 1080 screen under openbox, Pixels chosen:
// the run's picture centred at twice its size, every pixel a 2 x 2 square, on the dark ground, through a
// whole run that repaints it part by part; then the window back at its own size and place.

#include "DesktopFixture.h"
#include "ExpectedView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize LargeScreen(1920, 1080);
constexpr uint32_t Ground = 0x3B3B3B;
constexpr QPoint ViewFramePlace(400, 40); // the view's outer place, as designed
// A whole run at the fastest speed takes about 17 s; the wait discounts a loaded machine.
constexpr int RunDeadline = 120000;

Picture PictureOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            picture.At(x, y) = rgb.pixel(x, y) & 0xFFFFFF;
    return picture;
}

// The picture the run keeps at its end, as `vexlar --export OUT.png` writes it; empty when
// the export failed.
Picture ExportedPicture() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("end.png"));
    QProcess vexlar;
    vexlar.start(QStringLiteral(VEXLAR_PROGRAM), {QStringLiteral("--export"), path});
    if (!folder.isValid() || !vexlar.waitForFinished(StartUpDeadline) || vexlar.exitCode() != 0)
        return {};
    return PictureOf(QImage(path));
}

// A client area of this size showing the picture centred at the whole scale `factor`, each of
// its pixels a factor x factor square, on the ground.
Picture Enlarged(const Picture& picture, QSize area, int factor) {
    Picture shown(area.width(), area.height(), Ground);
    const QPoint corner((area.width() - picture.Width * factor) / 2,
                        (area.height() - picture.Height * factor) / 2);
    for (int y = 0; y < picture.Height * factor; ++y)
        for (int x = 0; x < picture.Width * factor; ++x)
            shown.At(corner.x() + x, corner.y() + y) = picture.At(x / factor, y / factor);
    return shown;
}

} // namespace

class FullScreenTest : public QObject, private DesktopFixture {
    Q_OBJECT

private slots:
    void cleanup() { StopDesktop(); }

    void pictureFillsTheScreenAtTwiceItsSize_data();
    void pictureFillsTheScreenAtTwiceItsSize();

private:
    std::optional<FramedWindow> View() const { return screen_.ManagedWindow(ViewTitle); }
    QString SeenView() const {
        const std::optional<FramedWindow> view = View();
        if (!view)
            return QStringLiteral("the view is not managed");
        return QStringLiteral("the view's client area %1x%2 at (%3, %4), its frame at (%5, %6)")
            .arg(view->ClientArea.width())
            .arg(view->ClientArea.height())
            .arg(view->ClientArea.x())
            .arg(view->ClientArea.y())
            .arg(view->Frame.x())
            .arg(view->Frame.y());
    }
};

void FullScreenTest::pictureFillsTheScreenAtTwiceItsSize_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("F11, left by Escape") << QStringLiteral("F11");
    QTest::newRow("the view's menu, left by Escape") << QStringLiteral("menu");
    QTest::newRow("maximised by the window manager") << QStringLiteral("maximise");
}

void FullScreenTest::pictureFillsTheScreenAtTwiceItsSize() {
    QFETCH(QString, how);
    const Picture exported = ExportedPicture();
    QCOMPARE(QSize(exported.Width, exported.Height), QSize(500, 500));

    DesktopSetup setup;
    setup.ScreenSize = LargeScreen;
    setup.Framed = true;
    // Pixels chosen in the program's settings: the raster enlarged by whole numbers, not the lines.
    QTemporaryDir configuration;
    QVERIFY(QDir().mkpath(configuration.filePath(QStringLiteral("vexlar"))));
    QFile settings(configuration.filePath(QStringLiteral("vexlar/vexlar.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[view]\npixelPicture=true\n");
    settings.close();
    setup.Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    QString error;
    QVERIFY2(StartDesktop(&error, setup), qPrintable(error));
    std::optional<FramedWindow> panel;
    std::optional<FramedWindow> view;
    QVERIFY2(WaitForProgram(
                 [&] {
                     panel = screen_.ManagedWindow(PanelTitle);
                     view = View();
                     return panel && panel->Mapped && view && view->Mapped &&
                            view->Frame.topLeft() == ViewFramePlace;
                 },
                 StartUpDeadline),
             qPrintable(SeenView() + QStringLiteral("; ") + vexlar_.Said()));
    const QRect ownClientArea = view->ClientArea;
    QCOMPARE(ownClientArea.size(), QSize(500, 500));

    // The run goes on while the window changes its size, and repaints the enlarged picture
    // frame by frame, only where it changed.
    QVERIFY(input_->Click(panel->ClientArea.topLeft() + StartButton));
    QVERIFY(input_->Click(ownClientArea.topLeft() + QPoint(250, 250)));
    QVERIFY(WaitForProgram([&] { return screen_.FocusWindow() == view->Id; }, ReactionDeadline));
    if (how == QStringLiteral("F11")) {
        QVERIFY(input_->Key(QStringLiteral("F11")));
    } else if (how == QStringLiteral("menu")) {
        QVERIFY(input_->Click(ownClientArea.topLeft() + QPoint(300, 200), 3));
        QVERIFY2(WaitForProgram([&] { return screen_.OtherMappedWindow(view->Id, panel->Id).has_value(); },
                                ReactionDeadline),
                 qPrintable(vexlar_.Said()));
        QVERIFY(input_->Key(QStringLiteral("f"))); // the entry's mnemonic
    } else {
        screen_.RequestMaximized(view->Id, true);
    }
    const bool fullScreen = how != QStringLiteral("maximise");
    QVERIFY2(WaitForProgram(
                 [&] {
                     view = View();
                     if (!view)
                         return false;
                     return fullScreen ? view->ClientArea == QRect(QPoint(0, 0), LargeScreen)
                                       : view->ClientArea.width() == LargeScreen.width() &&
                                             QRect(QPoint(0, 0), LargeScreen).contains(view->ClientArea);
                 },
                 ReactionDeadline),
             qPrintable(SeenView()));
    // Maximised, the title bar takes some of the height, and twice the picture still fits.
    QVERIFY2(view->ClientArea.height() >= 1000, qPrintable(SeenView()));

    // The window manager may still settle the window's place while the run goes on.
    Picture expected;
    Picture shown;
    const bool showsTheRunsEnd = WaitForProgram(
        [&] {
            view = View();
            if (!view || view->ClientArea.width() < 2 * exported.Width ||
                view->ClientArea.height() < 2 * exported.Height)
                return false;
            expected = Enlarged(exported, view->ClientArea.size(), 2);
            shown = screen_.Grab(view->ClientArea);
            return shown == expected;
        },
        RunDeadline);
    QVERIFY2(showsTheRunsEnd, qPrintable(DescribeDifference(shown, expected) + QStringLiteral("; ") +
                                         SeenView() + QStringLiteral("; ") + vexlar_.Said()));

    // Back at its own size and place, the picture one to one under the panel's bevel.
    if (fullScreen)
        QVERIFY(input_->Key(QStringLiteral("Escape")));
    else
        screen_.RequestMaximized(view->Id, false);
    QVERIFY2(WaitForProgram(
                 [&] {
                     view = View();
                     return view && view->ClientArea == ownClientArea &&
                            view->Frame.topLeft() == ViewFramePlace;
                 },
                 ReactionDeadline),
             qPrintable(SeenView()));
    const Picture ownSize = ShownPart(exported);
    QVERIFY2(WaitForProgram(
                 [&] {
                     shown = screen_.Grab(QRect(ownClientArea.topLeft() + QPoint(1, 1), QSize(499, 499)));
                     return shown == ownSize;
                 },
                 ReactionDeadline),
             qPrintable(DescribeDifference(shown, ownSize)));

    QVERIFY(input_->Click(panel->ClientArea.topLeft() + ExitButton));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

QTEST_GUILESS_MAIN(FullScreenTest)
#include "FullScreenTest.moc"
