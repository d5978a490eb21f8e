#pragma once
// Ending a helper program the test started: the X server, the window manager; and how long the
// programs a test started have waited for a processor.

#include <QProcess>

// Asks the process to end and waits for it to go; kills it if it lingers.
void StopChildProcess(QProcess& process);
// How long the process's threads have together been ready to run while the scheduler gave the
// processors to others, as the kernel counts it; 0 for a process that has not started or has
// ended.
qint64 MillisecondsWaitingForProcessor(const QProcess& process);
