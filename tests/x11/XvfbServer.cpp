// Starting and stopping the test's own Xvfb.

#include "XvfbServer.h"

#include "ChildProcess.h"

#include <QDeadlineTimer>

namespace {

constexpr int StartDeadlineMilliseconds = 10000;

} // namespace

bool XvfbServer::Start(QString* error, QSize screenSize) {
    // -displayfd picks the first free display number and writes it to the given descriptor,
    // here the server's standard output, once the server accepts connections.
    process_.setProgram(QStringLiteral("Xvfb"));
    process_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
    if (!process_.waitForStarted(StartDeadlineMilliseconds)) {
        *error = QStringLiteral("Xvfb did not start: %1").arg(process_.errorString());
        return false;
    }
    const QDeadlineTimer deadline(StartDeadlineMilliseconds);
    QByteArray output;
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || !process_.waitForReadyRead(int(deadline.remainingTime()))) {
            *error = QStringLiteral("Xvfb named no display: %1")
                         .arg(QString::fromLocal8Bit(process_.readAllStandardError()));
            Stop();
            return false;
        }
        output += process_.readAllStandardOutput();
    }
    displayName_ = QLatin1Char(':') + QString::fromLatin1(output.trimmed());
    return true;
}

void XvfbServer::Stop() {
    StopChildProcess(process_);
}
