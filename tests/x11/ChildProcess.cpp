// Ending a helper program the test started.

#include "ChildProcess.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int StopDeadlineMilliseconds = 5000;

} // namespace

qint64 MillisecondsWaitingForProcessor(const QProcess& process) {
    if (process.state() != QProcess::Running)
        return 0;
    // Each thread's schedstat holds its time on a processor, then its time waiting in a run
    // queue, in nanoseconds.
    const QDir threads(QStringLiteral("/proc/%1/task").arg(process.processId()));
    qint64 nanoseconds = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedule(threads.filePath(thread + QStringLiteral("/schedstat")));
        if (schedule.open(QIODevice::ReadOnly))
            nanoseconds += schedule.readAll().split(' ').value(1).toLongLong();
    }
    return nanoseconds / 1000000;
}

void StopChildProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(StopDeadlineMilliseconds)) {
        process.kill();
        process.waitForFinished(StopDeadlineMilliseconds);
    }
}
