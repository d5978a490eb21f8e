// Ending a helper program the test started.

#include "ChildProcess.h"

namespace {

constexpr int StopDeadlineMilliseconds = 5000;

} // namespace

void StopChildProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(StopDeadlineMilliseconds)) {
        process.kill();
        process.waitForFinished(StopDeadlineMilliseconds);
    }
}
