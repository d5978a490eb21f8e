// The run controls over real runs on a stack, as the page drives them and the desktop's waits
// ask them: what pause, step, resume and stop let through, and the words each state gives the
// caption, the menu, the picture's description and a screen reader.

#include "RunControls.h"

#include "RunStack.h"
#include "SceneFile.h"
#include "SceneRunHost.h"
#include "ScreenPicture.h"
#include "ViewEngine.h"

#include <QTest>

#include <list>

namespace {

class InitialSceneHost : public SceneRunHost {
public:
    InitialSceneHost() : SceneRunHost(Numbers()) {}
    void WaitForTick() override {}

private:
    static SceneNumbers Numbers() {
        SceneNumbers numbers;
        [[maybe_unused]] const auto failure = ReadSceneNumbers(Scene::Initial(), numbers);
        Q_ASSERT(!failure);
        return numbers;
    }
};

// Runs of the initial scene on one engine, told to the controls as a face tells them.
class Runs {
public:
    Runs() : stack_(view_, box_, newBox_) {
        view_.SetImageSize(500, 500);
        view_.FillImage(255, 255, 255);
    }

    bool Start() {
        if (!Controls.MayStart())
            return false;
        hosts_.emplace_back();
        const RunStack::Outcome outcome = stack_.Start(hosts_.back());
        Q_ASSERT(outcome == RunStack::Outcome::Waiting);
        Controls.Began(stack_.Innermost());
        Controls.Waiting();
        return true;
    }
    // One expiry of the timer; false when the controls held the frame back.
    bool Tick(bool ticked = true) {
        if (!Controls.FrameMayGo(ticked))
            return false;
        After(stack_.Tick());
        return true;
    }
    void Ticks(int count) {
        for (int tick = 0; tick < count; ++tick)
            Tick();
    }
    // What a face does after a step asked for: the frame goes at once.
    void TakeSteps() {
        while (Controls.StepPending())
            Tick(false);
    }
    void Unwind() {
        while (stack_.Depth() > 0) {
            stack_.Abandon();
            while (Controls.IsRunning())
                Controls.Abandoned();
        }
        hosts_.clear();
    }
    int Picture() const { return Controls.Place().Picture; }

    RunControls Controls;

private:
    void After(RunStack::Outcome outcome) {
        switch (outcome) {
        case RunStack::Outcome::Waiting:
            Controls.Waiting();
            break;
        case RunStack::Outcome::Ended:
            hosts_.pop_back();
            Controls.Ended();
            break;
        default:
            QFAIL("the initial scene neither faults nor idles here");
        }
    }

    ViewEngine view_;
    TBox box_;
    TBox newBox_;
    RunStack stack_;
    std::list<InitialSceneHost> hosts_;
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

class RunControlsTest : public QObject {
    Q_OBJECT

private slots:
    // The full screen's status line: the picture the innermost run shows, and its pause; nothing
    // without a run.
    void fullScreenStatusSaysWhereTheRunStands() {
        Runs runs;
        QCOMPARE(Q(FullScreenStatus(runs.Controls)), QString());
        QVERIFY(runs.Start());
        runs.Ticks(199);
        QCOMPARE(Q(FullScreenStatus(runs.Controls)), QStringLiteral("Picture 200 of 334"));
        QVERIFY(runs.Controls.Pause());
        QCOMPARE(Q(FullScreenStatus(runs.Controls)), QStringLiteral("Picture 200 of 334 · paused"));
        runs.Unwind();
        QCOMPARE(Q(FullScreenStatus(runs.Controls)), QString());
    }

    // Paused at a picture, ticks pass it by; each step lets one frame through and stays paused;
    // a resume goes on at the next tick. The words name the picture as the export numbers it.
    void pauseHoldsAndStepsGoOneFrameEach() {
        Runs runs;
        QVERIFY(runs.Start());
        runs.Ticks(119);
        QCOMPARE(runs.Picture(), 120);
        QCOMPARE(Q(runs.Controls.PlaceLine()),
                 QStringLiteral("Running at picture 120 of 334 (turning about x, step 86 of 100)"));
        QCOMPARE(Q(runs.Controls.Caption()), QStringLiteral("Vexlar"));
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Box at picture 120 of 334, turning about the x axis, step 86 of 100"));
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()), QString());

