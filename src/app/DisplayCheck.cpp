// Opening the display without Qt's abort. A reachable display costs nothing extra: the check
// listens to what Qt says while it starts, and only when Qt gives up does it look at the
// display itself to say why.

#include "DisplayCheck.h"

#include "FontConfigWarmUp.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A message Qt gave while the application was being created, kept with its context so it can
// be handed on unchanged once the creation has succeeded.
struct HeldMessage {
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::string Category;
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
    xcb_connection_t* connection = xcb_connect(displayName, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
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
        heldMessages.push_back({type, context.file != nullptr ? context.file : "", context.line,
                                context.function != nullptr ? context.function : "",
                                context.category != nullptr ? context.category : "", text});
        return;
    }
    const char* display = Variable("DISPLAY");
    const char* platform = Variable("QT_QPA_PLATFORM");
    const bool onX = platform == nullptr || std::string(platform).starts_with("xcb");
    if (onX && display != nullptr && !XServerAnswers(display)) {
        Refuse(std::string("cannot reach the display named in DISPLAY (") + display +
               "); check that its X server runs and lets you in.");
    }
    // Something else stopped the plug-in; Qt's own first line says what.
    Refuse("cannot open its windows: " + text.section(QLatin1Char('\n'), 0, 0).toStdString());
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
    if (Variable("QT_QPA_PLATFORM") == nullptr && Variable("DISPLAY") == nullptr &&
        Variable("WAYLAND_DISPLAY") == nullptr) {
        Refuse("no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "start it from a desktop session.");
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
                                         message.Category.c_str());
        qt_message_output(message.Type, context, message.Text);
    }
    heldMessages.clear();
    return application;
}
