// One complete run at the fastest speed on the real pacing timer, offscreen: the processor
// time it takes beside its wall time, and how regularly its frames come. A plain program
// rather than a Google Benchmark, since one run lasts about 17 seconds.

#include "ControlPanel.h"
#include "Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double ProcessorSeconds(const rusage& usage) {
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    CreateWindows();
    QTimer* timer = Control_Panel->Timer1;
    Control_Panel->TrackBar1->setValue(1);

    // The first tick sets the interval from the speed bar; the run starts after it.
    {
        QEventLoop firstTick;
        QObject::connect(timer, &QTimer::timeout, &firstTick, &QEventLoop::quit);
        firstTick.exec();
    }

    QElapsedTimer clock;
    std::vector<qint64> ticks;
    const QMetaObject::Connection recording =
        QObject::connect(timer, &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed()); });
    const rusage before = Usage();
    clock.start();
    // The run goes on in the event loop, a frame at each tick, until it is over.
    Control_Panel->Start_Button->click();
    while (Control_Panel->RunDepth() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double wallSeconds = clock.nsecsElapsed() / 1e9;
    const rusage after = Usage();
    QObject::disconnect(recording);

    std::vector<double> periods;
    for (std::size_t index = 1; index < ticks.size(); ++index)
        periods.push_back((ticks[index] - ticks[index - 1]) / 1e6);
    std::sort(periods.begin(), periods.end());
    const double median = periods.empty() ? 0.0 : periods[periods.size() / 2];
    const double processorSeconds = ProcessorSeconds(after) - ProcessorSeconds(before);

    std::printf("one run at speed position 1 (interval %d ms), %zu ticks\n", timer->interval(), ticks.size());
    std::printf("wall time             %8.3f s\n", wallSeconds);
    std::printf("CPU time              %8.3f s (user %.3f s, system %.3f s)\n", processorSeconds,
                (after.ru_utime.tv_sec - before.ru_utime.tv_sec) +
                    (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1e6,
                (after.ru_stime.tv_sec - before.ru_stime.tv_sec) +
                    (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1e6);
    std::printf("CPU / wall            %8.3f %% (goal: at most 2 %%)\n",
                100.0 * processorSeconds / wallSeconds);
    std::printf("median frame period   %8.3f ms\n", median);
    if (!periods.empty())
        std::printf("frame period range    %8.3f .. %.3f ms\n", periods.front(), periods.back());

    DestroyWindows();
    return 0;
}
