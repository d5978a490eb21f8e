// Opening the display without Qt's abort. A reachable display costs nothing extra: the check
// listens to what Qt says while it starts, and only when Qt gives up does it look at the
// display itself to say why.

#include "DisplayCheck.h"

#include "FontConfigWarmUp.h"

#include <sys/stat.h>
#if VEXLAR_XCB_AND_FONTCONFIG
#include <xcb/xcb.h>
#endif

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A message Qt gave while the application was being created, kept with its context so it can
// be handed on unchanged once the creation has succeeded. A context without a category keeps
// none: an empty one would be printed as a stray ": " before the message.
struct HeldMessage {
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::optional<std::string> Category;
    QString Text;
};

std::vector<HeldMessage> heldMessages;

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Whether an X server answers at the display named in DISPLAY: one connection, set up and
// closed. Done only after Qt has failed, so a start that works never pays for it.
bool XServerAnswers(const char* displayName) {
#if VEXLAR_XCB_AND_FONTCONFIG
    xcb_connection_t* connection = xcb_connect(displayName, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
#else
    static_cast<void>(displayName);
    return true; // nothing to ask with: Qt's own message stands
#endif
}

bool QtSaid(const char* words) {
    return std::any_of(heldMessages.begin(), heldMessages.end(), [words](const HeldMessage& message) {
        return message.Text.contains(QLatin1String(words));
    });
}

// Why no Wayland compositor can be reached, when that can be told without Qt: the socket that
// WAYLAND_DISPLAY names is not there, or XDG_RUNTIME_DIR, the folder it names it in, is not set.
// Empty when nothing is found.
std::string WaylandSocketProblem() {
    const char* named = Variable("WAYLAND_DISPLAY");
    const std::string name = named != nullptr ? named : "wayland-0"; // the client library's default
    std::string socket = name;
    if (!name.starts_with('/')) {
        const char* runtimeFolder = Variable("XDG_RUNTIME_DIR");
        if (runtimeFolder == nullptr)
            return "cannot reach the Wayland display (" + name +
                   "): XDG_RUNTIME_DIR, the folder of its socket, is not set; start it from a desktop "
                   "session.";
        socket = std::string(runtimeFolder) + "/" + name;
    }
    struct stat status {};
    if (stat(socket.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return "cannot reach the Wayland display (" + name + "): there is no socket " + socket +
               "; check that its compositor runs.";
    return {};
}

// Why Qt could not start on Wayland, once it has given up: its plug-in is missing, or no
// compositor is there.
std::string WaylandProblem() {
    if (QtSaid("Could not find the Qt platform plugin \"wayland\""))
        return "cannot open its windows on Wayland: Qt's Wayland plug-in is not installed (Debian "
               "package qt6-wayland).";
    return WaylandSocketProblem();
}

[[noreturn]] void Refuse(const std::string& line) {
    std::fputs(("vexlar: " + line + "\n").c_str(), stderr);
    std::fflush(stderr);
    // The application is half made: no destructor of Qt's may run now.
    std::_Exit(1);
}

// Holds every message while the application is created. Qt's fatal message there means that
// no windowing plug-in could start; the messages before it only retell that at length.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back(
            {type, context.file != nullptr ? context.file : "", context.line,
             context.function != nullptr ? context.function : "",
             context.category != nullptr ? std::optional<std::string>(context.category) : std::nullopt,
             text});
        return;
    }
    const char* display = Variable("DISPLAY");
    const char* platform = Variable("QT_QPA_PLATFORM");
    const bool onWayland = platform != nullptr && std::string(platform).starts_with("wayland");
    const bool onX = platform == nullptr || std::string(platform).starts_with("xcb");
    if (!onWayland && onX && display != nullptr && !XServerAnswers(display)) {
        Refuse(std::string("cannot reach the display named in DISPLAY (") + display +
               "); check that its X server runs and lets you in.");
    }
    if (onWayland || QtSaid("platform plugin \"wayland\"")) {
        const std::string problem = WaylandProblem();
        if (!problem.empty())
            Refuse(problem);
    }
    // Something else stopped the plug-in. Qt's first warning says what; its last one, the
    // fatal message, only says that no plug-in started and suggests reinstalling.
    QString first = text;
    for (const HeldMessage& message : heldMessages) {
        if (message.Type == QtWarningMsg || message.Type == QtCriticalMsg) {
            first = message.Text;
            break;
        }
    }
    Refuse("cannot open its windows: " + first.section(QLatin1Char('\n'), 0, 0).toStdString());
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
    if (Variable("QT_QPA_PLATFORM") == nullptr && Variable("DISPLAY") == nullptr &&
        Variable("WAYLAND_DISPLAY") == nullptr) {
        Refuse("no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "start it from a desktop session.");
    }
    // Asked for Wayland alone, with no other plug-in to fall back on, a compositor that cannot be
    // there is said at once: the Wayland library would print its own line before Qt's.
    const char* platform = Variable("QT_QPA_PLATFORM");
    if (platform != nullptr && std::string(platform).starts_with("wayland") &&
        std::string(platform).find(';') == std::string::npos) {
        const std::string problem = WaylandSocketProblem();
        if (!problem.empty())
            Refuse(problem);
    }
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    std::unique_ptr<QApplication> application;
    {
        const FontConfigWarmUp fonts; // meanwhile, ready before the windows need it
        application = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                         message.Category ? message.Category->c_str() : nullptr);
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
    return application;
}
