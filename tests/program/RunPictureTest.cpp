// Putting a paused run at another picture: back a frame, the first and the last picture, any
// picture between, and resuming from there, each compared with a run that never paused.

#include "RunControls.h"

#include "RunStack.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <QTest>

#include <algorithm>

namespace {

SceneNumbers InitialNumbers() {
    SceneNumbers numbers;
    [[maybe_unused]] const auto failure = ReadSceneNumbers(Scene::Initial(), numbers);
    Q_ASSERT(!failure);
    return numbers;
}

// A host that reads whatever the scene holds at the moment, as the desktop's panel does.
class LiveHost : public RunHost {
public:
    explicit LiveHost(const SceneNumbers& scene) : scene_(scene) {}
    void Setting(ViewEngine& view) override { scene_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = scene_.Box(); }
    void WaitForTick() override {}

private:
    const SceneNumbers& scene_;
};

// One run on an engine, with the controls told as a face tells them.
struct Run {
    explicit Run(const SceneNumbers& scene) : host(scene), run(view, box, newBox, host) {
        view.SetImageSize(500, 500);
        view.FillImage(255, 255, 255);
        run.Begin();
        controls.Began(run);
        controls.Waiting();
    }
    // One tick: the next picture unless the controls hold it.
    void Tick() { Frame(true); }
    // A step asked for, taken at once as the faces take it.
    void Step() {
        controls.Step();
        while (controls.StepPending())
            Frame(false);
    }
    void Frame(bool ticked) {
        if (!controls.FrameMayGo(ticked))
            return;
        ++frames;
        if (run.Next())
            controls.Waiting();
        else
            controls.Ended();
    }
    bool SamePicture(const Run& other) const {
        const Raster& mine = view.Image();
        const Raster& theirs = other.view.Image();
        return mine.Width() == theirs.Width() && mine.Height() == theirs.Height() &&
               std::equal(mine.Bits(), mine.Bits() + mine.Height() * mine.BytesPerLine(), theirs.Bits());
    }

    ViewEngine view;
    TBox box;
    TBox newBox;
    LiveHost host;
    AnimationRun run;
    RunControls controls;
    int frames = 0; // the frames the controls let go
};

// A run of the same scene that never pauses, one picture at a time from its set-up.
struct Uninterrupted : Run {
    using Run::Run;
    int picture = 1;
    void To(int target) {
        while (picture < target) {
            run.Next();
            ++picture;
        }
    }
};

} // namespace

class RunPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Paused at picture 120, each way of moving lands where a run that never paused shows the
    // same picture, in the raster, the box and the words; resumed, every further picture up to
    // the kept one is that run's too. The scene is changed after the start: the run keeps its own.
    void eachMoveLandsOnTheUninterruptedPicture_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("picture");
        QTest::newRow("back") << "back" << 119;
        QTest::newRow("home") << "home" << 1;
        QTest::newRow("end") << "end" << 334;
        QTest::newRow("jump back") << "goto" << 57;
        QTest::newRow("jump forward") << "goto" << 250;
        QTest::newRow("jump to here") << "goto" << 120;
    }
    void eachMoveLandsOnTheUninterruptedPicture() {
        QFETCH(QString, move);
        QFETCH(int, picture);
        const SceneNumbers initial = InitialNumbers();
        SceneNumbers typed = initial;
        Run paused(typed);
        for (int tick = 1; tick < 120; ++tick)
            paused.Tick();
        QVERIFY(paused.controls.Pause());
        typed.Values[FirstProjectionField] = 0.5;
        typed.Values[0] = 3.0;
        QVERIFY(paused.controls.TakeAnnouncement().size() > 0);

        const bool moved = move == "back"   ? paused.controls.StepBack()
                           : move == "home" ? paused.controls.GoToFirst()
                           : move == "end"  ? paused.controls.GoToLast()
                                            : paused.controls.GoTo(picture);
        QVERIFY(moved);
        QVERIFY(paused.controls.IsPaused());

        Uninterrupted reference(initial);
        reference.To(picture);
        QCOMPARE(paused.controls.Place().Picture, picture);
        QVERIFY(paused.SamePicture(reference));
        QVERIFY(paused.box == reference.box);
        QVERIFY(paused.run.Stage() == reference.run.Stage());
        QCOMPARE(QString::fromStdString(paused.controls.Description()),
                 QStringLiteral("Paused at ") + QString::fromStdString(RunPlace::OfPicture(picture).Words()));
        QCOMPARE(QString::fromStdString(paused.controls.TakeAnnouncement()),
                 QStringLiteral("Paused at ") + QString::fromStdString(RunPlace::OfPicture(picture).Text()));

        QVERIFY(paused.controls.Resume());
        while (paused.controls.IsRunning()) {
            paused.Tick();
            reference.To(std::min(reference.picture + 1, AnimationRun::Pictures));
            if (!paused.SamePicture(reference))
                QFAIL(qPrintable(QStringLiteral("picture %1 differs").arg(reference.picture)));
        }
        QCOMPARE(reference.picture, AnimationRun::Pictures);
        // The kept picture, and the axes and start box of the scene the run read.
        QVERIFY(paused.box == reference.box);
    }

    // A picture the run never shows, since a fault ends it before, is not gone to: the replay
    // meets the fault, and the paused run stays where it was, picture, raster, box and stage.
    void aPicturePastAFaultLeavesTheRunWhereItWas() {
        Scene scene = Scene::Initial();
        scene.Texts[1] = "171798668"; // the shift takes the box out of reach part way
        SceneNumbers numbers;
        QVERIFY(!ReadSceneNumbers(scene, numbers));
        Uninterrupted reference(numbers);
        QVERIFY_THROWS_EXCEPTION(FloatFault, reference.To(AnimationRun::Pictures));
        const int lastShown = reference.picture;
        QVERIFY(lastShown > 3);

        Run paused(numbers);
        paused.Tick();
        QVERIFY(paused.controls.Pause());
        QCOMPARE(paused.controls.Place().Picture, 2);
        paused.controls.TakeAnnouncement();
        Run untouched(numbers);
        untouched.Tick();

        QVERIFY(!paused.controls.GoTo(lastShown + 1));
        QVERIFY(!paused.controls.GoToLast());
        QCOMPARE(QString::fromStdString(paused.controls.TakeAnnouncement()),
                 QStringLiteral("The run stops at a fault before picture %1").arg(RunControls::LastPicture));
        QVERIFY(paused.controls.IsPaused());
        QCOMPARE(paused.controls.Place().Picture, 2);
        QVERIFY(paused.SamePicture(untouched));
        QVERIFY(paused.box == untouched.box);
        QVERIFY(paused.run.Stage() == untouched.run.Stage());

        // The last picture before the fault is reached, as a run that never paused shows it.
        QVERIFY(paused.controls.GoTo(lastShown));
        Uninterrupted before(numbers);
        before.To(lastShown);
        QVERIFY(paused.SamePicture(before));
        QVERIFY(paused.box == before.box);
    }

    // The moves keep to the run's pictures and to a paused run on its own.
    void movesNeedASinglePausedRunAndAPictureOfIt() {
        const SceneNumbers initial = InitialNumbers();
        Run run(initial);
        QVERIFY(!run.controls.MayGoTo()); // playing
        QVERIFY(!run.controls.GoTo(5));
        QVERIFY(run.controls.Pause());
        QVERIFY(run.controls.RunMenu().CanGoTo);
        QVERIFY(!run.controls.StepBack()); // at picture 1 already
        for (const int outside : {0, -3, 335, 1000})
            QVERIFY(!run.controls.GoTo(outside));
        QCOMPARE(run.controls.Place().Picture, 1);
        QVERIFY(run.controls.GoTo(2));
        QVERIFY(run.controls.StepBack());
        QCOMPARE(run.controls.Place().Picture, 1);

        // Nested: a second run on its own engine stands in for the one started inside.
        Run nested(initial);
        run.controls.Began(nested.run);
        run.controls.Waiting();
        run.controls.Pause();
        const RunControls::Menu menu = run.controls.RunMenu();
        QVERIFY(!menu.CanGoTo);
        QCOMPARE(QString::fromStdString(menu.GoToNote),
                 QStringLiteral("Only a run on its own goes to another picture: 2 runs are under way"));
        QVERIFY(!run.controls.GoToLast());
        QCOMPARE(run.controls.Place().Picture, 1);
        run.controls.Stop();
        QVERIFY(!run.controls.MayGoTo()); // stopping
    }

    // "Go to picture…" takes the caption's numbers, 1 to 334, whole and as typed: nothing is cut
    // or clamped, and a text that names no picture gets a sentence that says what to type.
    void typedPicturesAreTakenWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("picture");
        QTest::newRow("first") << "1" << 1;
        QTest::newRow("last") << "334" << 334;
        QTest::newRow("between") << "57" << 57;
        QTest::newRow("blanks around") << " 120\t" << 120;
        QTest::newRow("leading zeros") << "0334" << 334;
    }
    void typedPicturesAreTakenWhole() {
        QFETCH(QString, typed);
        QFETCH(int, picture);
        const RunControls::PictureAnswer answer = RunControls::ReadPicture(typed.toStdString());
        QCOMPARE(QString::fromStdString(answer.Refusal), QString());
        QCOMPARE(answer.Picture, picture);
    }
    void typedTextsThatNameNoPictureAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const QString outside = QStringLiteral("The run has no picture «%1»: its pictures are 1 to 334.");
        const QString notNumber =
            QStringLiteral("«%1» is not a picture's number: type a whole number, 1 to 334.");
        QTest::newRow("zero") << "0" << outside.arg("0");
        QTest::newRow("past the last") << "335" << outside.arg("335");
        QTest::newRow("far past") << "3340" << outside.arg("3340");
        QTest::newRow("past an int") << "99999999999999999999" << outside.arg("99999999999999999999");
        QTest::newRow("zeros") << "000" << outside.arg("000");
        QTest::newRow("letters") << "abc" << notNumber.arg("abc");
        QTest::newRow("negative") << "-1" << notNumber.arg("-1");
        QTest::newRow("fraction") << "3.5" << notNumber.arg("3.5");
        QTest::newRow("two numbers") << "33 4" << notNumber.arg("33 4");
        QTest::newRow("nothing") << "" << QStringLiteral("Type the number of a picture, 1 to 334.");
        QTest::newRow("blanks") << "  " << QStringLiteral("Type the number of a picture, 1 to 334.");
    }
    void typedTextsThatNameNoPictureAreRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        const RunControls::PictureAnswer answer = RunControls::ReadPicture(typed.toStdString());
        QCOMPARE(QString::fromStdString(answer.Refusal), refusal);
        QCOMPARE(answer.Picture, 0);
    }

    // A paused run steps onto the picture it keeps and stays paused there, exactly as a run
    // that never paused ends; a step from there only says it is the last, the moves still go,
    // and a resume ends the run at the next tick without drawing, as a stop ends it at once.
    void theLastPictureStaysPaused_data() {
        QTest::addColumn<QString>("reach");
        QTest::addColumn<QString>("leave");
        for (const char* reach : {"step", "end", "goto"})
            for (const char* leave : {"resume", "stop"})
                QTest::addRow("%s, %s", reach, leave) << reach << leave;
    }
    void theLastPictureStaysPaused() {
        QFETCH(QString, reach);
        QFETCH(QString, leave);
        const SceneNumbers initial = InitialNumbers();
        Run paused(initial);
        for (int tick = 1; tick < AnimationRun::Frames; ++tick)
            paused.Tick();
        QVERIFY(paused.controls.Pause());
        QCOMPARE(paused.controls.Place().Picture, AnimationRun::Frames);
        paused.controls.TakeAnnouncement();
        if (reach == "step")
            paused.Step();
        else
            QVERIFY(reach == "end" ? paused.controls.GoToLast()
                                   : paused.controls.GoTo(AnimationRun::Pictures));

        Uninterrupted reference(initial);
        reference.To(AnimationRun::Pictures);
        QVERIFY(paused.controls.IsRunning());
        QVERIFY(paused.controls.IsPaused());
        QVERIFY(paused.controls.AtLastPicture());
        QCOMPARE(paused.controls.Place().Picture, AnimationRun::Pictures);
        QVERIFY(paused.SamePicture(reference));
        QVERIFY(paused.box == reference.box);
        QCOMPARE(QString::fromStdString(paused.controls.Caption()),
                 QStringLiteral("Vexlar – paused at picture 334 of 334 (the run's end)"));
        QCOMPARE(QString::fromStdString(paused.controls.Description()),
                 QStringLiteral("Paused at picture 334 of 334, the run's end"));
        QCOMPARE(QString::fromStdString(paused.controls.TakeAnnouncement()),
                 QStringLiteral("Paused at picture 334 of 334 (the run's end)"));
        QVERIFY(paused.controls.RunMenu().CanGoTo);

        // Ticks and a further step leave it where it is; the step says why.
        const int frames = paused.frames;
        paused.Tick();
        paused.Step();
        QCOMPARE(paused.frames, frames);
        QVERIFY(paused.controls.AtLastPicture());
        const QString last = QStringLiteral("This is the last picture, picture 334 of 334 (the run's end): "
                                            "Resume or Stop ends the run");
        QCOMPARE(QString::fromStdString(paused.controls.TakeAnnouncement()), last);
        QCOMPARE(QString::fromStdString(paused.controls.Description()), last);
        // Back a frame and forward again, as the moves and a step go anywhere in the run.
        QVERIFY(paused.controls.StepBack());
        QCOMPARE(paused.controls.Place().Picture, AnimationRun::Frames);
        QVERIFY(!paused.controls.AtLastPicture());
        paused.Step();
        QVERIFY(paused.controls.AtLastPicture());
        QVERIFY(paused.SamePicture(reference));

        if (leave == "resume") {
            QVERIFY(paused.controls.Resume());
            paused.Tick();
        } else {
            QVERIFY(paused.controls.Stop());
            paused.controls.Abandoned();
        }
        QVERIFY(!paused.controls.IsRunning());
        QVERIFY(paused.SamePicture(reference));
        QVERIFY(paused.box == reference.box);
        if (leave == "resume")
            QCOMPARE(QString::fromStdString(paused.controls.Description()),
                     QStringLiteral("Run ended: axes and the start box"));
    }

    // A run that plays through is never held: it ends at its final erase, after its last frame.
    void aPlayingRunEndsAtItsLastFrame() {
        const SceneNumbers initial = InitialNumbers();
        Run playing(initial);
        // Paused, stepped and resumed on the way: a step must not leave a hold behind.
        for (int tick = 1; tick < AnimationRun::Frames - 1; ++tick)
            playing.Tick();
        QVERIFY(playing.controls.Pause());
        playing.Step();
        QCOMPARE(playing.controls.Place().Picture, AnimationRun::Frames);
        QVERIFY(playing.controls.Resume());
        playing.Tick();
        QVERIFY(!playing.controls.IsRunning());
        QCOMPARE(playing.frames, AnimationRun::Frames);
        QCOMPARE(playing.run.Stage().Now, RunStage::Done);
    }
};

QTEST_APPLESS_MAIN(RunPictureTest)
#include "RunPictureTest.moc"
