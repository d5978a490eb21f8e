// The run's pictures named as the export numbers them: the places of the phase boundaries, and
// every wait of a real run naming the picture that the export writes at that wait.

#include "RunPlace.h"
#include "AnimationRun.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <QTest>

namespace {

// The panel's initial scene: the cube of edge 5 at the origin, i' = (-0.4, -0.4), j' = (1, 0),
// k' = (0, 1), the window from -20 to 20 both ways.
SceneNumbers InitialNumbers() {
    // Only Values is filled in here; the projection kind, the eye and the normal stay as
    // SceneNumbers default-constructs them.
    SceneNumbers numbers;
    // The order is fixed by position: eight corners as x, y, z (A at 0, 0, 0, then B at 5, 0, 0),
    // then two numbers each for i', j' and k', then the window's x from, x to, y from, y to. That
    // is 24 + 6 + 4 = 34 values, so one left out shifts all that follow it.
    numbers.Values = {0, 0, 0, 5, 0, 0, 5, 5,    0,    0, 5, 0, 0, 0,   5,  5,   0,
                      5, 5, 5, 5, 0, 5, 5, -0.4, -0.4, 1, 0, 0, 1, -20, 20, -20, 20};
    return numbers;
}

} // namespace

// Each test here is paired with a _data function where it has a table; Qt Test fills the table
// first and then calls the test once per row. The expected strings spell out the totals 334, 33
// and 100, so a change in the run's length has to be carried into them by hand.
class RunPlaceTest : public QObject {
    Q_OBJECT

private slots:
    // Picture 1 precedes the first frame, so frame n of the run shows picture n + 1. The shift
    // takes pictures 2 to 34, the turn about x 35 to 134, about y 135 to 234, and about z the
    // rest.
    void picturesAreNamedByTheFrameTheyShow_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        QTest::newRow("set-up") << 1 << "picture 1 of 334 (the axes alone)"
                                << "Axes alone";
        QTest::newRow("first shift") << 2 << "picture 2 of 334 (shifting, step 1 of 33)"
                                     << "Box at picture 2 of 334, shifting, step 1 of 33";
        QTest::newRow("last shift") << 34 << "picture 34 of 334 (shifting, step 33 of 33)"
                                    << "Box at picture 34 of 334, shifting, step 33 of 33";
        QTest::newRow("first turn") << 35 << "picture 35 of 334 (turning about x, step 1 of 100)"
                                    << "Box at picture 35 of 334, turning about the x axis, step 1 of 100";
        // 120 - 1 for the axes - 33 shifts leaves step 86 of the turn about x.
        QTest::newRow("mid turn about x")
            << 120 << "picture 120 of 334 (turning about x, step 86 of 100)"
            << "Box at picture 120 of 334, turning about the x axis, step 86 of 100";
        QTest::newRow("turn about y begins")
            << 135 << "picture 135 of 334 (turning about y, step 1 of 100)"
            << "Box at picture 135 of 334, turning about the y axis, step 1 of 100";
        QTest::newRow("last frame") << 334 - 1 << "picture 333 of 334 (turning about z, step 99 of 100)"
                                    << "Box at picture 333 of 334, turning about the z axis, step 99 of 100";
        // By the count this would be step 100 of the turn about z, but the last picture is named
        // as the run's end instead.
        QTest::newRow("kept") << 334 << "picture 334 of 334 (the run's end)"
                              << "Run ended: axes and the start box";
    }
    void picturesAreNamedByTheFrameTheyShow() {
        QFETCH(int, picture);
        QFETCH(QString, text);
        QFETCH(QString, description);
        const RunPlace place = RunPlace::OfPicture(picture);
        QCOMPARE(QString::fromStdString(place.Text()), text);
        QCOMPARE(QString::fromStdString(place.Description()), description);
    }

    // The printed pictures' captions: the phases' edges, where one phase is done and the next
    // begins, and the steps between.
    void captions_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("caption");
        QTest::newRow("set-up") << 1 << "Picture 1 of 334: the axes alone, before the shift";
        QTest::newRow("first shift") << 2 << "Picture 2 of 334: the shift, step 1 of 33";
        // Text() calls this same picture step 33 of 33; the caption names the boundary instead, as
        // it does at 134 (1 + 33 + 100) and 234.
        QTest::newRow("last shift") << 34 << "Picture 34 of 334: the shift done, the turn about x begins";
        QTest::newRow("mid turn about x") << 120 << "Picture 120 of 334: the turn about x, step 86 of 100";
        QTest::newRow("turn about x done")
            << 134 << "Picture 134 of 334: the turn about x done, the turn about y begins";
        QTest::newRow("turn about y done")
            << 234 << "Picture 234 of 334: the turn about y done, the turn about z begins";
        QTest::newRow("last frame") << 333 << "Picture 333 of 334: the turn about z, step 99 of 100";
        QTest::newRow("kept") << 334 << "Picture 334 of 334: the run's end, the axes and the start box";
    }
    void captions() {
        QFETCH(int, picture);
        QFETCH(QString, caption);
        QCOMPARE(QString::fromStdString(RunPlace::OfPicture(picture).Caption()), caption);
    }

    // Where a fault stops a run, said of the picture it leaves: whole up to a frame's erase,
    // half drawn after it.
    void aFaultNamesThePictureItLeaves_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("frameInPhase");
        QTest::addColumn<int>("frameOfRun");
        QTest::addColumn<QString>("description");
        QTest::newRow("reading the scene") << int(RunStage::Setting) << 0 << 0 << 0 << 0
                                           << "Run stopped by a fault before it cleared the picture";
        QTest::newRow("setting the window") << int(RunStage::Window) << 0 << 0 << 0 << 0
                                            << "Run stopped by a fault before it drew: empty picture";
        QTest::newRow("drawing the axes")
            << int(RunStage::Axes) << 0 << 0 << 0 << 0
            << "Run stopped by a fault while drawing picture 1 of 334, the axes and the start box";
        // A fault in Move comes before the frame's erase, so the picture of the wait before it is
        // still whole: frame 1 leaves picture 1.
        QTest::newRow("moving the first box") << int(RunStage::Frame) << int(RunStage::Move) << 1 << 1 << 1
                                              << "Run stopped by a fault at picture 1 of 334, axes alone";
        // Frame 119 is 33 + 86. It would have drawn picture 120, so the description falls back to
        // picture 119 and to step 85.
        QTest::newRow("moving mid turn")
            << int(RunStage::Frame) << int(RunStage::Move) << 2 << 86 << 119
            << "Run stopped by a fault at picture 119 of 334, turning about the x axis, step 85 of 100";
        // Once erasing has begun the frame's own picture is the one named: frame 33 + 100 + 2 =
        // 135 gives picture 136, step 2.
        QTest::newRow("erasing mid turn") << int(RunStage::Frame) << int(RunStage::Erase) << 3 << 2 << 135
                                          << "Run stopped by a fault while drawing picture 136 of 334, "
                                             "turning about the y axis, step 2 of 100";
        QTest::newRow("drawing the last frame")
            << int(RunStage::Frame) << int(RunStage::Draw) << 4 << 100 << 333
            << "Run stopped by a fault while drawing picture 334 of 334, turning about the z axis, step 100 "
               "of "
               "100";
        // Phase and frame numbers equal those of the row above; the stage's step alone tells the
        // closing erase from the last frame's drawing.
        QTest::newRow("final erase")
            << int(RunStage::FinalErase) << 0 << 4 << 100 << 333
            << "Run stopped by a fault while drawing picture 334 of 334, the run's last";
    }
    void aFaultNamesThePictureItLeaves() {
        QFETCH(int, step);
        QFETCH(int, part);
        QFETCH(int, phase);
        QFETCH(int, frameInPhase);
        QFETCH(int, frameOfRun);
        QFETCH(QString, description);
        RunStage stage;
        // The table carries both enums as plain ints, so they are cast back here; rows outside a
        // frame pass 0 as their part.
        stage.Now = static_cast<RunStage::Step>(step);
        stage.Part = static_cast<RunStage::FramePart>(part);
        stage.Phase = phase;
        stage.FrameInPhase = frameInPhase;
        stage.FrameOfRun = frameOfRun;
        QCOMPARE(QString::fromStdString(RunPlace::FaultDescription(stage)), description);
    }

    // The export writes picture N at the run's N-th wait; each wait names that picture.
    void eachWaitOfARunNamesThePictureOnTheScreen() {
        // Stands in for the window: it supplies the scene, returns from each wait at once, and
        // checks the stage the run reports at that moment.
        class CountingHost : public RunHost {
        public:
            // The host must exist before the run that takes it, so it holds a reference to the
            // caller's pointer and sees the run once that pointer is set.
            explicit CountingHost(const AnimationRun*& run) : run_(run) {}
            void Setting(ViewEngine& view) override { numbers_.StoreSetting(view); }
            void ReadBox(TBox& box) override { box = numbers_.Box(); }
            void WaitForTick() override {
                // Counted before the comparison because pictures are numbered from 1. Mismatches
                // are tallied, since a failing QCOMPARE would return from this function only and
                // let the run go on.
                ++waits;
                if (RunPlace::Waiting(run_->Stage()).Picture != waits)
                    ++misnamed;
            }
            int waits = 0;
            int misnamed = 0;

        private:
            const AnimationRun*& run_;
            SceneNumbers numbers_ = InitialNumbers();
        };
        const AnimationRun* current = nullptr;
        CountingHost host(current);
        ViewEngine view;
        view.SetImageSize(500, 500);
        TBox box, newBox;
        AnimationRun run(view, box, newBox, host);
        // Has to come before Run(), as the first wait dereferences this pointer.
        current = &run;
        run.Run();
        // There is one wait per frame. This check also keeps the next one from passing merely
        // because no wait took place.
        QCOMPARE(host.waits, AnimationRun::Frames);
        QCOMPARE(host.misnamed, 0);
        // The last picture has no wait of its own, so it is checked through AfterRun().
        QCOMPARE(RunPlace::AfterRun().Picture, AnimationRun::Pictures);
    }
};

// This main creates no application object, so tests added here cannot rely on an event loop. The
// moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(RunPlaceTest)
#include "RunPlaceTest.moc"
