// Starting and stopping the test's own weston.

#include "HeadlessCompositor.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcessEnvironment>
#include <QTimer>

namespace {

// Bounds the whole wait in Start, not one pass of its loop: the timer is started once and keeps
// running between passes.
constexpr int StartDeadlineMilliseconds = 10000;

} // namespace

bool HeadlessCompositor::Start(QString* error) {
    // The folder was already created in the member's constructor, so a failure there first shows
    // here.
    if (!runtimeFolder_.isValid()) {
        *error = QStringLiteral("no runtime folder: %1").arg(runtimeFolder_.errorString());
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    // Nothing that would make it a client of another display.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_SOCKET"));
    environment.remove(QStringLiteral("DISPLAY"));
    process_.setProcessEnvironment(environment);
    process_.setProgram(QStringLiteral("weston"));
    process_.setArguments({QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--socket=") + SocketName(), QStringLiteral("--no-config"),
                           QStringLiteral("--idle-time=0"), QStringLiteral("--width=1024"),
                           QStringLiteral("--height=768")});
    // Puts standard error into the same channel, so the readAll below returns it too.
    process_.setProcessChannelMode(QProcess::MergedChannels);

    // Waits on the folder, where weston makes its socket once it accepts clients.
    const QString socket = runtimeFolder_.filePath(SocketName());
    // Watching begins before weston starts, so a socket made at once still wakes the loop.
    QFileSystemWatcher watcher({runtimeFolder_.path()});
    QEventLoop loop;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(StartDeadlineMilliseconds);
    process_.start();
    // Every signal only wakes the loop; this condition decides. A change in the folder may be some
    // other file, in which case the wait resumes, while an ended process or a fired single-shot
    // timer ends it.
    while (!QFileInfo(socket).exists() && process_.state() != QProcess::NotRunning && deadline.isActive())
        loop.exec();
    if (QFileInfo(socket).exists() && process_.state() == QProcess::Running)
        return true;
    *error =
        process_.error() == QProcess::FailedToStart
            ? QStringLiteral("weston did not start (Debian package weston): %1").arg(process_.errorString())
            : QStringLiteral("weston made no socket: %1").arg(QString::fromLocal8Bit(process_.readAll()));
    // After a timeout weston may still be running. The message is built first, from the process's
    // error and output as they stood before stopping.
    Stop();
    return false;
}

// May meet a process that never started or has already ended, since the destructor calls it even
// after a failed Start.
void HeadlessCompositor::Stop() {
    StopChildProcess(process_);
}
