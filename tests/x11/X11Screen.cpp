// The test's Xlib client. Xlib's names stay in this file: its macros clash with Qt's.

#include "X11Screen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <sys/select.h>

namespace {

// Asks the X server about windows, focus and pixels over one connection, which Open makes and
// Close ends. Titles are looked up among the root's children or in the window manager's client
// list, and questions about a window that may vanish run under IgnoredErrors, so a lost window
// becomes an empty result. WaitUntil repeats a condition and between tries sleeps until the server
// sends something or this time has passed, then drops the events. SelectedText picks its one event
// out of the queue instead.
constexpr int LongestQuietMilliseconds = 20;

Atom InternAtom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The window's title: _NET_WM_NAME in UTF-8 where the client sets it, else WM_NAME.
QString WindowTitle(Display* display, ::Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes of a title are read. Without the
    // property data stays null and WM_NAME is tried.
    if (XGetWindowProperty(display, window, InternAtom(display, "_NET_WM_NAME"), 0, 1024, False,
                           InternAtom(display, "UTF8_STRING"), &type, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        // XFetchName accepts only a property of type STRING, whose encoding is Latin-1.
        const QString title = QString::fromLatin1(name);
        XFree(name);
        return title;
    }
    return {};
}

// Errors about a window that went away while we asked about it are answers, not failures:
// they are dropped while this lives.
class IgnoredErrors {
public:
    // Xlib's default handler would end the test program at the first BadWindow. The handler is one
    // for the whole process, so the former one is kept and put back; nested scopes, as when
    // ManagedWindow's callers hold one too, unwind in order.
    explicit IgnoredErrors(Display* display)
        : display_(display), previous_(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    IgnoredErrors(const IgnoredErrors&) = delete;
    IgnoredErrors& operator=(const IgnoredErrors&) = delete;
    ~IgnoredErrors() {
        XSync(display_, False); // every error of our requests has come in and been dropped
        XSetErrorHandler(previous_);
    }

private:
    Display* display_;
    XErrorHandler previous_;
};

// A channel of a pixel read through its mask: the masks of a 24-bit screen hold 8 bits each.
uint32_t Channel(unsigned long pixel, unsigned long mask) {
    // With the mask 0x00FF00 the pixel 0x123456 leaves 0x3400, and the mask's 8 trailing zeros
    // shift that down to 0x34.
    return uint32_t((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
}

} // namespace

bool X11Screen::Open(const QString& displayName) {
    display_ = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (display_ == nullptr)
        return false;
    root_ = DefaultRootWindow(display_);
    // Windows that appear, map, unmap or go away wake a waiting test at once.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Never mapped: it exists to receive the answer in SelectedText, and TopLevelWindows leaves it
    // out.
    helperWindow_ = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
    XSync(display_, False);
    return true;
}

void X11Screen::Close() {
    if (display_ == nullptr)
        return;
    XDestroyWindow(display_, helperWindow_);
    XCloseDisplay(display_);
    // Marks the connection as closed, so a second Close returns at once.
    display_ = nullptr;
}

// XQueryTree gives the root's children in stacking order, lowest first, and the result keeps that
// order. Under a window manager that reparents, a framed window is not among them, only its frame;
// ManagedWindow finds the window itself.
std::vector<TopLevelWindow> X11Screen::TopLevelWindows() const {
    std::vector<TopLevelWindow> windows;
    ::Window rootReturn = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, root_, &rootReturn, &parent, &children, &count) == 0)
        return windows;
    for (unsigned int index = 0; index < count; ++index) {
        if (children[index] == helperWindow_)
            continue;
        // A child may have gone since the tree was read; Window then gives nothing and the child
        // is left out.
        if (std::optional<TopLevelWindow> window = Window(children[index]))
            windows.push_back(*window);
    }
    if (children != nullptr)
        XFree(children);
    return windows;
}

// The server gives the position relative to the parent, so Geometry is a place on the screen only
// for a child of the root. Mapped is true only when the ancestors are mapped as well.
std::optional<TopLevelWindow> X11Screen::Window(unsigned long id) const {
    const IgnoredErrors ignored(display_);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, id, &attributes) == 0)
        return std::nullopt;
    return TopLevelWindow{id, WindowTitle(display_, id),
                          QRect(attributes.x, attributes.y, attributes.width, attributes.height),
                          attributes.map_state == IsViewable};
}

