// Starting and stopping the test's window manager.

#include "WindowManager.h"

#include "ChildProcess.h"
#include "X11Screen.h"

#include <QProcessEnvironment>

namespace {

// Runs openbox as a child process with a settings folder of its own, and holds Start back until a
// window manager has announced itself on the screen or the process has ended. The deadline applies
// to the launch and to the takeover separately, so Start can last twice as long.
constexpr int StartDeadlineMilliseconds = 10000;

} // namespace

bool WindowManager::Start(const QString& displayName, const X11Screen& screen, QString* error) {
    if (!home_.isValid()) {
        *error = QStringLiteral("no folder for the window manager's settings: %1").arg(home_.errorString());
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    // Without this variable, and with --sm-disable, openbox stays out of the desktop session the
    // test was started from.
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    process_.setProcessEnvironment(environment);
    process_.setProgram(QStringLiteral("openbox"));
    process_.setArguments({QStringLiteral("--sm-disable")});
    process_.start();
    if (!process_.waitForStarted(StartDeadlineMilliseconds)) {
        *error =
            QStringLiteral("openbox did not start (Debian package openbox): %1").arg(process_.errorString());
        return false;
    }
    // An early exit ends the wait too, so true is not yet success: the process state is asked
    // again below.
    const bool tookTheScreen = screen.WaitUntil(
        [this, &screen] { return screen.HasWindowManager() || process_.state() == QProcess::NotRunning; },
        StartDeadlineMilliseconds);
    if (!tookTheScreen || process_.state() == QProcess::NotRunning) {
        *error = QStringLiteral("openbox did not take the screen: %1")
                     .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
        // Stopped only after its error output has gone into the message.
        Stop();
        return false;
    }
    return true;
}

void WindowManager::Stop() {
    StopChildProcess(process_);
}
