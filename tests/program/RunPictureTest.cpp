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
    void Tick() {
        if (!controls.FrameMayGo(true))
            return;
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
        QTest::newRow("end") << "end" << 333;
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
            reference.To(reference.picture + 1);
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
        for (const int outside : {0, -3, 334, 1000})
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
};

QTEST_APPLESS_MAIN(RunPictureTest)
#include "RunPictureTest.moc"
