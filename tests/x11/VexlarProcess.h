#pragma once
// The built vexlar as a process of the test's: started on the test's X server, asked how it
// ended, and killed if a test leaves it running; with what every test knows of its windows.

#include "ChildProcess.h"

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Generous deadlines: they bound a wait for something that should happen, they time nothing.
constexpr int StartUpDeadline = 30000;
constexpr int ReactionDeadline = 10000;
constexpr int ExitDeadline = 10000;

// The captions of the program's two windows.
inline const QString ViewTitle = QStringLiteral("Vexlar");
inline const QString PanelTitle = QStringLiteral("Control  Panel");

// Places on the panel's client area, at the middle of each control.
constexpr QPoint StartButton(319, 179);
constexpr QPoint ExitButton(319, 205);

class VexlarProcess {
public:
    VexlarProcess() = default;
    VexlarProcess(const VexlarProcess&) = delete;
    VexlarProcess& operator=(const VexlarProcess&) = delete;
    ~VexlarProcess() { Kill(); }

    // Starts the program on the display with these arguments, and these variables added to
    // the test's environment, and waits until it runs. On failure says why in *error.
    bool Start(const QString& displayName, QString* error, const QStringList& arguments = {},
               const QProcessEnvironment& variables = QProcessEnvironment());
    // Kills the program if it has not ended, and waits for it to go.
    void Kill();

    bool IsRunning() const { return process_.state() == QProcess::Running; }
    // For a failed check: how the program ended, if it has, and what it wrote on its error
    // channel, where a sanitizer writes its report.
    QString Said();
    // All the program has written on its error channel, waiting up to the given time for
    // something when nothing has come yet.
    QString ErrorOutput(int milliseconds);
    // Waits up to the given time for the program to end; true if it ended on its own with code 0.
    bool EndedWithCodeZero(int milliseconds);

    // How long the program has waited for a processor on a loaded machine.
    qint64 MillisecondsWaitingForProcessor() const { return ::MillisecondsWaitingForProcessor(process_); }

private:
    QProcess process_;
    QString errorOutput_; // what was read of the error channel so far
};
