#pragma once
// A window manager on the test's own X server: openbox, started by the test and stopped with
// it, so the program's windows get frames and are placed as on a user's desktop.

#include "ChildProcess.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class X11Screen;

class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager() { Stop(); }

    // Starts openbox on the display and waits until it has taken the screen, as the screen
    // shows. On failure says why in *error.
    bool Start(const QString& displayName, const X11Screen& screen, QString* error);
    // Ends the window manager and waits for it to go.
    void Stop();

    // How long openbox has waited for a processor on a loaded machine.
    qint64 MillisecondsWaitingForProcessor() const { return ::MillisecondsWaitingForProcessor(process_); }

private:
    QProcess process_;
    QTemporaryDir home_; // its settings and cache: a user's own settings must not shape the test
};
