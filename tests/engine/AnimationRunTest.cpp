// A run taken in steps, Begin then Next until it is over, against the same run taken whole:
// the same pictures at the same waits, the same stage at each, and after a fault the same
// picture, boxes, stage and explanation.

#include "AnimationRun.h"
#include "EngineTestSupport.h"
#include "RunFaultCause.h"
#include "RunTestSupport.h"

#include <QTest>

#include <string>

namespace {

// What a run showed: the picture at each wait and at its end, with the stage it stood at.
struct Shown {
    std::vector<std::size_t> Pictures;
    std::vector<RunStage> Stages;

    void Add(const ViewEngine& view, const AnimationRun& run) {
        Pictures.push_back(PictureFingerprint(view));
        Stages.push_back(run.Stage());
    }
};

// Where a run stopped: what it showed and what it left.
struct Left {
    Shown Before;
    std::vector<uint8_t> Picture;
    QString Box;
    QString NewBox;
    RunStage Stage;
    std::string Report; // the fault's text and its explanation, empty when the run ended
};

// One run from a scene on an engine and boxes of its own, driven by `drive`.
template <typename Drive> Left RunScene(const FieldTexts& changes, Drive drive) {
    ViewEngine view;
    MakeViewWindowEngine(view);
    TBox box;
    TBox newBox;
    SceneHost host(changes);
    AnimationRun run(view, box, newBox, host);
    Left left;
    try {
        drive(run, host, [&] { left.Before.Add(view, run); });
    } catch (const FloatFault& fault) {
        left.Report = RunFaultCause::Of(fault.Kind(), run).Message(fault.what());
    }
    left.Picture = PictureBytes(view);
    left.Box = Exact(box);
    left.NewBox = Exact(newBox);
    left.Stage = run.Stage();
    return left;
}

// The whole run, as the view window and the export take it.
Left Whole(const FieldTexts& changes) {
    return RunScene(changes, [](AnimationRun& run, SceneHost& host, const auto& show) {
        host.Wait = show;
        run.Run();
        show();
    });
}

// The same run in steps, as a caller that cannot block between frames takes it; the steps
// themselves never wait.
Left Stepped(const FieldTexts& changes, int* waitsAsked = nullptr) {
    return RunScene(changes, [waitsAsked](AnimationRun& run, SceneHost& host, const auto& show) {
        host.Wait = [waitsAsked] {
            if (waitsAsked != nullptr)
                ++*waitsAsked;
        };
        run.Begin();
        QVERIFY(run.Waiting());
        show();
        while (run.Next()) {
            QVERIFY(run.Waiting());
            show();
        }
        QVERIFY(!run.Waiting());
        show();
    });
}

} // namespace

class AnimationRunTest : public QObject {
    Q_OBJECT

private slots:
    void stepsShowWhatTheWholeRunShows_data() {
        QTest::addColumn<FieldTexts>("changes");
        QTest::newRow("initial scene") << FieldTexts{};
        QTest::newRow("flipped window") << FieldTexts{{XFrom, "20"}, {XTo, "-20"}};
        QTest::newRow("slanted i' j' k'")
            << FieldTexts{{FirstProjectionField, "-0.3"},     {FirstProjectionField + 1, "0.7"},
                          {FirstProjectionField + 2, "0.9"},  {FirstProjectionField + 3, "0.2"},
                          {FirstProjectionField + 4, "0.15"}, {FirstProjectionField + 5, "1.1"}};
    }
    void stepsShowWhatTheWholeRunShows() {
        QFETCH(FieldTexts, changes);
        const Left whole = Whole(changes);
        int waitsAsked = 0;
        const Left stepped = Stepped(changes, &waitsAsked);

        QCOMPARE(whole.Report, std::string());
        QCOMPARE(stepped.Report, std::string());
        QCOMPARE(whole.Before.Pictures.size(), std::size_t{AnimationRun::Pictures});
        QCOMPARE(FirstDifferingEntry(stepped.Before.Pictures, whole.Before.Pictures), qsizetype{-1});
        QCOMPARE(FirstDifferingEntry(stepped.Before.Stages, whole.Before.Stages), qsizetype{-1});
        QVERIFY(stepped.Picture == whole.Picture);
        QCOMPARE(stepped.Box, whole.Box);
        QCOMPARE(stepped.NewBox, whole.NewBox);
        QCOMPARE(waitsAsked, 0);
        // Each wait stands in its frame, before the frame erases; the end is the run's last step.
        for (int frame = 1; frame <= AnimationRun::Frames; ++frame) {
            const RunStage& stage = whole.Before.Stages[static_cast<std::size_t>(frame - 1)];
            QCOMPARE(stage.Now, RunStage::Frame);
            QCOMPARE(stage.Part, RunStage::Move);
            QCOMPARE(stage.FrameOfRun, frame);
        }
        QCOMPARE(whole.Stage.Now, RunStage::Done);
    }

    // A fault ends the stepped run where it ends the whole one, at whichever step it comes.
    void aFaultLeavesWhatTheWholeRunLeaves_data() {
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("part"); // during a frame
        QTest::newRow("window with no height")
            << FieldTexts{{YFrom, "3"}, {YTo, "3"}} << int{RunStage::Window} << int{RunStage::Move};
        QTest::newRow("axis out of reach")
            << FieldTexts{{FirstProjectionField, "1e10"}} << int{RunStage::Axes} << int{RunStage::Move};
        QTest::newRow("start box out of reach")
            << FieldTexts{{0, "1e10"}} << int{RunStage::StartBox} << int{RunStage::Move};
        QTest::newRow("the shift takes the box out")
            << FieldTexts{{1, "171798668"}} << int{RunStage::Frame} << int{RunStage::Draw};
    }
    void aFaultLeavesWhatTheWholeRunLeaves() {
        QFETCH(FieldTexts, changes);
        QFETCH(int, step);
        QFETCH(int, part);
        const Left whole = Whole(changes);
        const Left stepped = Stepped(changes);

        QVERIFY(!whole.Report.empty());
        QCOMPARE(int{whole.Stage.Now}, step);
        if (step == RunStage::Frame)
            QCOMPARE(int{whole.Stage.Part}, part);
        QCOMPARE(stepped.Report, whole.Report);
        QVERIFY(stepped.Stage == whole.Stage);
        QVERIFY(stepped.Picture == whole.Picture);
        QCOMPARE(stepped.Box, whole.Box);
        QCOMPARE(stepped.NewBox, whole.NewBox);
        QCOMPARE(FirstDifferingEntry(stepped.Before.Pictures, whole.Before.Pictures), qsizetype{-1});
    }
};

QTEST_GUILESS_MAIN(AnimationRunTest)
#include "AnimationRunTest.moc"
