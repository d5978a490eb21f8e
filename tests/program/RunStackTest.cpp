// Nested runs on a stack, driven a tick at a time, against the same runs nested as the view
// window nests them, each inside a wait of the run below: the same pictures at every wait, the
// same last picture byte for byte, the same box and next box, the same faults.

#include "RunStack.h"
#include "EngineTestSupport.h"
#include "RunTestSupport.h"

#include <QTest>

#include <algorithm>
#include <list>
#include <stdexcept>
#include <string>

namespace {

// At the wait of frame `Frame` of the run `Depth` deep (the first run is 1 deep), a run of the
// initial scene with `Changes` starts.
struct NestedStart {
    int Depth = 1;
    int Frame = 1;
    FieldTexts Changes;
};
using NestedStarts = QList<NestedStart>;

const NestedStart* StartAt(const NestedStarts& starts, int depth, int frame) {
    const auto found = std::find_if(starts.begin(), starts.end(), [&](const NestedStart& start) {
        return start.Depth == depth && start.Frame == frame;
    });
    return found == starts.end() ? nullptr : &*found;
}

// What the runs showed and left. A picture is shown at each wait and whenever a run ends or
// stops at a fault, as the view window repaints then.
struct Outcome {
    std::vector<std::size_t> Pictures;
    std::vector<uint8_t> LastPicture;
    QString Box;
    QString NewBox;
    std::vector<std::string> Faults; // each fault's report and where it stopped its run
    int Deepest = 0;
    int WaitsAsked = 0; // of the hosts: a run on the stack never waits itself

    void Finish(const ViewEngine& view, const TBox& box, const TBox& newBox) {
        LastPicture = PictureBytes(view);
        Box = Exact(box);
        NewBox = Exact(newBox);
    }
};

std::string FaultEntry(const std::string& report, const RunStage& stage) {
    return report + " @" + std::to_string(stage.Now) + "/" + std::to_string(stage.Part) + "/" +
           std::to_string(stage.FrameOfRun);
}

// The view window's way: a Start in a wait runs the nested run to its end inside that wait,
// and a fault ends only the run it arose in.
Outcome Blocking(const NestedStarts& starts) {
    ViewEngine view;
    MakeViewWindowEngine(view);
    TBox box;
    TBox newBox;
    Outcome outcome;
    std::function<void(int, const FieldTexts&)> runAt = [&](int depth, const FieldTexts& changes) {
        outcome.Deepest = std::max(outcome.Deepest, depth);
        SceneHost host(changes);
        AnimationRun run(view, box, newBox, host);
        host.Wait = [&] {
            outcome.Pictures.push_back(PictureFingerprint(view));
            if (const NestedStart* start = StartAt(starts, depth, run.Stage().FrameOfRun))
                runAt(depth + 1, start->Changes);
        };
        try {
            run.Run();
        } catch (const FloatFault& fault) {
            outcome.Faults.push_back(
                FaultEntry(RunFaultCause::Of(fault.Kind(), run).Message(fault.what()), run.Stage()));
        }
        outcome.Pictures.push_back(PictureFingerprint(view));
    };
    runAt(1, {});
    outcome.Finish(view, box, newBox);
    return outcome;
}

// A caller that cannot block: a Start pushes the nested run, and the ticks go to the innermost.
Outcome Stacked(const NestedStarts& starts) {
    ViewEngine view;
    MakeViewWindowEngine(view);
    TBox box;
    TBox newBox;
    RunStack stack(view, box, newBox);
    std::list<SceneHost> hosts; // each outlives its run
    int waitsAsked = 0;
    const auto start = [&](const FieldTexts& changes) {
        hosts.emplace_back(changes).Wait = [&] { ++waitsAsked; };
        return stack.Start(hosts.back());
    };
    Outcome outcome;
    RunStack::Outcome step = start({});
    for (;;) {
        outcome.Deepest =
            std::max(outcome.Deepest, stack.Depth() + (step == RunStack::Outcome::Waiting ? 0 : 1));
        outcome.Pictures.push_back(PictureFingerprint(view));
        if (step == RunStack::Outcome::Faulted) {
            const RunStackFault& fault = stack.LastFault();
            outcome.Faults.push_back(FaultEntry(fault.Cause.Message(fault.Text), fault.Stage));
        }
        // Only a run that has just come to a wait may be interrupted there; one that resumes
        // after a nested run goes on at the next tick.
        if (step == RunStack::Outcome::Waiting) {
            const AnimationRun& innermost = stack.Innermost();
            if (const NestedStart* nested = StartAt(starts, stack.Depth(), innermost.Stage().FrameOfRun)) {
                step = start(nested->Changes);
                continue;
            }
        }
        if (stack.Depth() == 0)
            break;
        step = stack.Tick();
    }
    outcome.WaitsAsked = waitsAsked;
    outcome.Finish(view, box, newBox);
    return outcome;
}

} // namespace