// With several candidates the lowest in the stack is returned.
std::optional<TopLevelWindow> X11Screen::OtherMappedWindow(unsigned long first, unsigned long second) const {
    for (const TopLevelWindow& window : TopLevelWindows())
        if (window.Mapped && window.Id != first && window.Id != second)
            return window;
    return std::nullopt;
}

std::optional<TopLevelWindow> X11Screen::MappedWindow(const QString& title) const {
    std::optional<TopLevelWindow> found;
    for (const TopLevelWindow& window : TopLevelWindows()) {
        if (!window.Mapped || window.Title != title)
            continue;
        // Two mapped windows of one title give no answer rather than either of them, so a wait for
        // the title goes on until one is left.
        if (found)
            return std::nullopt;
        found = window;
    }
    return found;
}

// Gives 0 both when the window names no parent and when it is gone.
unsigned long X11Screen::TransientFor(unsigned long window) const {
    const IgnoredErrors ignored(display_);
    ::Window parent = 0;
    if (XGetTransientForHint(display_, window, &parent) == 0)
        return 0;
    return parent;
}

bool X11Screen::HasWindowManager() const {
    const IgnoredErrors ignored(display_);
    const std::vector<unsigned long> check = WindowList(root_, "_NET_SUPPORTING_WM_CHECK");
    // The root names a check window, and that window must name itself. A property left behind by a
    // window manager that has died points to a window that is gone, whose list is empty, so the
    // answer is false.
    return check.size() == 1 && WindowList(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
}

std::optional<FramedWindow> X11Screen::ManagedWindow(const QString& title) const {
    const IgnoredErrors ignored(display_);
    std::optional<FramedWindow> found;
    // The list holds the clients themselves, not their frames, so the titles compared are those
    // the programs set.
    for (const unsigned long client : WindowList(root_, "_NET_CLIENT_LIST")) {
        if (WindowTitle(display_, client) != title)
            continue;
        if (found)
            return std::nullopt;
        found = Framed(client);
        if (!found)
            return std::nullopt;
    }
    return found;
}

// A missing property, one of another type and a vanished window all give an empty list. At most
// 4096 windows are read.
std::vector<unsigned long> X11Screen::WindowList(unsigned long window, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> windows;
    if (XGetWindowProperty(display_, window, InternAtom(display_, name), 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        // Xlib hands 32-bit items over as longs.
        if (type == XA_WINDOW && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            // The count is of items, not bytes: on 64-bit Linux each takes 8 bytes here, though
            // the server sends 4.
            windows.assign(items, items + count);
        }
        XFree(data);
    }
    return windows;
}

std::optional<FramedWindow> X11Screen::Framed(unsigned long client) const {
    XWindowAttributes clientAttributes{};
    if (XGetWindowAttributes(display_, client, &clientAttributes) == 0)
        return std::nullopt;
    int screenX = 0;
    int screenY = 0;
    ::Window child = 0;
    // A framed client's own x and y are relative to its frame, so its corner is translated to the
    // root's coordinates.
    if (XTranslateCoordinates(display_, client, root_, 0, 0, &screenX, &screenY, &child) == 0)
        return std::nullopt;

    // The frame is the client's ancestor that is a child of the root window.
    ::Window frame = client;
    // Climbs one parent at a time. A client that sits directly on the root ends the loop in the
    // first round and counts as its own frame.
    for (;;) {
        ::Window rootReturn = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, frame, &rootReturn, &parent, &children, &count) == 0)
            return std::nullopt;
        if (children != nullptr)
            XFree(children);
        if (parent == root_ || parent == 0)
            break;
        frame = parent;
    }
    XWindowAttributes frameAttributes{};
    if (XGetWindowAttributes(display_, frame, &frameAttributes) == 0)
        return std::nullopt;
    // X measures width and height inside the border but places x and y at its outer corner: a
    // width of 500 with a border of 1 covers 502 pixels.
    const int border = frameAttributes.border_width;
    return FramedWindow{client, QRect(screenX, screenY, clientAttributes.width, clientAttributes.height),
                        QRect(frameAttributes.x, frameAttributes.y, frameAttributes.width + 2 * border,
                              frameAttributes.height + 2 * border),
                        clientAttributes.map_state == IsViewable};
}

// Besides a window's id this can be 0 for no focus or 1 for PointerRoot, neither of which equals a
// real window.
unsigned long X11Screen::FocusWindow() const {
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    return focus;
}

