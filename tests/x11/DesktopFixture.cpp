// Starting and stopping the test's desktop.

#include "DesktopFixture.h"

#include <QElapsedTimer>

// Brings up the X server, the screen connection, an optional window manager, the input and the
// program in that order, as each later part needs the server's display name, and takes them down
// in reverse. A failed start leaves the parts already running to StopDesktop(). Waits poll through
// screen_, and the windows they find stay in panel_ and view_ until the next stop.
bool DesktopFixture::StartDesktop(QString* error, const DesktopSetup& setup) {
    StopDesktop();
    if (!server_.Start(error, setup.ScreenSize))
        return false;
    if (!screen_.Open(server_.DisplayName())) {
        *error = QStringLiteral("cannot connect to the test's Xvfb");
        return false;
    }
    if (setup.Framed && !windowManager_.Start(server_.DisplayName(), screen_, error))
        return false;
    input_ = std::make_unique<UserInput>(server_.DisplayName());
    sinceStart_.start();
    return vexlar_.Start(server_.DisplayName(), error, setup.Arguments, setup.Environment);
}

void DesktopFixture::StopDesktop() {
    vexlar_.Kill();
    input_.reset();
    windowManager_.Stop();
    screen_.Close();
    server_.Stop();
    panel_ = {};
    view_ = {};
}

bool DesktopFixture::WaitForProgram(const std::function<bool()>& condition, int milliseconds) const {
    const auto waitedForProcessor = [this] {
        return vexlar_.MillisecondsWaitingForProcessor() + server_.MillisecondsWaitingForProcessor() +
               windowManager_.MillisecondsWaitingForProcessor();
    };
    const qint64 waitedBefore = waitedForProcessor();
    QElapsedTimer clock;
    clock.start();
    return screen_.WaitUntil(condition, [&] {
        const qint64 waited = waitedForProcessor() - waitedBefore;
        // With 5000 milliseconds allowed and 2000 spent waiting for a processor, the wait gives up
        // at 7000 on the clock.
        return !vexlar_.IsRunning() || clock.elapsed() - waited >= milliseconds ||
               clock.elapsed() >= LongestWaitOnProgram;
    });
}

bool DesktopFixture::WaitForBothWindows() {
    const bool bothShown =
        WaitForProgram([this] { return screen_.MappedWindow(ViewTitle) && screen_.MappedWindow(PanelTitle); },
                       StartUpDeadline);
    if (!bothShown)
        return false;
    // A snapshot: OnPanel() and OnView() keep using this geometry even if a window moves later.
    view_ = *screen_.MappedWindow(ViewTitle);
    panel_ = *screen_.MappedWindow(PanelTitle);
    return true;
}

Picture DesktopFixture::ViewShows() const {
    // For a 500-pixel view at (400, 40) this grabs x 401 to 899 and y 41 to 539.
    return screen_.Grab(QRect(view_.Geometry.topLeft() + QPoint(1, 1), QSize(499, 499)));
}
