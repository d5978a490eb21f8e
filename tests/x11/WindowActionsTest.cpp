// The windows' context menus on a real X server, opened by a right click and by the keyboard,
// and the copied picture read back from the X clipboard as another program reads it, by xclip.

#include "DesktopFixture.h"
#include "ExpectedView.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QPoint CornerAPrimeZ(319, 36); // the middle of the edit box «A', z» on the panel

Picture PictureOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            picture.At(x, y) = rgb.pixel(x, y) & 0xFFFFFF;
    return picture;
}

} // namespace

class WindowActionsTest : public QObject, private DesktopFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiedPictureReachesTheXClipboard_data();
    void copiedPictureReachesTheXClipboard();
    void panelMenuOpensByMouseAndKeyboard_data();
    void panelMenuOpensByMouseAndKeyboard();
    void closedPanelComesBackFromTheView_data();
    void closedPanelComesBackFromTheView();
    void viewActionsReportOverTheView();

private:
    // The PNG that the clipboard's owner hands to whoever asks for one, as an image.
    QImage ClipboardPng() const;
};

void WindowActionsTest::init() {
    QString error;
    QVERIFY2(StartDesktop(&error), qPrintable(error));
    QVERIFY2(WaitForBothWindows(), qPrintable(vexlar_.Said()));
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == panel_.Id; }, ReactionDeadline));
}

void WindowActionsTest::cleanup() {
    StopDesktop();
}

QImage WindowActionsTest::ClipboardPng() const {
    QProcess xclip;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server_.DisplayName());
    xclip.setProcessEnvironment(environment);
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                 QStringLiteral("image/png"), QStringLiteral("-o")});
    if (!xclip.waitForFinished(ReactionDeadline) || xclip.exitCode() != 0)
        return {};
    return QImage::fromData(xclip.readAllStandardOutput(), "png");
}

void WindowActionsTest::copiedPictureReachesTheXClipboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right click, then the first entry") << QStringLiteral("right click");
    QTest::newRow("Menu key, then the first entry") << QStringLiteral("Menu");
    QTest::newRow("Shift+F10, then the first entry") << QStringLiteral("shift+F10");
    QTest::newRow("Ctrl+C") << QStringLiteral("ctrl+c");
}

void WindowActionsTest::copiedPictureReachesTheXClipboard() {
    QFETCH(QString, how);
    // A corner too far out for the raster: the run draws its set-up, then stops with a report,
    // and what it drew stays on the picture.
    QVERIFY(input_->Click(OnPanel(CornerAPrimeZ)));
    QVERIFY(input_->Key(QStringLiteral("ctrl+a")));
    QVERIFY(input_->Type(QStringLiteral("1e300")));
    QVERIFY(input_->Click(OnPanel(StartButton)));
    std::optional<TopLevelWindow> report;
    QVERIFY2(screen_.WaitUntil([&] { return (report = OtherMappedWindow()).has_value(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    // Mapped is not yet focused: a Return sent before would go to the panel and start again.
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == report->Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));

    // The view window takes the keyboard when clicked, as any window does.
    QVERIFY(input_->Click(OnView(QPoint(250, 250))));
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == view_.Id; }, ReactionDeadline));
    if (how == QStringLiteral("right click")) {
        // Elsewhere than the click before: xdotool waits for the pointer to move.
        QVERIFY(input_->Click(OnView(QPoint(300, 200)), 3));
    } else {
        QVERIFY(input_->Key(how));
    }
    if (how != QStringLiteral("ctrl+c")) {
        std::optional<TopLevelWindow> menu;
        QVERIFY(
            screen_.WaitUntil([&] { return (menu = OtherMappedWindow()).has_value(); }, ReactionDeadline));
        QVERIFY2(view_.Geometry.intersects(menu->Geometry), "the menu opened away from the window");
        QVERIFY(input_->Key(QStringLiteral("Down")));
        QVERIFY(input_->Key(QStringLiteral("Return")));
        QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));
    }

    QImage copied;
    QVERIFY(screen_.WaitUntil([&] { return !(copied = ClipboardPng()).isNull(); }, ReactionDeadline));
    QCOMPARE(copied.size(), QSize(500, 500));
    const Picture pasted = ShownPart(PictureOf(copied));
    // The report and the menu stood over the view, and the server keeps what they left there
    // until the program has repainted it: the screen shows the picture once it has.
    Picture onScreen;
    const bool shown = screen_.WaitUntil(
        [&] {
            onScreen = ViewShows();
            return !onScreen.IsAll(Picture::White) && pasted == onScreen;
        },
        ReactionDeadline);
    QVERIFY2(shown, qPrintable(DescribeDifference(pasted, onScreen)));

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void WindowActionsTest::panelMenuOpensByMouseAndKeyboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right click on a label") << QStringLiteral("right click");
    QTest::newRow("Menu key on Start") << QStringLiteral("Menu");
    QTest::newRow("Shift+F10 on Start") << QStringLiteral("shift+F10");
}

