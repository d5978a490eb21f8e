// The animation run: what the raster holds before, during and after a run, nested runs and
// their bound, a run that fails, closing the panel during a run, and the pacing timer.

#include "AppTestSupport.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// The first phase moves the box by this much along y and z in each of its 33 frames.
constexpr double StepShift = 0.1884955592153876;

QString BoxText(const TBox& box) {
    QString text;
    for (const TPoint3D& corner : box.Corner)
        text += QStringLiteral("(%1, %2, %3) ").arg(corner.X).arg(corner.Y).arg(corner.Z);
    return text;
}

} // namespace

class RunTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void aCompleteRunLeavesTheAxesAndTheStartBox() {
        TickDriver driver;
        ClickStart();
        QCOMPARE(driver.Ticks(), 333);
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
        QCOMPARE(Control_Panel->RunDepth(), 0);
        QCOMPARE(Draw3D->Pen().Mode(), PenMode::NotXor);
    }

    // Before each tick the raster holds what the frame before left: the axes alone before the
    // first frame, then the axes, the start box and the box of the last frame.
    void eachFrameShowsTheStartBoxAndOneMovingBox() {
        int wrongFrames = 0;
        QString firstWrong;
        TickDriver driver([&](int tick) {
            ExpectedPicture expected;
            expected.Axes();
            if (tick > 1)
                expected.WithBox(InitialCube()).WithBox(RunBox());
            const int differing = DifferingPixels(Draw3D->Bitmap(), expected.Picture());
            if (differing != 0 && wrongFrames++ == 0)
                firstWrong = QStringLiteral("before tick %1: %2 pixels differ").arg(tick).arg(differing);
        });
        ClickStart();
        QCOMPARE(driver.Ticks(), 333);
        QVERIFY2(wrongFrames == 0, qPrintable(firstWrong));
    }

    // Each of the three turns brings the box back to where the shift left it, up to rounding;
    // the pixels it covers are the same.
    void eachTurnBringsTheBoxBackToWhereTheShiftLeftIt() {
        std::vector<TBox> afterPhase;
        TickDriver driver([&](int tick) {
            if (tick == 34 || tick == 134 || tick == 234)
                afterPhase.push_back(RunBox());
        });
        ClickStart();
        afterPhase.push_back(RunBox());
        QCOMPARE(afterPhase.size(), std::size_t{4});

        TBox shifted = InitialCube();
        for (TPoint3D& corner : shifted.Corner) {
            corner.Y += 33 * StepShift;
            corner.Z += 33 * StepShift;
        }
        for (int corner = 0; corner < 8; ++corner)
            for (int axis = 0; axis < 3; ++axis)
                QVERIFY2(std::abs(afterPhase[0][corner][axis] - shifted[corner][axis]) < 1e-12,
                         qPrintable(BoxText(afterPhase[0])));

        ExpectedPicture afterShift;
        afterShift.WithBox(afterPhase[0]);
        for (std::size_t phase = 1; phase < afterPhase.size(); ++phase) {
            ExpectedPicture afterTurn;
            afterTurn.WithBox(afterPhase[phase]);
            QVERIFY(!AllBytesAre(afterTurn.Picture(), 255));
            QCOMPARE(DifferingPixels(afterTurn.Picture(), afterShift.Picture()), 0);
        }
    }

    // A second "Start" during a run starts a nested run at once, with what the panel then says;
    // the first run goes on from where the nested one left the box.
    void aNestedRunLeavesItsStartBoxAndItsFinalBox() {
        TBox nestedFinal;
        int deepest = 0;
        TickDriver driver([&](int tick) {
            deepest = std::max(deepest, Control_Panel->RunDepth());
            if (tick != 10)
                return;
            Control_Panel->EditX1->setText(QStringLiteral("-30"));
            Control_Panel->EditX2->setText(QStringLiteral("30"));
            PostToEventLoop([&] {
                ClickStart();
                nestedFinal = RunBox();
            });
        });
        ClickStart();

        QCOMPARE(deepest, 2);
        QCOMPARE(driver.Ticks(), 665); // the interrupted wait ends on the nested run's last tick
        QCOMPARE(Control_Panel->RunDepth(), 0);
        ExpectedPicture expected(-30, 30, -20, 20);
        expected.Axes().WithBox(InitialCube()).WithBox(nestedFinal);
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), expected.Picture()), 0);
        // The nested run ended where its shift had taken the box.
        QVERIFY(std::abs(nestedFinal[TBox::A].Y - 33 * StepShift) < 1e-12);
        QVERIFY(std::abs(nestedFinal[TBox::A].Z - 33 * StepShift) < 1e-12);
    }

    // A "Start" refused for a malformed field, in the middle of a run, touches nothing: not the
    // picture, not the boxes, not the engine's window, and the run under way ends as it would have.
    void aRefusedStartDuringARunChangesNothing() {
        ReportCatcher catcher;
        std::vector<uint8_t> pictureBefore, pictureAfter;
        TBox boxBefore, boxAfter, newBoxBefore, newBoxAfter;
        double xMinAfter = 0;
        TickDriver driver([&](int tick) {
            if (tick != 50)
                return;
            Control_Panel->EditX1->setText(QStringLiteral("-30")); // read before the corners
            Control_Panel->EditA2->setText(QStringLiteral("2O"));
            PostToEventLoop([&] {
                pictureBefore = RasterBytes(Draw3D->Bitmap());
                boxBefore = RunBox();
                newBoxBefore = RunNewBox();
                ClickStart();
                pictureAfter = RasterBytes(Draw3D->Bitmap());
                boxAfter = RunBox();
                newBoxAfter = RunNewBox();
                xMinAfter = Draw3D->XMin;
            });
        });
        ClickStart();

        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QVERIFY(catcher.Reports.front().Text.startsWith(QStringLiteral("The field «A, y» holds «2O»")));
        QVERIFY(!pictureBefore.empty());
        QVERIFY(pictureAfter == pictureBefore);
        QCOMPARE(boxAfter, boxBefore);
        QCOMPARE(newBoxAfter, newBoxBefore);
        QCOMPARE(xMinAfter, -20.0);
        QCOMPARE(Control_Panel->RunDepth(), 0);
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
    }

    // Holding Enter on "Start" would stack runs without end; past the bound a "Start" does
    // nothing, so the runs under way end as if those clicks had never come.
    void aBurstOfStartsStopsAtTheBound() {
        // One click arrives in each wait, as a held key repeats, and each nests a run until the
        // bound. All of them come while the innermost run is still going.
        const auto runBurst = [](int clicks, int& deepest) {
            int posted = 0;
            TickDriver driver([&](int) {
                deepest = std::max(deepest, Control_Panel->RunDepth());
                if (posted < clicks) {
                    ++posted;
                    PostToEventLoop([] { ClickStart(); });
                }
            });
            ClickStart();
            return driver.Ticks();
        };
        int deepest = 0;
        const int ticks = runBurst(300, deepest);
        const std::vector<uint8_t> afterBurst = RasterBytes(Draw3D->Bitmap());
        const TBox boxAfterBurst = RunBox();
        QCOMPARE(deepest, TControl_Panel::MaxRunNesting);
        // Every interrupted wait ends on the nested run's last tick.
        QCOMPARE(ticks, 333 * TControl_Panel::MaxRunNesting - (TControl_Panel::MaxRunNesting - 1));
        QCOMPARE(Control_Panel->RunDepth(), 0);

        // The same runs with exactly as many clicks as the bound admits.
        cleanup();
        init();
        int deepestWithin = 0;
        QCOMPARE(runBurst(TControl_Panel::MaxRunNesting - 1, deepestWithin), ticks);
        QCOMPARE(deepestWithin, TControl_Panel::MaxRunNesting);
        QVERIFY(RasterBytes(Draw3D->Bitmap()) == afterBurst);
        QCOMPARE(RunBox(), boxAfterBurst);
    }

    void anEmptyWindowStopsTheRunAndTheNextRunWorks() {
        ReportCatcher catcher;
        TickDriver driver;
        Control_Panel->EditX2->setText(QStringLiteral("-20"));
        ClickStart();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(catcher.Reports.front().Text,
                 QStringLiteral("Floating point division by zero. The Scale window has no width: x runs from "
                                "-20 to -20. Give «Scale x, to» a value other than «Scale x, from»."));
        QCOMPARE(catcher.Reports.front().Caption, QStringLiteral("Runtest"));
        QVERIFY(AllBytesAre(Draw3D->Bitmap(), 255)); // cleared, and no axes
        QCOMPARE(Control_Panel->RunDepth(), 0);

        Control_Panel->EditX2->setText(QStringLiteral("20"));
        const int ticksBefore = driver.Ticks();
        ClickStart();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(driver.Ticks() - ticksBefore, 333);
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
    }

    void closingThePanelDuringARunOnlyHidesIt() {
        bool panelHiddenAndViewShown = true;
        TickDriver driver([&](int tick) {
            if (tick == 5)
                PostToEventLoop([] { Control_Panel->windowHandle()->close(); });
            if (tick > 5)
                panelHiddenAndViewShown = !Control_Panel->isVisible() && Draw3D->isVisible();
        });
        ClickStart();
        QCOMPARE(driver.Ticks(), 333);
        QVERIFY(panelHiddenAndViewShown);
        QVERIFY(!Control_Panel->isVisible());
        QVERIFY(Draw3D->isVisible());
        QVERIFY(!Control_Panel->QuitRequested());
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
    }

    void intervalFollowsTheSpeedBar_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("interval");
        for (int position = 1; position <= 10; ++position)
            QTest::addRow("position %d", position) << position << position * 50;
    }
    void intervalFollowsTheSpeedBar() {
        QFETCH(int, position);
        QFETCH(int, interval);
        Control_Panel->Timer1->start();
        Control_Panel->TrackBar1->setValue(position);
        Control_Panel->PacingTick();
        QCOMPARE(Control_Panel->Timer1->interval(), interval);
        QVERIFY(Control_Panel->Timer1->isActive());
        QVERIFY(Control_Panel->Program().TickPending());
    }

    // Qt restarts a timer on any interval assignment; a tick that finds the interval unchanged
    // must leave the timer's period running. A single shot of half a period, Timer1 and a
    // reference timer of Timer1's interval start in that order; the single shot runs
    // Timer1Timer. Qt fires expired timers in the order they expire, and a restart expires no
    // sooner than the reference when the new interval is no shorter, so the order below holds
    // however late any event comes.
    void onlyAChangedIntervalRestartsTheTimer_data() {
        QTest::addColumn<int>("startPosition");
        QTest::addColumn<int>("midwayPosition");
        QTest::addColumn<QStringList>("expectedOrder"); // what fired, up to the reference
        QTest::newRow("equal interval: Timer1 keeps its period")
            << 1 << 1 << QStringList{"Timer1Timer midway", "Timer1", "reference"};
        QTest::newRow("longer interval: Timer1 restarts")
            << 1 << 2 << QStringList{"Timer1Timer midway", "reference"};
    }
    void onlyAChangedIntervalRestartsTheTimer() {
        QFETCH(int, startPosition);
        QFETCH(int, midwayPosition);
        QFETCH(QStringList, expectedOrder);
        QTimer* timer = Control_Panel->Timer1;
        Control_Panel->TrackBar1->setValue(startPosition);
        Control_Panel->PacingTick(); // the timer is stopped, so this only sets its interval
        const int interval = startPosition * 50;
        QCOMPARE(timer->interval(), interval);

        QEventLoop untilReference;
        QStringList fired;
        // Started before Timer1, so it expires before Timer1 whatever delays the starts.
        QTimer midway;
        midway.setSingleShot(true);
        midway.setTimerType(Qt::PreciseTimer);
        midway.setInterval(interval / 2);
        QObject::connect(&midway, &QTimer::timeout, [&] {
            Control_Panel->TrackBar1->setValue(midwayPosition);
            Control_Panel->PacingTick();
            fired << QStringLiteral("Timer1Timer midway");
        });
        QTimer reference;
        reference.setSingleShot(true);
        reference.setTimerType(Qt::PreciseTimer);
        reference.setInterval(interval);
        QObject::connect(&reference, &QTimer::timeout, &untilReference, [&] {
            fired << QStringLiteral("reference");
            untilReference.quit();
        });
        QObject::connect(timer, &QTimer::timeout, &untilReference,
                         [&] { fired << QStringLiteral("Timer1"); });

        midway.start();
        timer->start();
        reference.start();
        untilReference.exec();

        QCOMPARE(fired.mid(0, fired.indexOf(QStringLiteral("reference")) + 1), expectedOrder);
        QCOMPARE(timer->interval(), midwayPosition * 50);
    }

    // A tick that came before the run set the flag; the first frame still waits for its own.
    void theFirstFrameWaitsForATickOfItsOwn() {
        Control_Panel->PacingTick();
        QVERIFY(Control_Panel->Program().TickPending());
        bool axesAloneInTheFirstWait = false;
        std::optional<TickDriver> driver;
        PostToEventLoop([&] {
            axesAloneInTheFirstWait =
                !Control_Panel->Program().TickPending() &&
                DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().Picture()) == 0;
            driver.emplace();
        });
        ClickStart();
        QVERIFY(axesAloneInTheFirstWait);
        QCOMPARE(driver->Ticks(), 333);
    }
};

QTEST_MAIN(RunTest)
#include "RunTest.moc"
