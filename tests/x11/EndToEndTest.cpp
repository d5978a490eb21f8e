// Vexlar on a real X server, driven from outside as a user drives it: start-up, a whole run,
// a malformed number, "Exit" and window closes during a run, a burst of clicks on "Start", and
// a run paused, stepped, resumed and stopped from the keyboard.

#include "BadSceneFile.h"
#include "DesktopFixture.h"
#include "ExpectedView.h"

#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int WholeRunDeadline = 120000; // a run at the fastest speed takes about 17 s
// "Exit" ends the program at once; a run left to finish would take many seconds more.
constexpr int AtOnceDeadline = 1000;
// The timer's first tick comes a second after the program made its panel; a click up to this
// long after the start leaves time to see the screen before that tick.
constexpr qint64 FirstScreenLastsUntil = 800;

// The failure report's caption: the executable's name, its first letter kept as it is.
const QString ReportTitle = QStringLiteral("vexlar");

// The topmost dark pixel of a message box right of its icon: a pixel of the message's first
// line, since the buttons stand below it.
std::optional<QPoint> FirstTextPixel(const Picture& box) {
    const auto isDark = [](uint32_t pixel) {
        return (pixel >> 16 & 0xFF) < 0x40 && (pixel >> 8 & 0xFF) < 0x40 && (pixel & 0xFF) < 0x40;
    };
    for (int y = 0; y < box.Height; ++y)
        for (int x = box.Width / 8; x < box.Width; ++x)
            if (isDark(box.At(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

class EndToEndTest : public QObject, private DesktopFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void startDrawsTheAxesThenLeavesTheCube();
    void malformedTextIsNamedAndGetsTheFocus_data();
    void malformedTextIsNamedAndGetsTheFocus();
    void exitDuringARunEndsAtOnce();
    void closingTheViewLetsTheRunFinishThenEnds();
    void closingThePanelHidesItAndTheRunGoesOn();
    void twentyFastClicksOnStart();
    void keysPauseStepResumeAndStopARun();
    void aBadSceneFileOpensTheWindowsWithItsReport();

private:
    // The picture the view window's caption says a paused run shows; 0 when it says no pause.
    int PausedPicture() const;
    // The height of the context menu that opens on the Menu key, closed again with Escape.
    int MenuHeight();
};

void EndToEndTest::init() {
    QString error;
    QVERIFY2(StartDesktop(&error), qPrintable(error));
    QVERIFY2(WaitForBothWindows(), qPrintable(vexlar_.Said()));
}

void EndToEndTest::cleanup() {
    StopDesktop();
}

void EndToEndTest::startUp() {
    QCOMPARE(panel_.Geometry, QRect(34, 42, 367, 284));
    QCOMPARE(view_.Geometry, QRect(400, 40, 500, 500));
    QVERIFY(screen_.WaitUntil([this] { return ViewShows().IsAll(Picture::White); }, ReactionDeadline));

    // "Start" has the keyboard focus: the panel holds the X focus, and Return there starts a run.
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == panel_.Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::startDrawsTheAxesThenLeavesTheCube() {
    // Clicked right after start-up, the run's first wait lasts until the timer's first tick,
    // a second after the panel was made, and until then the view shows the set-up's picture.
    QVERIFY(input_->Click(OnPanel(StartButton)));
    const qint64 clickedAfter = sinceStart_.elapsed();
    Picture firstScreen;
    QVERIFY2(screen_.WaitUntil(
                 [&] {
                     firstScreen = ViewShows();
                     return !firstScreen.IsAll(Picture::White);
                 },
                 ReactionDeadline),
             qPrintable(vexlar_.Said()));
    // A machine so busy that the click came late may have let the first tick pass already.
    if (clickedAfter < FirstScreenLastsUntil) {
        const Picture axesAlone = ShownPart(ExpectedAxesAlone());
        QVERIFY2(firstScreen == axesAlone, qPrintable(DescribeDifference(firstScreen, axesAlone)));
    } else {
        qWarning("the click came %lld ms after start-up, too late to see the set-up's picture", clickedAfter);
    }

    const Picture axesAndCube = ShownPart(ExpectedAxesAndStartCube());
    Picture lastSeen;
    const bool finished = screen_.WaitUntil(
        [&] {
            lastSeen = ViewShows();
            return lastSeen == axesAndCube || !vexlar_.IsRunning();
        },
        WholeRunDeadline);
    QVERIFY2(vexlar_.IsRunning(), qPrintable(vexlar_.Said()));
    QVERIFY2(finished, qPrintable(DescribeDifference(lastSeen, axesAndCube)));
    QVERIFY(!OtherMappedWindow()); // no failure report on the way

    screen_.RequestClose(view_.Id);
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::malformedTextIsNamedAndGetsTheFocus_data() {
    QTest::addColumn<QPoint>("field");   // the middle of the edit box on the panel
    QTest::addColumn<QString>("typed");  // what the user types in place of its text
    QTest::addColumn<QString>("name");   // how the report names the field
    QTest::addColumn<QString>("number"); // a well-formed text typed in once the report is gone

    QTest::newRow("comma in a corner")
        << QPoint(319, 36) << QStringLiteral("1,5") << QStringLiteral("A', z") << QStringLiteral("5");
    QTest::newRow("letter in the window")
        << QPoint(267, 179) << QStringLiteral("2O") << QStringLiteral("Scale x, to") << QStringLiteral("20");
}

void EndToEndTest::malformedTextIsNamedAndGetsTheFocus() {
    QFETCH(QPoint, field);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, number);

    QVERIFY(input_->Click(OnPanel(field)));
    QVERIFY(input_->Key(QStringLiteral("ctrl+a")));
    QVERIFY(input_->Type(typed));
    QVERIFY(input_->Click(OnPanel(StartButton)));

    std::optional<TopLevelWindow> report;
    QVERIFY2(screen_.WaitUntil([&] { return (report = OtherMappedWindow()).has_value(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QCOMPARE(report->Title, ReportTitle);
    // The report belongs to the panel, whose Start failed: the window manager keeps it over it.
    QCOMPARE(screen_.TransientFor(report->Id), panel_.Id);
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == report->Id; }, ReactionDeadline));

    // The report's text can be selected with the mouse, which hands it to the X selection:
    // a triple click on its first line selects it all.
    const std::optional<QPoint> textPixel = FirstTextPixel(screen_.Grab(report->Geometry));
    QVERIFY2(textPixel.has_value(), "the report shows no text");
    QVERIFY(input_->ClickRepeatedly(report->Geometry.topLeft() + *textPixel, 3, 50));
    const std::optional<QString> text = screen_.SelectedText(ReactionDeadline);
    QVERIFY2(text.has_value(), "the report's text could not be selected");
    QVERIFY2(text->contains(QStringLiteral("«%1»").arg(name)) && text->contains(typed), qPrintable(*text));

    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));
    // The run stopped before it drew. The report stood over the view, so wait for its repaint.
    QVERIFY(screen_.WaitUntil([this] { return ViewShows().IsAll(Picture::White); }, ReactionDeadline));

    // Keys now reach the edit box: a well-formed number typed there lets the next run start.
    QVERIFY(input_->Key(QStringLiteral("ctrl+a")));
    QVERIFY(input_->Type(number));
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY(screen_.WaitUntil([&] { return ViewShowsSomething() || OtherMappedWindow(); }, ReactionDeadline));
    QVERIFY2(!OtherMappedWindow(), "the field did not take the keys typed after OK");

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::exitDuringARunEndsAtOnce() {
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(AtOnceDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::closingTheViewLetsTheRunFinishThenEnds() {
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    screen_.RequestClose(view_.Id);

    // The run goes on with both windows open: frame after frame reaches the screen until the
    // program ends and takes its windows away. A run has 333 frames, and the close came at one
    // of the first.
    int framesWithBothOpen = 0;
    bool windowsGone = false;
    Picture previous = ViewShows();
    const bool ended = screen_.WaitUntil(
        [&] {
            if (!vexlar_.IsRunning())
                return true;
            const std::optional<TopLevelWindow> view = screen_.Window(view_.Id);
            const std::optional<TopLevelWindow> panel = screen_.Window(panel_.Id);
            windowsGone = windowsGone || !view || !view->Mapped || !panel || !panel->Mapped;
            Picture now = ViewShows();
            if (!(now == previous) && !windowsGone) {
                ++framesWithBothOpen;
                previous = std::move(now);
            }
            return false;
        },
        WholeRunDeadline);
    QVERIFY2(ended, "the program did not end after the run");
    QVERIFY2(framesWithBothOpen >= 100,
             qPrintable(QStringLiteral("only %1 frames after the close").arg(framesWithBothOpen)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::closingThePanelHidesItAndTheRunGoesOn() {
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    screen_.RequestClose(panel_.Id);
    QVERIFY(screen_.WaitUntil(
        [this] {
            const std::optional<TopLevelWindow> panel = screen_.Window(panel_.Id);
            return !panel || !panel->Mapped;
        },
        ReactionDeadline));
    QVERIFY(vexlar_.IsRunning());

    // The run ends as usual and leaves its picture; the program goes on with the view alone.
    const Picture axesAndCube = ShownPart(ExpectedAxesAndStartCube());
    Picture lastSeen;
    QVERIFY2(screen_.WaitUntil(
                 [&] {
                     lastSeen = ViewShows();
                     return lastSeen == axesAndCube || !vexlar_.IsRunning();
                 },
                 WholeRunDeadline),
             qPrintable(DescribeDifference(lastSeen, axesAndCube)));
    QVERIFY2(vexlar_.IsRunning(), qPrintable(vexlar_.Said()));
    const std::optional<TopLevelWindow> view = screen_.Window(view_.Id);
    QVERIFY(view && view->Mapped);
    QVERIFY(!OtherMappedWindow());

    screen_.RequestClose(view_.Id);
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::twentyFastClicksOnStart() {
    // Every click after the first lands in a run's wait and starts a run nested in it.
    QVERIFY(input_->ClickRepeatedly(OnPanel(StartButton), 20, 10));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    // Let the innermost run draw a few frames before leaving.
    Picture previous = ViewShows();
    int changes = 0;
    QVERIFY(screen_.WaitUntil(
        [&] {
            Picture now = ViewShows();
            if (!(now == previous)) {
                ++changes;
                previous = std::move(now);
            }
            return changes >= 5 || !vexlar_.IsRunning();
        },
        ReactionDeadline));
    QVERIFY2(vexlar_.IsRunning(), qPrintable(vexlar_.Said()));
    QVERIFY(!OtherMappedWindow());

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(AtOnceDeadline), qPrintable(vexlar_.Said()));
}

int EndToEndTest::PausedPicture() const {
    const std::optional<TopLevelWindow> view = screen_.Window(view_.Id);
    static const QRegularExpression paused(QStringLiteral("^Vexlar – paused at picture (\\d+) of 334 \\("));
    const QRegularExpressionMatch match = paused.match(view ? view->Title : QString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int EndToEndTest::MenuHeight() {
    std::optional<TopLevelWindow> menu;
    if (!input_->Key(QStringLiteral("Menu")) ||
        !screen_.WaitUntil([&] { return (menu = OtherMappedWindow()).has_value(); }, ReactionDeadline))
        return 0;
    // The menu takes the Escape: the run under it goes on as it was.
    if (!input_->Key(QStringLiteral("Escape")) ||
        !screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline))
        return 0;
    return menu->Geometry.height();
}

void EndToEndTest::keysPauseStepResumeAndStopARun() {
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));

    // Ctrl+P in the panel, where "Start" has the focus, pauses the run.
    QVERIFY(input_->Key(QStringLiteral("ctrl+p")));
    int paused = 0;
    QVERIFY(screen_.WaitUntil([&] { return (paused = PausedPicture()) > 0; }, ReactionDeadline));
    // The view takes the keys once clicked; the run stays where it was.
    QVERIFY(input_->Click(OnView(QPoint(250, 250))));
    QVERIFY(screen_.WaitUntil([this] { return screen_.FocusWindow() == view_.Id; }, ReactionDeadline));
    QCOMPARE(PausedPicture(), paused);

    // "." and Right each show the next picture, and the run stays paused.
    QVERIFY(input_->Key(QStringLiteral("period")));
    QVERIFY(screen_.WaitUntil([&] { return PausedPicture() == paused + 1; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Right")));
    QVERIFY(screen_.WaitUntil([&] { return PausedPicture() == paused + 2; }, ReactionDeadline));

    // The Pause key resumes: the caption is the plain one and the pictures move again.
    const Picture stepped = ViewShows();
    QVERIFY(input_->Key(QStringLiteral("Pause")));
    QVERIFY(
        screen_.WaitUntil([&] { return screen_.Window(view_.Id)->Title == ViewTitle; }, ReactionDeadline));
    QVERIFY(screen_.WaitUntil([&] { return !(ViewShows() == stepped); }, ReactionDeadline));

    // Paused again from the view, the menu holds the run's controls; Escape stops the run, and
    // the picture stays as it was.
    QVERIFY(input_->Key(QStringLiteral("ctrl+p")));
    QVERIFY(screen_.WaitUntil([&] { return PausedPicture() > paused + 2; }, ReactionDeadline));
    // The pause's picture, once the screen has it: two grabs in a row agree.
    Picture held = ViewShows();
    QVERIFY(screen_.WaitUntil(
        [&] {
            Picture now = ViewShows();
            const bool settled = now == held;
            held = std::move(now);
            return settled;
        },
        ReactionDeadline));
    const int menuDuringRun = MenuHeight();
    QVERIFY(menuDuringRun > 0);
    QVERIFY(PausedPicture() > 0);
    QVERIFY(input_->Key(QStringLiteral("Escape")));
    QVERIFY(
        screen_.WaitUntil([&] { return screen_.Window(view_.Id)->Title == ViewTitle; }, ReactionDeadline));
    QVERIFY(ViewShows() == held);
    const int menuAfterStop = MenuHeight();
    QVERIFY2(menuAfterStop > 0 && menuAfterStop < menuDuringRun,
             qPrintable(QStringLiteral("menu %1 pixels high during the run, %2 after it")
                            .arg(menuDuringRun)
                            .arg(menuAfterStop)));
    // The menu stood over the picture; once repainted it is the one the pause held.
    QVERIFY(screen_.WaitUntil([&] { return ViewShows() == held; }, ReactionDeadline));
    QVERIFY(!OtherMappedWindow());

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void EndToEndTest::aBadSceneFileOpensTheWindowsWithItsReport() {
    // As a file manager opens it: the file alone on the command line.
    BadSceneFile scene;
    QVERIFY(scene.Write());
    const QString& path = scene.Path();
    DesktopSetup setup;
    setup.Arguments = QStringList{path};
    QString error;
    QVERIFY2(StartDesktop(&error, setup), qPrintable(error));
    QVERIFY2(WaitForBothWindows(), qPrintable(vexlar_.Said()));

    std::optional<TopLevelWindow> report;
    QVERIFY2(screen_.WaitUntil([&] { return (report = OtherMappedWindow()).has_value(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QCOMPARE(report->Title, ReportTitle);
    QCOMPARE(screen_.TransientFor(report->Id), panel_.Id);
    // Standard error says the same, in one line that names the file and the line.
    const QString said = vexlar_.ErrorOutput(ReactionDeadline);
    QVERIFY2(said.startsWith(QStringLiteral("vexlar: %1:2: ").arg(path)) && said.contains(QLatin1Char('\n')),
             qPrintable(said));

    // After OK the panel holds the initial scene, and a run starts from it.
    QVERIFY(screen_.WaitUntil([&] { return screen_.FocusWindow() == report->Id; }, ReactionDeadline));
    QVERIFY(input_->Key(QStringLiteral("Return")));
    QVERIFY(screen_.WaitUntil([&] { return !OtherMappedWindow(); }, ReactionDeadline));
    QVERIFY(input_->Click(OnPanel(StartButton)));
    QVERIFY2(
        screen_.WaitUntil([this] { return ViewShowsSomething() || OtherMappedWindow(); }, ReactionDeadline),
        qPrintable(vexlar_.Said()));
    QVERIFY(!OtherMappedWindow());

    QVERIFY(input_->Click(OnPanel(ExitButton)));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

QTEST_GUILESS_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