void WindowActionsTest::panelMenuOpensByMouseAndKeyboard() {
    QFETCH(QString, how);
    if (how == QStringLiteral("right click"))
        QVERIFY(input_->Click(OnPanel(QPoint(20, 12)), 3)); // the "Box" heading
    else
        QVERIFY(input_->Key(how)); // "Start" has the focus from start-up
    std::optional<TopLevelWindow> menu;
    QVERIFY2(screen_.WaitUntil([&] { return (menu = OtherMappedWindow()).has_value(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY2(panel_.Geometry.intersects(menu->Geometry), "the menu opened away from the panel");
    QVERIFY(input_->Key(QStringLiteral("Escape")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));

    // The keyboard's path to an entry: Up reaches the last, Help, and once more Save scene as,
    // whose dialog opens.
    QVERIFY(input_->Key(QStringLiteral("Menu")));
    QVERIFY(screen_.WaitUntil([&] { return OtherMappedWindow().has_value(); }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Up")));
    QVERIFY(input_->Key(QStringLiteral("Up")));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    std::optional<TopLevelWindow> dialog;
    QVERIFY(screen_.WaitUntil(
        [&] { return (dialog = screen_.MappedWindow(QStringLiteral("Save scene as"))).has_value(); },
        ReactionDeadline));
    // Mapped is not yet focused: an Escape sent before would go to the panel.
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == dialog->Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Escape")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void WindowActionsTest::closedPanelComesBackFromTheView_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the view's menu, its last entry") << QStringLiteral("menu");
    QTest::newRow("F9") << QStringLiteral("F9");
}

void WindowActionsTest::closedPanelComesBackFromTheView() {
    QFETCH(QString, how);
    screen_.RequestClose(panel_.Id);
    // Closed, the panel's window may be destroyed and made anew when shown again.
    const auto panelShown = [this] { return screen_.MappedWindow(PanelTitle).has_value(); };
    QVERIFY(screen_.WaitUntil([&] { return !panelShown(); }, ReactionDeadline));

    QVERIFY(input_->Click(OnView(QPoint(250, 250))));
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == view_.Id; }, ReactionDeadline));
    if (how == QStringLiteral("menu")) {
        QVERIFY(input_->Click(OnView(QPoint(300, 200)), 3));
        QVERIFY2(screen_.WaitUntil([&] { return OtherMappedWindow().has_value(); }, ReactionDeadline),
                 qPrintable(vexlar_.Said()));
        // From no entry, Up reaches the last, Help; past Axis names lies Show control panel.
        for (int press = 0; press < 3; ++press)
            QVERIFY(input_->Key(QStringLiteral("Up")));
        QVERIFY(input_->Key(QStringLiteral("Return")));
    } else {
        QVERIFY(input_->Key(how));
    }
    // Shown and active: the keyboard reaches it, and Return there starts a run.
    QVERIFY2(screen_.WaitUntil(panelShown, ReactionDeadline), qPrintable(vexlar_.Said()));
    panel_ = *screen_.MappedWindow(PanelTitle);
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == panel_.Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void WindowActionsTest::viewActionsReportOverTheView() {
    // A field that holds no number stops the view's export as it stops "Start".
    QVERIFY(input_->Click(OnPanel(CornerAPrimeZ)));
    QVERIFY(input_->Key(QStringLiteral("ctrl+a")));
    QVERIFY(input_->Type(QStringLiteral("1,5")));
    QVERIFY(input_->Click(OnView(QPoint(250, 250))));
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == view_.Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Menu")));
    QVERIFY(screen_.WaitUntil([&] { return OtherMappedWindow().has_value(); }, ReactionDeadline));
    for (int entry = 1; entry <= 3; ++entry) // Copy picture, Save picture…, Export animation…
        QVERIFY(input_->Key(QStringLiteral("Down")));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    std::optional<TopLevelWindow> dialog;
    QVERIFY2(
        screen_.WaitUntil(
            [&] { return (dialog = screen_.MappedWindow(QStringLiteral("Export animation"))).has_value(); },
            ReactionDeadline),
        qPrintable(vexlar_.Said()));
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == dialog->Id; }, ReactionDeadline));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(input_->Key(QStringLiteral("ctrl+a")));
    QVERIFY(input_->Type(folder.filePath(QStringLiteral("run.gif"))));
    QVERIFY(input_->Key(QStringLiteral("Return")));

    std::optional<TopLevelWindow> report;
    QVERIFY2(screen_.WaitUntil(
                 [&] {
                     report = screen_.MappedWindow(QStringLiteral("vexlar"));
                     return report.has_value() && !screen_.MappedWindow(QStringLiteral("Export animation"));
                 },
                 ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QCOMPARE(screen_.TransientFor(report->Id), view_.Id);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("run.gif"))));

    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == report->Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));
    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

QTEST_GUILESS_MAIN(WindowActionsTest)
#include "WindowActionsTest.moc"
