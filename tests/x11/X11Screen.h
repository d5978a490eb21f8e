#pragma once
// What a test sees of an X server, through Xlib as any client would: the top-level windows
// with their titles, places and map states, the frames a window manager put around them, the
// focus, the screen's pixels, the selected text; and the one thing it sends itself, a window
// manager's close request.

#include "Picture.h"

#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct _XDisplay;

struct TopLevelWindow {
    unsigned long Id = 0;
    QString Title;
    QRect Geometry; // on the screen; without a window manager this is the client area
    bool Mapped = false;
};

// A client window that a window manager manages, with the frame it put around it.
struct FramedWindow {
    unsigned long Id = 0;
    QRect ClientArea; // on the screen
    QRect Frame;      // on the screen, the frame's border included: the window's outer place and size
    bool Mapped = false;
};

class X11Screen {
public:
    X11Screen() = default;
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;
    ~X11Screen() { Close(); }

    bool Open(const QString& displayName);
    void Close();

    // The children of the root window, in stacking order, bottom first.
    std::vector<TopLevelWindow> TopLevelWindows() const;
    std::optional<TopLevelWindow> Window(unsigned long id) const;
    // The mapped top-level window with this title, if there is exactly one.
    std::optional<TopLevelWindow> MappedWindow(const QString& title) const;
    // A mapped top-level window other than these two, such as a menu or a dialog.
    std::optional<TopLevelWindow> OtherMappedWindow(unsigned long first, unsigned long second) const;
    unsigned long FocusWindow() const;
    // The window that this one is transient for (WM_TRANSIENT_FOR), as a dialog names its
    // parent to the window manager; 0 when it names none.
    unsigned long TransientFor(unsigned long window) const;

    // Whether a window manager has taken the screen: it names its check window on the root
    // window, and the check window names itself, once it manages new windows.
    bool HasWindowManager() const;
    // The window with this title among those the window manager lists as managed, if there is
    // exactly one, with its frame.
    std::optional<FramedWindow> ManagedWindow(const QString& title) const;

    // The pixels of a rectangle of the screen, as the user sees them.
    Picture Grab(const QRect& area) const;

    // Asks the window to close as a window manager does: a WM_DELETE_WINDOW client message.
    void RequestClose(unsigned long window) const;
    // Asks the window manager to maximise the window or to give it back its own size, as a
    // pager or a task bar asks: a _NET_WM_STATE client message to the root window.
    void RequestMaximized(unsigned long window, bool maximized) const;

    // The text that the user last selected with the mouse (the PRIMARY selection), or nothing
    // when no owner gives one in time.
    std::optional<QString> SelectedText(int milliseconds) const;

    // Waits for the condition, checking it whenever the server reports a window change and
    // at least every 20 ms, until the deadline. True when it held.
    bool WaitUntil(const std::function<bool()>& condition, int milliseconds) const;
    // The same, until `givenUp` says that the wait is over.
    bool WaitUntil(const std::function<bool()>& condition, const std::function<bool()>& givenUp) const;

private:
    // A property of a window that lists windows, as the window manager's hints do.
    std::vector<unsigned long> WindowList(unsigned long window, const char* name) const;
    std::optional<FramedWindow> Framed(unsigned long client) const;

    // Blocks until the server has something to say or the time is up.
    void AwaitServer(int milliseconds) const;
    void TakeEvents(int milliseconds) const;

    _XDisplay* display_ = nullptr;
    unsigned long root_ = 0;
    unsigned long helperWindow_ = 0; // receives the selected text
};