        QVERIFY(runs.Controls.Pause());
        QVERIFY(!runs.Controls.Pause());
        QCOMPARE(Q(runs.Controls.Caption()),
                 QStringLiteral("Vexlar – paused at picture 120 of 334 (turning about x, step 86 of 100)"));
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Paused at picture 120 of 334, turning about the x axis, step 86 of 100"));
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()),
                 QStringLiteral("Paused at picture 120 of 334 (turning about x, step 86 of 100)"));
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()), QString()); // told once
        for (int tick = 0; tick < 50; ++tick)
            QVERIFY(!runs.Tick());
        QCOMPARE(runs.Picture(), 120);

        for (const int picture : {121, 122}) {
            QVERIFY(runs.Controls.Step());
            runs.TakeSteps();
            QCOMPARE(runs.Picture(), picture);
            QVERIFY(runs.Controls.IsPaused());
            QCOMPARE(Q(runs.Controls.TakeAnnouncement()),
                     QStringLiteral("Paused at ") + Q(RunPlace::OfPicture(picture).Text()));
        }
        QVERIFY(runs.Controls.Step());
        QVERIFY(runs.Controls.Step());
        runs.TakeSteps();
        QCOMPARE(runs.Picture(), 124);

        QVERIFY(runs.Controls.Resume());
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()),
                 QStringLiteral("Resumed at picture 124 of 334 (turning about x, step 90 of 100)"));
        QCOMPARE(Q(runs.Controls.Caption()), QStringLiteral("Vexlar"));
        QVERIFY(!runs.Tick(false)); // no tick, no frame
        runs.Ticks(334 - 124);
        QVERIFY(!runs.Controls.IsRunning());
        QCOMPARE(Q(runs.Controls.Description()), QStringLiteral("Run ended: axes and the start box"));
        QVERIFY(!runs.Controls.Step() && !runs.Controls.Pause() && !runs.Controls.Stop());
    }

    // The menu's line and items as the state goes: running, paused, stopping, no run.
    void menuFollowsTheState() {
        Runs runs;
        QVERIFY(!runs.Controls.RunMenu().Shown);
        QVERIFY(runs.Start());
        const auto items = [&] {
            const RunControls::Menu menu = runs.Controls.RunMenu();
            return QStringList{Q(menu.Line), Q(menu.Pause), QString::number(menu.CanPause),
                               QString::number(menu.CanStep), QString::number(menu.CanStop)};
        };
        QCOMPARE(items(),
                 (QStringList{"Running at picture 1 of 334 (the axes alone)", "Pause", "1", "0", "1"}));
        runs.Controls.Pause();
        QCOMPARE(items(),
                 (QStringList{"Paused at picture 1 of 334 (the axes alone)", "Resume", "1", "1", "1"}));
        runs.Controls.Stop();
        QCOMPARE(items().mid(2), (QStringList{"0", "0", "0"}));
        runs.Unwind();
        QVERIFY(!runs.Controls.RunMenu().Shown);
    }

    // A run started during a pause runs; when it ends, the paused run below is paused still,
    // and its words say that its picture is now the nested run's.
    void aNestedRunDrawsOverThePausedOne() {
        Runs runs;
        QVERIFY(runs.Start());
        runs.Ticks(12);
        runs.Controls.Pause();
        QVERIFY(runs.Start());
        QCOMPARE(runs.Controls.Depth(), 2);
        QVERIFY(!runs.Controls.IsPaused());
        QCOMPARE(Q(runs.Controls.Caption()), QStringLiteral("Vexlar"));
        runs.Ticks(333);
        QCOMPARE(runs.Controls.Depth(), 1);
        QVERIFY(runs.Controls.IsPaused());
        const QString drawnOver = QStringLiteral(", with the picture of a run started inside it");
        QCOMPARE(Q(runs.Controls.Caption()),
                 QStringLiteral("Vexlar – paused at picture 13 of 334 (shifting, step 12 of 33)") +
                     drawnOver);
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Paused at picture 13 of 334, shifting, step 12 of 33") + drawnOver);
        QCOMPARE(Q(runs.Controls.PlaceLine()),
                 QStringLiteral("Paused at picture 13 of 334 (shifting, step 12 of 33)") + drawnOver);
        // The run goes on over what the nested one left, to its end.
        runs.Controls.Resume();
        runs.Tick();
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Box at picture 14 of 334, shifting, step 13 of 33") + drawnOver);
    }

    // A move of the paused run draws its picture anew, as an uninterrupted run shows it: what
    // the nested run drew is gone, and so are the words that said so, on both faces alike.
    void aMoveRedrawsOverANestedRunsPicture_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("picture");
        QTest::newRow("step back") << "back" << 12;
        QTest::newRow("first") << "home" << 1;
        QTest::newRow("last") << "end" << 334;
        QTest::newRow("go to") << "goto" << 200;
        QTest::newRow("go to here") << "goto" << 13;
    }
    void aMoveRedrawsOverANestedRunsPicture() {
        QFETCH(QString, move);
        QFETCH(int, picture);
        Runs runs;
        QVERIFY(runs.Start());
        runs.Ticks(12);
        runs.Controls.Pause();
        QVERIFY(runs.Start());
        runs.Ticks(333);
        QCOMPARE(runs.Controls.Depth(), 1);
        QVERIFY(Q(runs.Controls.Caption())
                    .endsWith(QStringLiteral(", with the picture of a run started inside it")));
        const bool moved = move == "back"   ? runs.Controls.StepBack()
                           : move == "home" ? runs.Controls.GoToFirst()
                           : move == "end"  ? runs.Controls.GoToLast()
                                            : runs.Controls.GoTo(picture);
        QVERIFY(moved);
        const std::string place = RunPlace::OfPicture(picture).Text();
        QCOMPARE(Q(runs.Controls.Caption()), Q("Vexlar – paused at " + place));
        QCOMPARE(Q(runs.Controls.PlaceLine()), Q("Paused at " + place));
        QCOMPARE(Q(runs.Controls.Description()), Q("Paused at " + RunPlace::OfPicture(picture).Words()));
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()), Q("Paused at " + place));
        // Nor does the note come back as the run goes on from there.
        runs.Controls.Resume();
        if (runs.Tick() && runs.Controls.IsRunning())
            QVERIFY(!Q(runs.Controls.Description()).contains(QStringLiteral("started inside")));
    }

    // A stop says where the innermost run stopped, lets nothing start or step until every run
    // has unwound, and the next run starts afresh.
    void stopEndsEveryRun() {
        Runs runs;
        QVERIFY(runs.Start());
        runs.Ticks(59);
        QVERIFY(runs.Start());
        runs.Ticks(4);
        QVERIFY(runs.Controls.Stop());
        QVERIFY(!runs.Controls.Stop());
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Stopped at picture 5 of 334, shifting, step 4 of 33"));
        QCOMPARE(Q(runs.Controls.TakeAnnouncement()),
                 QStringLiteral("Stopped at picture 5 of 334 (shifting, step 4 of 33)"));
        QVERIFY(!runs.Controls.MayStart());
        QVERIFY(!runs.Controls.Pause());
        runs.Unwind();
        QVERIFY(!runs.Controls.Stopping());
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Stopped at picture 5 of 334, shifting, step 4 of 33"));
        QVERIFY(runs.Start());
        QCOMPARE(Q(runs.Controls.Description()), QStringLiteral("Axes alone"));
    }

    // Stopped while paused, the words say stopped, not paused, and the caption is plain again.
    void stopWhilePaused() {
        Runs runs;
        QVERIFY(runs.Start());
        runs.Ticks(59);
        runs.Controls.Pause();
        runs.Controls.Stop();
        QCOMPARE(Q(runs.Controls.Caption()), QStringLiteral("Vexlar"));
        QCOMPARE(Q(runs.Controls.Description()),
                 QStringLiteral("Stopped at picture 60 of 334, turning about the x axis, step 26 of 100"));
    }

    // The bound of nesting holds for every face: past it nothing starts.
    void nestingIsBounded() {
        Runs runs;
        for (int run = 1; run <= RunControls::MaxNesting; ++run)
            QVERIFY(runs.Start());
        QVERIFY(!runs.Start());
        QCOMPARE(runs.Controls.Depth(), RunControls::MaxNesting);
        QCOMPARE(RunStack::MaxDepth, RunControls::MaxNesting);
    }
};

QTEST_APPLESS_MAIN(RunControlsTest)
#include "RunControlsTest.moc"
