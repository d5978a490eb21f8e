// Starting the built vexlar on the test's X server and reading how it ended.

#include "VexlarProcess.h"

#include <QProcessEnvironment>

namespace {

// Generous deadlines: they bound a wait for something that should happen, they time nothing.
constexpr int StartDeadlineMilliseconds = 30000;
constexpr int KillDeadlineMilliseconds = 10000;

} // namespace

bool VexlarProcess::Start(const QString& displayName, QString* error, const QStringList& arguments,
                          const QProcessEnvironment& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variables);
    environment.insert(QStringLiteral("DISPLAY"), displayName);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the real X server, not offscreen
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process_.setProcessEnvironment(environment);
    process_.setProgram(QStringLiteral(VEXLAR_PROGRAM));
    process_.setArguments(arguments);
    process_.setReadChannel(QProcess::StandardError); // what waitForReadyRead waits for
    errorOutput_.clear();
    process_.start();
    if (!process_.waitForStarted(StartDeadlineMilliseconds)) {
        *error = process_.errorString();
        return false;
    }
    return true;
}

void VexlarProcess::Kill() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(KillDeadlineMilliseconds);
    }
}

QString VexlarProcess::Said() {
    QString said;
    if (process_.state() == QProcess::NotRunning)
        said = process_.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("vexlar crashed; ")
                   : QStringLiteral("vexlar ended with code %1; ").arg(process_.exitCode());
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return said + QStringLiteral("its error output: ") + errorOutput_;
}

QString VexlarProcess::ErrorOutput(int milliseconds) {
    errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    if (errorOutput_.isEmpty() && process_.waitForReadyRead(milliseconds))
        errorOutput_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return errorOutput_;
}

bool VexlarProcess::EndedWithCodeZero(int milliseconds) {
    // waitForFinished says false for a process that has already ended, so ask first.
    const bool ended = process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
    return ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}
