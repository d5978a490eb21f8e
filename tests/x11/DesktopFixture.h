#pragma once
// What every test of the real program on an X server stands on: its own Xvfb, the screen read
// through Xlib, the user's input by xdotool, a window manager when the test asks for one, and
// the built vexlar in its own process. A test class derives from it beside QObject, starts the
// desktop in init() or in the test itself, and stops it in cleanup().

#include "Picture.h"
#include "UserInput.h"
#include "VexlarProcess.h"
#include "WindowManager.h"
#include "X11Screen.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Bounds a wait on the program by the clock alone, however loaded the machine.
constexpr int LongestWaitOnProgram = 300000;

// The desktop a test asks for.
struct DesktopSetup {
    QSize ScreenSize = QSize(1024, 768);
    bool Framed = false;             // openbox frames the windows, as on a user's desktop
    QStringList Arguments;           // the program's command line
    QProcessEnvironment Environment; // added to the program's environment, as QT_SCALE_FACTOR
};

class DesktopFixture {
protected:
    DesktopFixture() = default;
    DesktopFixture(const DesktopFixture&) = delete;
    DesktopFixture& operator=(const DesktopFixture&) = delete;
    ~DesktopFixture() { StopDesktop(); }

    // Stops any desktop started before, then starts the X server, connects to it, starts the
    // window manager when asked and then the program. On failure says why in *error.
    bool StartDesktop(QString* error, const DesktopSetup& setup = {});
    // Ends the program if it still runs, then the window manager and the X server.
    void StopDesktop();

    // Waits on the server until the condition holds, for `milliseconds` of the clock less the
    // time that the program, the X server and the window manager waited for a processor
    // meanwhile: builds beside the test delay what it waits for, and the wait grows with them
    // instead of failing. It never lasts beyond LongestWaitOnProgram, and ends with the program.
    bool WaitForProgram(const std::function<bool()>& condition, int milliseconds) const;
    // Waits until both windows are shown and reads them into panel_ and view_.
    bool WaitForBothWindows();

    QPoint OnPanel(QPoint clientPoint) const { return panel_.Geometry.topLeft() + clientPoint; }
    QPoint OnView(QPoint clientPoint) const { return view_.Geometry.topLeft() + clientPoint; }
    // The view's picture on the screen: the raster sits one pixel in, under the panel's bevel.
    Picture ViewShows() const;
    bool ViewShowsSomething() const { return !ViewShows().IsAll(Picture::White); }
    // A mapped top-level window other than the program's two, such as a menu or a report.
    std::optional<TopLevelWindow> OtherMappedWindow() const {
        return screen_.OtherMappedWindow(view_.Id, panel_.Id);
    }

    XvfbServer server_;
    X11Screen screen_;
    WindowManager windowManager_;
    std::unique_ptr<UserInput> input_;
    VexlarProcess vexlar_;
    QElapsedTimer sinceStart_; // from just before the program started, so from before its timer did
    TopLevelWindow panel_;
    TopLevelWindow view_;
};
