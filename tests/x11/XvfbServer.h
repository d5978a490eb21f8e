#pragma once
// A virtual X server of the test's own: Xvfb on the first free display number, started by
// the test and stopped with it, so tests never share a screen or need a desktop.

#include "ChildProcess.h"

#include <QProcess>
#include <QSize>
#include <QString>

class XvfbServer {
public:
    XvfbServer() = default;
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Stop(); }

    // Starts the server with one screen of this size and waits until it names its display. On
    // failure says why in *error.
    bool Start(QString* error, QSize screenSize = QSize(1024, 768));
    // Ends the server and waits for it to go.
    void Stop();

    // The display's name, as DISPLAY takes it (":1").
    QString DisplayName() const { return displayName_; }

    // How long the server has waited for a processor on a loaded machine.
    qint64 MillisecondsWaitingForProcessor() const { return ::MillisecondsWaitingForProcessor(process_); }

private:
    QProcess process_;
    QString displayName_;
};