Q_DECLARE_METATYPE(NestedStarts)

class RunStackTest : public QObject {
    Q_OBJECT

private slots:
    void nestedRunsEndAsInTheViewWindow_data() {
        QTest::addColumn<NestedStarts>("starts");
        QTest::addColumn<int>("deepest");
        QTest::addColumn<int>("faults");
        // As on the panel: a wider window typed in, and "Start" clicked while the box shifts.
        const FieldTexts wider{{XFrom, "-30"}, {XTo, "30"}};
        QTest::newRow("nested while shifting") << NestedStarts{{1, 10, wider}} << 2 << 0;
        QTest::newRow("nested at a phase's first frame") << NestedStarts{{1, 34, wider}} << 2 << 0;
        QTest::newRow("nested at the last wait") << NestedStarts{{1, AnimationRun::Frames, wider}} << 2 << 0;
        QTest::newRow("nested twice")
            << NestedStarts{{1, 10, wider}, {2, 150, {{YFrom, "-10"}, {YTo, "10"}}}} << 3 << 0;
        // The runs below a fault go on with the box it left out of reach, and fault in turn.
        QTest::newRow("nested run faults in a frame") << NestedStarts{{1, 50, {{1, "171798668"}}}} << 2 << 2;
        QTest::newRow("nested run faults in its set-up")
            << NestedStarts{{1, 50, {{YFrom, "3"}, {YTo, "3"}}}} << 2 << 1;
        QTest::newRow("faulting run nested in a nested one")
            << NestedStarts{{1, 5, wider}, {2, 100, {{0, "1e10"}}}} << 3 << 3;
    }
    void nestedRunsEndAsInTheViewWindow() {
        QFETCH(NestedStarts, starts);
        QFETCH(int, deepest);
        QFETCH(int, faults);
        const Outcome blocking = Blocking(starts);
        const Outcome stacked = Stacked(starts);

        QCOMPARE(blocking.Deepest, deepest);
        QCOMPARE(stacked.Deepest, deepest);
        QCOMPARE(stacked.WaitsAsked, 0);
        QCOMPARE(stacked.Faults.size(), std::size_t(faults));
        QCOMPARE(stacked.Faults, blocking.Faults);
        QCOMPARE(stacked.Pictures.size(), blocking.Pictures.size());
        QCOMPARE(FirstDifferingEntry(stacked.Pictures, blocking.Pictures), qsizetype{-1});
        QVERIFY(stacked.LastPicture == blocking.LastPicture);
        QCOMPARE(stacked.Box, blocking.Box);
        QCOMPARE(stacked.NewBox, blocking.NewBox);
    }

    // Past the bound a Start changes nothing, and the runs under way go on as before.
    void startsStopAtTheBound() {
        ViewEngine view;
        MakeViewWindowEngine(view);
        TBox box;
        TBox newBox;
        RunStack stack(view, box, newBox);
        SceneHost host;
        for (int run = 1; run <= RunStack::MaxDepth; ++run) {
            QCOMPARE(stack.Start(host), RunStack::Outcome::Waiting);
            QCOMPARE(stack.Tick(), RunStack::Outcome::Waiting);
        }
        const std::vector<uint8_t> picture = PictureBytes(view);
        const QString boxes = Exact(box) + Exact(newBox);
        const RunStage stage = stack.Innermost().Stage();
        QCOMPARE(stack.Start(host), RunStack::Outcome::Refused);
        QCOMPARE(stack.Depth(), RunStack::MaxDepth);
        QVERIFY(PictureBytes(view) == picture);
        QCOMPARE(Exact(box) + Exact(newBox), boxes);
        QVERIFY(stack.Innermost().Stage() == stage);
        QCOMPARE(stage.FrameOfRun, 2);
        stack.Abandon();
        QCOMPARE(stack.Depth(), 0);
        QCOMPARE(stack.Tick(), RunStack::Outcome::Idle);
        QVERIFY(PictureBytes(view) == picture);
    }

    // A host's own failure ends its run and reaches the caller; the run below still waits.
    void aHostFailureEndsOnlyItsRun() {
        class FailingHost : public SceneHost {
        public:
            void ReadBox(TBox&) override { throw std::runtime_error("no corners"); }
        };
        ViewEngine view;
        MakeViewWindowEngine(view);
        TBox box;
        TBox newBox;
        RunStack stack(view, box, newBox);
        SceneHost host;
        FailingHost failing;
        QCOMPARE(stack.Start(host), RunStack::Outcome::Waiting);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, stack.Start(failing));
        QCOMPARE(stack.Depth(), 1);
        QCOMPARE(stack.Innermost().Stage().FrameOfRun, 1);
        QCOMPARE(stack.Tick(), RunStack::Outcome::Waiting);
        QCOMPARE(stack.Innermost().Stage().FrameOfRun, 2);
    }
};

QTEST_GUILESS_MAIN(RunStackTest)
#include "RunStackTest.moc"
