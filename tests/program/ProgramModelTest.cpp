// The program object's pacing of nested runs: a run that ends at a tick hands that tick to the
// run below, whose wait ends at once, and a report held open over the runs keeps every tick from
// them until it closes, without losing the one that came.

#include "ProgramModel.h"
#include "RunTestSupport.h"

#include <QTest>

namespace {

Scene InitialWith(const FieldTexts& changes) {
    Scene scene = Scene::Initial();
    for (const auto& [field, text] : changes)
        scene.Texts.at(static_cast<std::size_t>(field)) = text.toStdString();
    return scene;
}

const FieldTexts Wider{{XFrom, "-30"}, {XTo, "30"}};

int TickTimes(ProgramModel& program, int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        program.Tick(50);
    return program.Depth();
}

} // namespace

class ProgramModelTest : public QObject {
    Q_OBJECT

private slots:
    void nestedRunLeavesItsTickToTheRunBelow_data() {
        QTest::addColumn<int>("ticksBefore"); // of the first run, before the second Start
        QTest::addColumn<bool>("pausedBelow");
        QTest::newRow("at the set-up's picture") << 0 << false;
        QTest::newRow("while the box shifts") << 10 << false;
        QTest::newRow("at the first turn") << 33 << false;
        QTest::newRow("at the last wait") << AnimationRun::Frames - 1 << false;
        QTest::newRow("below a pause") << 10 << true;
    }
    void nestedRunLeavesItsTickToTheRunBelow() {
        QFETCH(int, ticksBefore);
        QFETCH(bool, pausedBelow);
        ProgramModel program;
        program.Start(Scene::Initial());
        QCOMPARE(TickTimes(program, ticksBefore), 1);
        if (pausedBelow)
            program.TogglePause();
        QCOMPARE(program.Start(InitialWith(Wider)).What, ProgramModel::Step::Waiting);
        QCOMPARE(program.Depth(), 2);

        // The nested run's last tick ends it, and the first run's pending frame goes with it.
        const int framesLeft = AnimationRun::Frames - ticksBefore;
        const bool bothEnd = !pausedBelow && framesLeft == 1;
        QCOMPARE(TickTimes(program, AnimationRun::Frames), bothEnd ? 0 : 1);
        if (bothEnd)
            return;
        // The first run shows the picture after its next frame, or, paused, the one it stood at.
        QCOMPARE(program.Picture(), ticksBefore + (pausedBelow ? 1 : 2));
        if (pausedBelow) {
            program.TogglePause();
            QCOMPARE(program.Depth(), 1);
            QCOMPARE(program.Picture(), ticksBefore + 1);
            QCOMPARE(TickTimes(program, framesLeft), 0);
        } else {
            QCOMPARE(TickTimes(program, framesLeft - 2), 1);
            QCOMPARE(TickTimes(program, 1), 0);
        }
    }

    // The runs below a report stand still while it is open; the tick owed to them when it closes
    // is the one that came meanwhile, or the one whose frame faulted.
    void reportHoldsTheRunsBelow_data() {
        QTest::addColumn<FieldTexts>("nested");
        QTest::addColumn<bool>("faultsAtStart");
        QTest::addColumn<int>("ticksWhileHeld");
        QTest::addColumn<int>("picturesAfter"); // the first run's moves once the report closes
        const FieldTexts flat{{YFrom, "3"}, {YTo, "3"}};
        QTest::newRow("set-up fault, no tick while open") << flat << true << 0 << 0;
        QTest::newRow("set-up fault, ticks while open") << flat << true << 3 << 1;
        // The first run draws from the corners the nested one left out of reach, and faults too.
        const FieldTexts farOut{{1, "171798668"}};
        QTest::newRow("frame fault, no tick while open") << farOut << false << 0 << -1;
        QTest::newRow("frame fault, ticks while open") << farOut << false << 3 << -1;
    }
    void reportHoldsTheRunsBelow() {
        QFETCH(FieldTexts, nested);
        QFETCH(bool, faultsAtStart);
        QFETCH(int, ticksWhileHeld);
        QFETCH(int, picturesAfter);
        ProgramModel program;
        program.Start(Scene::Initial());
        TickTimes(program, 5);
        ProgramModel::Step step = program.Start(InitialWith(nested));
        for (int tick = 0; !faultsAtStart && step.What == ProgramModel::Step::Waiting && tick < 400; ++tick)
            step = program.Tick(50);
        QCOMPARE(step.What, ProgramModel::Step::Faulted);
        QVERIFY(!step.Message.empty());
        QCOMPARE(program.Depth(), 1);

        program.Hold();
        QVERIFY(program.Held());
        const int picture = program.Picture();
        const std::vector<uint8_t> shown = program.Rgba();
        for (int tick = 0; tick < ticksWhileHeld; ++tick)
            QCOMPARE(program.Tick(50).What, ProgramModel::Step::Idle);
        QCOMPARE(program.Picture(), picture);
        QVERIFY(program.Rgba() == shown);

        const ProgramModel::Step released = program.Release();
        QVERIFY(!program.Held());
        if (picturesAfter < 0) {
            QCOMPARE(released.What, ProgramModel::Step::Faulted);
            QCOMPARE(program.Depth(), 0);
        } else {
            QCOMPARE(released.What,
                     picturesAfter == 0 ? ProgramModel::Step::Idle : ProgramModel::Step::Waiting);
            QCOMPARE(program.Picture(), picture + picturesAfter);
        }
    }

    // Reports stack: the runs stay held until the last one closes.
    void nestedReportsHoldUntilTheLastCloses() {
        ProgramModel program;
        program.Start(Scene::Initial());
        TickTimes(program, 3);
        program.Hold();
        program.Hold();
        program.Tick(50);
        QCOMPARE(program.Release().What, ProgramModel::Step::Idle);
        QCOMPARE(program.Picture(), 4);
        QCOMPARE(program.Release().What, ProgramModel::Step::Waiting);
        QCOMPARE(program.Picture(), 5);
    }

    // A resumed run waits for a tick of its own, as it does on the desktop.
    void resumeSpendsTheTicksOfThePause() {
        ProgramModel program;
        program.Start(Scene::Initial());
        TickTimes(program, 3);
        program.TogglePause();
        program.Hold();
        program.Tick(50); // comes while a report stands over the paused run
        program.Release();
        program.TogglePause();
        QCOMPARE(program.Picture(), 4);
        QCOMPARE(program.Release().What, ProgramModel::Step::Idle);
        QCOMPARE(program.Picture(), 4);
        program.Tick(50);
        QCOMPARE(program.Picture(), 5);
    }
};

QTEST_APPLESS_MAIN(ProgramModelTest)
#include "ProgramModelTest.moc"
