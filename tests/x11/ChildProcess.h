#pragma once
// Ending a helper program the test started: the X server, the window manager.

#include <QProcess>

// Asks the process to end and waits for it to go; kills it if it lingers.
void StopChildProcess(QProcess& process);
