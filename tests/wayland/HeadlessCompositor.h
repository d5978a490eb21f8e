#pragma once
// A Wayland compositor of the test's own: weston on its headless backend, with a runtime folder
// and a socket of its own, started by the test and stopped with it, so the test needs no
// desktop session and shares nothing with one.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class HeadlessCompositor {
public:
    HeadlessCompositor() = default;
    HeadlessCompositor(const HeadlessCompositor&) = delete;
    HeadlessCompositor& operator=(const HeadlessCompositor&) = delete;
    ~HeadlessCompositor() { Stop(); }

    // Starts weston and waits until its socket is there to connect to. On failure says why in
    // *error, with what weston said.
    bool Start(QString* error);
    // Ends the compositor and waits for it to go.
    void Stop();

    // Where a client finds it: XDG_RUNTIME_DIR and WAYLAND_DISPLAY.
    QString RuntimeFolder() const { return runtimeFolder_.path(); }
    static QString SocketName() { return QStringLiteral("vexlar-test"); }

private:
    QTemporaryDir runtimeFolder_; // made with mode 0700, as a Wayland runtime folder must be
    QProcess process_;
};
