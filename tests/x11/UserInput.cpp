// Input through xdotool.

#include "UserInput.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Turns each input action into one xdotool command line and runs it to its end in Run, so a call
// blocks until xdotool has exited. A click puts the pointer move and the button press into the
// same command, in that order. A failed start, a crash, a nonzero exit code and a timeout all come
// back as false.
constexpr int XdotoolDeadlineMilliseconds = 10000;

QStringList MoveTo(QPoint point) {
    // --sync returns only once the pointer is there, so the click lands on the right widget.
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y())};
}

} // namespace

bool UserInput::Click(QPoint screenPoint, int button) const {
    return Run(MoveTo(screenPoint) + QStringList{QStringLiteral("click"), QString::number(button)});
}

bool UserInput::ClickRepeatedly(QPoint screenPoint, int count, int millisecondsBetween) const {
    // A count of 2 with 50 between becomes "click --repeat 2 --delay 50 1"; the closing 1 is the
    // left button.
    return Run(MoveTo(screenPoint) + QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                                                 QString::number(count), QStringLiteral("--delay"),
                                                 QString::number(millisecondsBetween), QStringLiteral("1")});
}

bool UserInput::Key(const QString& keys) const {
    return Run({QStringLiteral("key"), keys});
}

bool UserInput::Type(const QString& text) const {
    return Run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), text});
}

bool UserInput::Run(const QStringList& arguments) const {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), displayName_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Past the deadline this gives false, and the QProcess destructor then kills what still runs.
    return xdotool.waitForFinished(XdotoolDeadlineMilliseconds) &&
           xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}
