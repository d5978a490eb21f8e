// How the program ends: "Exit" during a run, closing the view window during a run or with no
// run. Each case runs the whole program body in a child process, since it really ends; the
// child tells through a pipe what it saw, and the parent checks that and the exit status.

#include "AppTestSupport.h"

#include "RunControl.h"

#include <QAction>
#include <QTest>
#include <QWindow>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The last: the view closed, then Escape on it two ticks later.
enum class Request { Exit, CloseViewWindow, CloseViewWindowThenEscape };

// What the child saw, sent to the parent as plain bytes.
struct ChildReport {
    int ProgramResult = -1;  // what the program body returned
    int TicksAtRequest = -1; // the tick in whose wait the request came; 0 without a run
    int Ticks = 0;           // ticks the run took in all
    bool RasterChangedAfterRequest = false;
    bool BoxChangedAfterRequest = false;
    bool BothShownAtLastFrame = false; // both windows open in the wait of frame 333
    bool RunCompleted = false;         // the raster as a finished run leaves it
    bool ViewShownAtEnd = false;       // the view window visible when the event loop ended
    bool ClosingCaptionShown = false;  // two ticks after the view was closed
};

// The view's action that a key of its own triggers.
QAction* ViewActionOfKey(const QKeySequence& key) {
    for (QAction* action : Draw3D->findChildren<QAction*>())
        if (action->shortcuts().contains(key))
            return action;
    return nullptr;
}

void Ask(Request request) {
    if (request == Request::Exit)
        Control_Panel->Exit_Button->click();
    else
        Draw3D->windowHandle()->close(); // the path of the close box and of Alt+F4
}

// The child: the program body as main runs it, with a run started and a request made.
// With pauseAt, the run is paused in that frame's wait, before the request.
[[noreturn]] void RunChild(Request request, int requestAtTick, int pauseAt, int reportPipe) {
    alarm(60); // A program that fails to end is killed, and the parent sees the signal.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ChildReport report;
    {
        int argc = 1;
        char name[] = "ProgramEndTest";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);

        std::optional<TickDriver> driver;
        std::vector<uint8_t> rasterAtRequest;
        TBox boxAtRequest;
        const auto makeRequest = [&] {
            const Raster& raster = Draw3D->Bitmap();
            rasterAtRequest.assign(raster.Bits(), raster.Bits() + raster.Height() * raster.BytesPerLine());
            boxAtRequest = RunBox();
            report.TicksAtRequest = driver ? driver->Ticks() : 0;
            Ask(request);
        };
        QTimer::singleShot(0, [&] {
            Control_Panel->Timer1->stop(); // the driver ticks instead
            if (requestAtTick == 0) {
                makeRequest();
                return;
            }
            driver.emplace([&](int tick) {
                if (tick == pauseAt)
                    Control_Panel->Runs().Pause();
                if (tick == requestAtTick)
                    QMetaObject::invokeMethod(qApp, makeRequest, Qt::QueuedConnection);
                if (request == Request::CloseViewWindowThenEscape && tick == requestAtTick + 2) {
                    report.ClosingCaptionShown =
                        Draw3D->windowTitle() == QString::fromStdString(RunControls::ClosingCaption);
                    QMetaObject::invokeMethod(
                        qApp, [] { ViewActionOfKey(QKeySequence(Qt::Key_Escape))->trigger(); },
                        Qt::QueuedConnection);
                }
                if (tick == 333)
                    report.BothShownAtLastFrame = Control_Panel->isVisible() && Draw3D->isVisible();
            });
            ClickStart();
        });
        QObject::connect(&application, &QCoreApplication::aboutToQuit, [&] {
            const Raster& raster = Draw3D->Bitmap();
            report.Ticks = driver ? driver->Ticks() : 0;
            report.RasterChangedAfterRequest =
                !std::equal(rasterAtRequest.begin(), rasterAtRequest.end(), raster.Bits());
            report.BoxChangedAfterRequest = !(RunBox() == boxAtRequest);
            report.RunCompleted =
                DifferingPixels(raster, ExpectedPicture().Axes().WithBox(InitialCube()).Picture()) == 0;
            report.ViewShownAtEnd = Draw3D->isVisible();
        });
        report.ProgramResult = RunProgram();
    }
    const bool sent = write(reportPipe, &report, sizeof report) == ssize_t(sizeof report);
    _exit(sent ? report.ProgramResult : 99); // what main would return, without the leak checks of exit()
}

struct ChildOutcome {
    bool ExitedNormally = false;
    int ExitStatus = -1;
    int Signal = 0;
    bool Reported = false;
    ChildReport Report;
};

