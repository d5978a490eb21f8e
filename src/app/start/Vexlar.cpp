// The program body of Vexlar: two windows, a box in space and its animation; or, asked on the
// command line, the animation's pictures written to a file without any window.

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "LanguageChoice.h"
#include "Program.h"
#include "SceneDescription.h"
#include "SceneFileAccess.h"
#include "Translation.h"
#include "VexlarVersion.h"

#include <QApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("vexlar"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VexlarVersion));
    const std::string language = ChooseLanguage();
    // The command line is read before any application object, so that help, version, usage
    // errors and the export never need a display.
    const CommandLine command = ParseCommandLine(Arguments(argc, argv));
    switch (command.What) {
    case CommandLine::ShowHelp:
    case CommandLine::ShowVersion:
        // Standard output is buffered: a full disk or a closed terminal shows only at the flush.
        if (std::fputs(qPrintable(command.Text), stdout) < 0 || std::fflush(stdout) != 0 ||
            std::ferror(stdout)) {
            std::fprintf(
                stderr, "vexlar: %s\n",
                Filled(Tr("cannot write to standard output: {reason}"), {{"reason", std::strerror(errno)}})
                    .c_str());
            return ExitFailure;
        }
        return ExitSuccess;
    case CommandLine::Refuse:
        std::fprintf(stderr, "vexlar: %s\n%s\n", qPrintable(command.Text),
                     Tr("Try 'vexlar --help' for the options.").c_str());
        return ExitUsage;
    case CommandLine::Export:
    case CommandLine::Worksheet: {
        // A PDF's fonts need a GUI application, which gets the "offscreen" platform here: no
        // display is ever opened on this path. Everything else takes a core application only.
        if (NeedsGuiApplication(command)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's note that a session without a runtime folder gets one in /tmp concerns windows,
            // which this path never opens; a cron job or a build would only see noise.
            static const QtMessageHandler qtHandler = qInstallMessageHandler(nullptr);
            qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
                        qtHandler(type, context, message);
                });
            QGuiApplication application(argc, argv);
            return command.What == CommandLine::Worksheet ? RunWorksheet(command) : RunExport(command);
        }
        QCoreApplication application(argc, argv);
        return RunExport(command);
    }
    case CommandLine::PrintLink:
        return RunPrintLink(command);
    case CommandLine::Describe:
        return RunDescribe(command);
    case CommandLine::OpenWindows:
        break;
    }

    std::optional<Scene> scene;
    QString sceneProblem;
    if (!command.ScenePath.isEmpty()) {
        const SceneFileReading reading = ReadSceneFromFile(command.ScenePath, sceneProblem);
        if (reading.IsScene) {
            PrintSceneWarnings(command.ScenePath, reading);
            scene = reading.Texts;
        } else {
            // Opened from a file manager, a line on standard error would go unseen: the windows
            // open with the panel's initial scene and the report shows what is wrong.
            std::fprintf(stderr, "vexlar: %s\n", qPrintable(sceneProblem));
        }
    }
    if (command.Speed != 0) {
        // --speed alone sets the speed bar of the panel's own scene.
        if (!scene)
            scene = Scene::Initial();
        scene->Speed = command.Speed;
    }
    if (command.Projection || command.Eye || command.Normal) {
        QString problem;
        QStringList warnings;
        scene = WithProjectionOverrides(command, scene.value_or(Scene::Initial()), problem, warnings);
        for (const QString& warning : warnings)
            std::fprintf(stderr, "vexlar: %s\n",
                         Filled(Tr("warning: {warning}"), {{"warning", warning.toStdString()}}).c_str());
        if (!scene) {
            std::fprintf(stderr, "vexlar: %s\n", qPrintable(problem));
            return ExitUsage;
        }
    }

    // The windows' threads (fontconfig's warm-up, Qt's X event reader) allocate little and
    // rarely; an arena of their own each would hold its pages apart from the main heap's,
    // raising the peak for no gain in speed.
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
    // A picture saved into a pipe whose reader has gone is a failed save to report, not a
    // reason to end the program and lose the panel.
#if defined(SIGPIPE)
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Without a display to reach, this says so in one line and ends with code 1.
    const auto application = OpenDisplay(argc, argv);
    InstallQtTranslations(language);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexlar.Vexlar"));
    return RunProgram(scene, sceneProblem);
}