Picture X11Screen::Grab(const QRect& area) const {
    // A window the window manager is still moving or resizing may reach past the screen for a
    // moment; the server refuses to read there, and the caller, which waits, asks again.
    const QRect screen(0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                       DisplayHeight(display_, DefaultScreen(display_)));
    if (area.isEmpty() || !screen.contains(area))
        return {};
    const IgnoredErrors ignored(display_);
    // Reading the root window gives what the screen shows, with any window that covers the area
    // included.
    XImage* image = XGetImage(display_, root_, area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    Picture picture(area.width(), area.height(), 0);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.At(x, y) = Channel(pixel, image->red_mask) << 16 |
                               Channel(pixel, image->green_mask) << 8 | Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return picture;
}

// Asks as a window manager's close button does, so the program decides what to do. The message is
// only sent on here; the caller has to wait for the effect.
void X11Screen::RequestClose(unsigned long window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = InternAtom(display_, "WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(InternAtom(display_, "WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void X11Screen::RequestMaximized(unsigned long window, bool maximized) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = InternAtom(display_, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = maximized ? 1 : 0; // add, or remove
    event.xclient.data.l[1] = long(InternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT"));
    event.xclient.data.l[2] = long(InternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    event.xclient.data.l[3] = 2; // from a pager, as the user's own request
    // Goes to the root, where the window manager listens through these masks; the window meant is
    // named inside the event.
    XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

std::optional<QString> X11Screen::SelectedText(int milliseconds) const {
    const Atom property = InternAtom(display_, "VEXLAR_TEST_SELECTION");
    const Atom utf8 = InternAtom(display_, "UTF8_STRING");
    // The selection's owner is asked to store its text in the property on the helper window; a
    // SelectionNotify event then tells that it is there or was refused.
    XConvertSelection(display_, XA_PRIMARY, utf8, property, helperWindow_, CurrentTime);
    XFlush(display_);
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        XEvent event{};
        if (XCheckTypedWindowEvent(display_, helperWindow_, SelectionNotify, &event) == 0) {
            AwaitServer(LongestQuietMilliseconds);
            continue;
        }
        if (event.xselection.property == 0) // no owner, or it would not give text
            return std::nullopt;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::optional<QString> text;
        // Reads up to 4 MiB, as the length counts 32-bit units. True deletes the property once it
        // is read to its end, so it does not linger for the next call.
        if (XGetWindowProperty(display_, helperWindow_, property, 0, 1 << 20, True, AnyPropertyType, &type,
                               &format, &count, &remaining, &data) == Success &&
            data != nullptr) {
            text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
            XFree(data);
        }
        return text;
    }
    return std::nullopt;
}

bool X11Screen::WaitUntil(const std::function<bool()>& condition, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    return WaitUntil(condition, [&deadline] { return deadline.hasExpired(); });
}

bool X11Screen::WaitUntil(const std::function<bool()>& condition,
                          const std::function<bool()>& givenUp) const {
    for (;;) {
        // Asked before the deadline, so even a wait of 0 milliseconds looks at the condition.
        if (condition())
            return true;
        if (givenUp())
            return condition(); // a last look, for a test that was itself kept waiting
        TakeEvents(LongestQuietMilliseconds);
    }
}

void X11Screen::AwaitServer(int milliseconds) const {
    // XPending also sends out buffered requests and sees events Xlib has already read; select sees
    // only the socket and would sleep past those.
    if (XPending(display_) > 0)
        return;
    const int descriptor = ConnectionNumber(display_);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(descriptor, &readable);
    // 1500 milliseconds become 1 second and 500000 microseconds.
    timeval timeout{milliseconds / 1000, (milliseconds % 1000) * 1000};
    select(descriptor + 1, &readable, nullptr, nullptr, &timeout);
}

void X11Screen::TakeEvents(int milliseconds) const {
    // The window notices only mean "look again", so they are dropped once they have woken us.
    // The test's own processes are looked after too: QProcess learns of an end in the event loop.
    AwaitServer(milliseconds);
    // Empties the whole queue, a SelectionNotify included, which is why SelectedText calls
    // AwaitServer instead.
    while (XPending(display_) > 0) {
        XEvent event{};
        XNextEvent(display_, &event);
    }
    QCoreApplication::processEvents();
}