ChildOutcome RunProgramInChild(Request request, int requestAtTick, int pauseAt = 0) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        RunChild(request, requestAtTick, pauseAt, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    ChildOutcome outcome;
    outcome.Reported =
        read(pipeEnds[0], &outcome.Report, sizeof outcome.Report) == ssize_t(sizeof outcome.Report);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.ExitedNormally = WIFEXITED(status);
    outcome.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}

} // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT

private slots:
    void exitDuringARunEndsTheProgramAtOnce() {
        const ChildOutcome outcome = RunProgramInChild(Request::Exit, 5);
        QCOMPARE(outcome.Signal, 0);
        QVERIFY(outcome.ExitedNormally);
        QCOMPARE(outcome.ExitStatus, 0);
        QVERIFY(outcome.Reported);
        QCOMPARE(outcome.Report.ProgramResult, 0);
        QCOMPARE(outcome.Report.TicksAtRequest, 5);
        QVERIFY(!outcome.Report.RasterChangedAfterRequest); // no further frame
        QVERIFY(!outcome.Report.BoxChangedAfterRequest);
        QVERIFY(!outcome.Report.RunCompleted);
        QVERIFY(!outcome.Report.ViewShownAtEnd);
    }

    void closingTheViewWindowDuringARunEndsTheProgramAfterTheRun() {
        const ChildOutcome outcome = RunProgramInChild(Request::CloseViewWindow, 5);
        QCOMPARE(outcome.Signal, 0);
        QVERIFY(outcome.ExitedNormally);
        QCOMPARE(outcome.ExitStatus, 0);
        QVERIFY(outcome.Reported);
        QCOMPARE(outcome.Report.ProgramResult, 0);
        QCOMPARE(outcome.Report.TicksAtRequest, 5);
        QCOMPARE(outcome.Report.Ticks, 333);
        QVERIFY(outcome.Report.BothShownAtLastFrame);
        QVERIFY(outcome.Report.RunCompleted);
        QVERIFY(outcome.Report.ViewShownAtEnd); // closing it only asked the program to end
    }

    // A paused run is no run the user wants finished: "Exit" and closing the view window both
    // end the program at once, without another frame.
    void endingWhilePaused() {
        const ChildOutcome exited = RunProgramInChild(Request::Exit, 5, 3);
        QVERIFY(exited.ExitedNormally && exited.Reported);
        QCOMPARE(exited.Report.ProgramResult, 0);
        QVERIFY(!exited.Report.RasterChangedAfterRequest);
        QVERIFY(!exited.Report.RunCompleted);

        const ChildOutcome closed = RunProgramInChild(Request::CloseViewWindow, 5, 3);
        QVERIFY(closed.ExitedNormally && closed.Reported);
        QCOMPARE(closed.Report.ProgramResult, 0);
        QVERIFY(closed.Report.Ticks <= closed.Report.TicksAtRequest + 1); // a tick already due at most
        QVERIFY(!closed.Report.RasterChangedAfterRequest);
        QVERIFY(!closed.Report.BoxChangedAfterRequest);
        QVERIFY(!closed.Report.RunCompleted);
        QVERIFY(closed.Report.ViewShownAtEnd); // closing it only asked the program to end
    }

    // While the view waits for the playing run to end, its caption says so and how to end it
    // now: Escape then stops the run and the program ends at once.
    void closingTheViewSaysSoAndEscapeEndsAtOnce() {
        const ChildOutcome outcome = RunProgramInChild(Request::CloseViewWindowThenEscape, 5);
        QVERIFY(outcome.ExitedNormally && outcome.Reported);
        QCOMPARE(outcome.Report.ProgramResult, 0);
        QVERIFY(outcome.Report.ClosingCaptionShown);
        QVERIFY(outcome.Report.Ticks <= outcome.Report.TicksAtRequest + 3); // not the run's 333
        QVERIFY(!outcome.Report.RunCompleted);
    }

    void endingWithNoRun_data() {
        QTest::addColumn<Request>("request");
        QTest::newRow("Exit") << Request::Exit;
        QTest::newRow("closing the view window") << Request::CloseViewWindow;
    }
    void endingWithNoRun() {
        QFETCH(Request, request);
        const ChildOutcome outcome = RunProgramInChild(request, 0);
        QCOMPARE(outcome.Signal, 0);
        QVERIFY(outcome.ExitedNormally);
        QCOMPARE(outcome.ExitStatus, 0);
        QVERIFY(outcome.Reported);
        QCOMPARE(outcome.Report.Ticks, 0);
        QVERIFY(!outcome.Report.RasterChangedAfterRequest);
    }
};

// No QApplication here: each case builds its own in a child process, after the fork.
int main(int argc, char* argv[]) {
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ProgramEndTest.moc"
