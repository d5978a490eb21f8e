// The command line, read with QCommandLineParser as Qt programs read theirs, and the export it
// can ask for.

#include "CommandLine.h"

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "FileFormat.h"
#include "FileWriting.h"
#include "GifAnimation.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "QuotedText.h"
#include "ReportedPath.h"
#include "RunExport.h"
#include "RunFaultCause.h"
#include "SceneFileAccess.h"
#include "SceneLink.h"
#include "VexlarVersion.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

constexpr std::initializer_list<FileFormat> ExportFormats{FileFormat::Gif, FileFormat::Png, FileFormat::Svg,
                                                          FileFormat::Pdf};

void PrintError(const QString& line) {
    std::fprintf(stderr, "vexlar: %s\n", qPrintable(line));
}

// A whole number from low to high written in digits alone, or 0.
int ReadWholeNumber(const QString& text, int low, int high) {
    if (text.isEmpty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return 0;
    const int value = text.toInt();
    return value >= low && value <= high ? value : 0;
}

// Qt's own options for every windowed program (-platform xcb, -style=fusion, -reverse). The
// application object takes them out of the command line when it is made, but this command line
// is read before there is one, so they are set aside here and left in argv for it.
QStringList WithoutQtOptions(const QStringList& arguments) {
    static const QStringList withValue{"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "geometry",
                                       "qwindowtitle",
                                       "title",
                                       "qwindowicon",
                                       "icon",
                                       "session",
                                       "style",
                                       "stylesheet",
                                       "display",
                                       "name",
                                       "visual",
                                       "ncols",
                                       "cmap",
                                       "im"};
    static const QStringList alone{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    QStringList kept;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (index == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) {
            kept.append(argument);
            continue;
        }
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("qmljsdebugger") || alone.contains(name))
            continue;
        if (withValue.contains(name)) {
            if (!argument.contains(QLatin1Char('=')))
                ++index; // its value follows
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

// What the user typed, quoted as every report quotes it.
QString Quoted(const QString& typed) {
    return QString::fromStdString(QuotedText::Guillemets(typed.toStdString()));
}

CommandLine Refusal(const QString& text) {
    CommandLine command;
    command.What = CommandLine::Refuse;
    command.Text = text;
    return command;
}

// "X,Y,Z" as three texts, each a number by the panel's rule; an empty result and the problem
// otherwise.
std::optional<std::array<std::string, 3>> ReadVector(const QString& option, const QString& value,
                                                     QString& problem) {
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 3) {
        problem = QStringLiteral("--%1 takes three numbers X,Y,Z joined by commas, not %2")
                      .arg(option, Quoted(value));
        return std::nullopt;
    }
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    std::array<std::string, 3> texts;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string text = parts[axis].toStdString();
        const QString name = QStringLiteral("--%1's %2").arg(option, QLatin1String(axes[axis]));
        try {
            const NumberReading reading = ReadNumber(text);
            if (!reading.IsNumber) {
                problem = QStringLiteral("%1 %2").arg(
                    name, QString::fromStdString(NotANumberReport(text, reading)));
                return std::nullopt;
            }
            // The projection dialog's field would cut it short.
            if (text.size() > MaxFieldCharacters) {
                problem = QStringLiteral("%1 %2").arg(name, QString::fromStdString(TooLongReport(text)));
                return std::nullopt;
            }
        } catch (const FloatFault&) {
            problem = QStringLiteral("%1 %2").arg(name, QString::fromStdString(TooLargeReport(text)));
            return std::nullopt;
        }
        texts[static_cast<std::size_t>(axis)] = text;
    }
    return texts;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows a box in space under a parallel, central or sphere projection and animates it.\n"
        "With --export, makes the run's pictures without opening a window."));
    // Qt's own help option would offer --help-all for Qt's window options, which this parser,
    // reading the command line before any application exists, does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    parser.addOptions({help, version});
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("Loads the scene file <file>."),
                                   QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("export"),
                                    QStringLiteral("Writes the run to <out>: an animated GIF (.gif) or its "
                                                   "last picture (.png, or a pipe such as /dev/stdout; "
                                                   ".svg or .pdf as lines), without opening a window."),
                                    QStringLiteral("out"));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("Speed from 1 (50 ms a frame) to 10 (500 ms); default: "
                                                  "the scene's speed, else 1."),
                                   QStringLiteral("n"));
    const QCommandLineOption frame(QStringLiteral("frame"),
                                   QStringLiteral("With a .png, .svg or .pdf <out>: writes picture <k> of "
                                                  "the run, 1 to %1, instead of the last.")
                                       .arg(AnimationRun::Pictures),
                                   QStringLiteral("k"));
    const QCommandLineOption projection(QStringLiteral("projection"),
                                        QStringLiteral("Draws with the parallel, central or sphere "
                                                       "projection; default: the scene's, else parallel."),
                                        QStringLiteral("kind"));
    const QCommandLineOption eye(QStringLiteral("eye"),
                                 QStringLiteral("The eye of the central and sphere projections, as in "
                                                "25,2.5,2.5; default: the scene's."),
                                 QStringLiteral("x,y,z"));
    const QCommandLineOption normal(QStringLiteral("normal"),
                                    QStringLiteral("The normal of the central projection's plane "
                                                   "through the origin, as in 1,0,0; default: the scene's."),
                                    QStringLiteral("x,y,z"));
    const QCommandLineOption worksheet(
        QStringLiteral("worksheet"),
        QStringLiteral("Writes a worksheet to print to <out.pdf>: pictures of "
                       "the run as lines, the scene's numbers and room to draw, "
                       "without opening a window."),
        QStringLiteral("out.pdf"));
    const QCommandLineOption frames(
        QStringLiteral("frames"),
        QStringLiteral("With --worksheet: the pictures it shows, 1 to %2 of them "
                       "from 1 to %1; default: %3.")
            .arg(QString::number(AnimationRun::Pictures), QString::number(WorksheetMostPictures),
                 QString::fromStdString(WorksheetPicturesText(WorksheetFirstPictures))),
        QStringLiteral("k,..."));
    parser.addOptions({scene, output, speed, frame, projection, eye, normal, worksheet, frames});
    const QCommandLineOption link(
        QStringLiteral("link"),
        QStringLiteral("Prints the address fragment (#scene=...) that opens the scene "
                       "file <file> on Vexlar's web page, without opening a window."),
        QStringLiteral("file"));
    parser.addOption(link);
    const QCommandLineOption describe(
        QStringLiteral("describe"),
        QStringLiteral("Prints what the view of the scene file <file> is: orthogonal or "
                       "oblique, from where, how foreshortened; without opening a window."),
        QStringLiteral("file"));
    parser.addOption(describe);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A scene file, as --scene <file>."),
                                 QStringLiteral("[file]"));

    if (!parser.parse(WithoutQtOptions(arguments)))
        return Refusal(parser.errorText());
    CommandLine command;
    if (parser.isSet(help)) {
        command.What = CommandLine::ShowHelp;
        // Without an application object Qt cannot know the program's name.
        command.Text =
            parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("vexlar"));
        return command;
    }
    if (parser.isSet(version)) {
        command.What = CommandLine::ShowVersion;
        command.Text = QStringLiteral("vexlar %1\n").arg(QLatin1String(VexlarVersion));
        return command;
    }

    // Each option once: a second value would otherwise be dropped without a word.
    for (const QCommandLineOption* option : {&scene, &output, &speed, &frame, &projection, &eye, &normal,
                                             &link, &describe, &worksheet, &frames}) {
        const qsizetype times = parser.values(*option).size();
        if (times > 1)
            return Refusal(QStringLiteral("--%1 is given %2 times; give it once")
                               .arg(option->names().constFirst(), QString::number(times)));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refusal(QStringLiteral("one scene file at most, not %1").arg(files.size()));
    if (!files.isEmpty() && parser.isSet(scene))
        return Refusal(
            QStringLiteral("a scene file given twice, as --scene and as %1").arg(ReportedPath(files[0])));
    // An empty path names no file, as the option or alone: it never means the initial scene.
    if (parser.isSet(scene) || !files.isEmpty()) {
        command.ScenePath = files.isEmpty() ? parser.value(scene) : files[0];
        if (command.ScenePath.isEmpty())
            return Refusal(QStringLiteral("the scene file's path is empty"));
    }

    if (parser.isSet(speed)) {
        command.Speed = ReadWholeNumber(parser.value(speed), MinSpeed, MaxSpeed);
        if (command.Speed == 0)
            return Refusal(
                QStringLiteral("--speed takes a whole number from %1 to %2, not %3")
                    .arg(QString::number(MinSpeed), QString::number(MaxSpeed), Quoted(parser.value(speed))));
    }

    if (parser.isSet(projection)) {
        command.Projection = ProjectionOfWord(parser.value(projection).toStdString());
        if (!command.Projection)
            return Refusal(QStringLiteral("--projection is parallel, central or sphere, not %1")
                               .arg(Quoted(parser.value(projection))));
    }
    for (const auto& [option, vector] :
         {std::pair{&eye, &command.Eye}, std::pair{&normal, &command.Normal}}) {
        if (!parser.isSet(*option))
            continue;
        QString problem;
        *vector = ReadVector(option->names().constFirst(), parser.value(*option), problem);
        if (!*vector)
            return Refusal(problem);
    }

    if (parser.isSet(describe)) {
        if (parser.isSet(output) || parser.isSet(link) || parser.isSet(worksheet))
            return Refusal(
                QStringLiteral("--describe prints what the view is, and --%1 makes something of its own; "
                               "give one")
                    .arg(QLatin1String(parser.isSet(link)        ? "link"
                                       : parser.isSet(worksheet) ? "worksheet"
                                                                 : "export")));
        if (!command.ScenePath.isEmpty())
            return Refusal(
                QStringLiteral("a scene file given twice, as --describe and as %1").arg(command.ScenePath));
        if (parser.isSet(frame))
            return Refusal(QStringLiteral("--frame needs --export with a .png file"));
        command.What = CommandLine::Describe;
        command.ScenePath = parser.value(describe);
        if (command.ScenePath.isEmpty())
            return Refusal(QStringLiteral("the scene file's path is empty"));
        return command;
    }

    if (parser.isSet(frames) && !parser.isSet(worksheet))
        return Refusal(QStringLiteral("--frames needs --worksheet"));
    if (parser.isSet(worksheet)) {
        if (parser.isSet(output) || parser.isSet(link))
            return Refusal(
                QStringLiteral("--worksheet makes something of its own; give it without --%1")
                    .arg(parser.isSet(output) ? QStringLiteral("export") : QStringLiteral("link")));
        if (parser.isSet(frame))
            return Refusal(
                QStringLiteral("--frame picks one picture for --export; --worksheet takes --frames"));
        command.What = CommandLine::Worksheet;
        command.OutputPath = parser.value(worksheet);
        if (FormatOfPath(command.OutputPath, {FileFormat::Pdf}) == FileFormat::None)
            return Refusal(QStringLiteral("--worksheet writes a .pdf file; %1 does not end in .pdf")
                               .arg(Quoted(command.OutputPath)));
        command.Frames = WorksheetFirstPictures;
        if (parser.isSet(frames)) {
            const std::optional<std::vector<int>> chosen =
                ReadWorksheetPictures(parser.value(frames).toStdString());
            if (!chosen)
                return Refusal(
                    QStringLiteral("--frames takes 1 to %1 pictures from 1 to %2 joined by commas, "
                                   "as in %3, not %4")
                        .arg(QString::number(WorksheetMostPictures), QString::number(AnimationRun::Pictures),
                             QString::fromStdString(WorksheetPicturesText(WorksheetFirstPictures)),
                             Quoted(parser.value(frames))));
            command.Frames = *chosen;
        }
        if (!command.ScenePath.isEmpty() && NamesTheSameFile(command.OutputPath, command.ScenePath))
            return Refusal(
                QStringLiteral("--worksheet %1 is the scene file %2: the worksheet needs a file of its own")
                    .arg(Quoted(command.OutputPath), Quoted(command.ScenePath)));
        return command;
    }

    if (parser.isSet(link)) {
        if (parser.isSet(output))
            return Refusal(QStringLiteral("--link and --export each make something of their own; give one"));
        if (!command.ScenePath.isEmpty())
            return Refusal(
                QStringLiteral("a scene file given twice, as --link and as %1").arg(command.ScenePath));
        if (parser.isSet(frame))
            return Refusal(QStringLiteral("--frame needs --export with a .png, .svg or .pdf file"));
        command.What = CommandLine::PrintLink;
        command.ScenePath = parser.value(link);
        if (command.ScenePath.isEmpty())
            return Refusal(QStringLiteral("the scene file's path is empty"));
        return command;
    }

    if (!parser.isSet(output)) {
        if (parser.isSet(frame))
            return Refusal(QStringLiteral("--frame needs --export with a .png, .svg or .pdf file"));
        return command;
    }
    command.What = CommandLine::Export;
    command.OutputPath = parser.value(output);
    const FileFormat format = FormatOfPath(command.OutputPath, ExportFormats);
    if (format == FileFormat::None)
        return Refusal(
            QStringLiteral("--export writes .gif, .png, .svg or .pdf files; %1 ends in none of them")
                .arg(Quoted(command.OutputPath)));
    if (parser.isSet(frame)) {
        if (format == FileFormat::Gif)
            return Refusal(QStringLiteral(
                "--frame picks one picture for a .png, .svg or .pdf file; a .gif holds them all"));
        command.Frame = ReadWholeNumber(parser.value(frame), 1, AnimationRun::Pictures);
        if (command.Frame == 0)
            return Refusal(QStringLiteral("--frame takes a picture from 1 to %1, not %2")
                               .arg(QString::number(AnimationRun::Pictures), Quoted(parser.value(frame))));
    }
    if (!command.ScenePath.isEmpty() && NamesTheSameFile(command.OutputPath, command.ScenePath))
        return Refusal(
            QStringLiteral("--export %1 is the scene file %2: the pictures need a file of their own")
                .arg(Quoted(command.OutputPath), Quoted(command.ScenePath)));
    return command;
}

std::optional<Scene> WithProjectionOverrides(const CommandLine& command, Scene scene, QString& problem,
                                             QStringList& warnings) {
    SceneProjection& projection = scene.Projection;
    if (command.Projection)
        projection.Kind = *command.Projection;
    const QString kind = QString::fromLatin1(ProjectionWord(projection.Kind));
    struct Override {
        const char* Option;
        const std::optional<std::array<std::string, 3>>& Given;
        std::array<std::string, 3>& Texts;
        bool Used;
        const char* Users;
        const char* Needed; // as the refusal names it
    };
    for (const Override& vector :
         {Override{"eye", command.Eye, projection.Eye, UsesEye(projection.Kind),
                   "the central and sphere projections", "an eye"},
          Override{"normal", command.Normal, projection.Normal, UsesNormal(projection.Kind),
                   "the central projection", "a normal"}}) {
        if (vector.Given && !vector.Used)
            warnings.append(QStringLiteral("--%1 is used by %2 only; the %3 projection ignores it")
                                .arg(QLatin1String(vector.Option), QLatin1String(vector.Users), kind));
        if (!vector.Used) {
            vector.Texts = {};
            continue;
        }
        if (vector.Given)
            vector.Texts = *vector.Given;
        if (vector.Texts[0].empty()) {
            problem = QStringLiteral("the %1 projection needs %2, and the scene gives none: give --%3 X,Y,Z")
                          .arg(kind, QLatin1String(vector.Needed), QLatin1String(vector.Option));
            return std::nullopt;
        }
    }
    return scene;
}

std::optional<Scene> ReadCommandScene(const CommandLine& command) {
    QString problem;
    const SceneFileReading reading = ReadSceneFromFile(command.ScenePath, problem);
    if (!reading.IsScene) {
        PrintError(problem);
        return std::nullopt;
    }
    PrintSceneWarnings(command.ScenePath, reading);
    QStringList warnings;
    std::optional<Scene> scene = WithProjectionOverrides(command, reading.Texts, problem, warnings);
    for (const QString& warning : warnings)
        PrintError(QStringLiteral("warning: %1").arg(warning));
    if (!scene) {
        PrintError(problem);
        return std::nullopt;
    }
    if (command.Speed != 0)
        scene->Speed = command.Speed;
    return scene;
}

int PrintToStandardOutput(const std::string& text) {
    // Standard output is buffered: a full disk or a closed pipe shows only at the flush.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError(QStringLiteral("cannot write to standard output: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return ExitFailure;
    }
    return ExitSuccess;
}

int RunPrintLink(const CommandLine& command) {
    const std::optional<Scene> scene = ReadCommandScene(command);
    if (!scene)
        return ExitUsage;
    return PrintToStandardOutput(SceneLink::Fragment(*scene) + '\n');
}

namespace {

// The scene the command line asks for, read as "Start" reads the panel, with its texts; an exit
// code when it cannot be had, said on standard error.
std::optional<SceneNumbers> CommandScene(const CommandLine& command, Scene& texts, int& exitCode) {
    texts = Scene::Initial();
    if (!command.ScenePath.isEmpty()) {
        QString problem;
        const SceneFileReading reading = ReadSceneFromFile(command.ScenePath, problem);
        if (!reading.IsScene) {
            PrintError(problem);
            exitCode = ExitUsage;
            return std::nullopt;
        }
        PrintSceneWarnings(command.ScenePath, reading);
        texts = reading.Texts;
    }
    QString problem;
    QStringList warnings;
    const std::optional<Scene> overridden = WithProjectionOverrides(command, texts, problem, warnings);
    for (const QString& warning : warnings)
        PrintError(QStringLiteral("warning: %1").arg(warning));
    if (!overridden) {
        PrintError(problem);
        exitCode = ExitUsage;
        return std::nullopt;
    }
    texts = *overridden;
    // Every text came from a scene file or the options, which were read as numbers already, so
    // only a fault of the program's own would stop it here.
    SceneNumbers numbers;
    if (const std::optional<SceneFieldFailure> failure = ReadSceneNumbers(*overridden, numbers)) {
        PrintError(QString::fromStdString(WithFullStop(failure->Report)));
        exitCode = ExitUsage;
        return std::nullopt;
    }
    if (command.Speed != 0)
        numbers.Speed = command.Speed;
    return numbers;
}

// Makes the bytes and writes them to the command's output; the exit code.
int WriteMade(const CommandLine& command, const std::function<QByteArray(RunFaultCause&)>& make) {
    QByteArray bytes;
    RunFaultCause cause;
    try {
        bytes = make(cause);
    } catch (const FloatFault& fault) {
        // The window's report in one line: the fault's text, then what to change in the scene.
        PrintError(QString::fromStdString(WithFullStop(cause.Message(fault.what()))));
        return ExitFailure;
    } catch (const std::exception& failure) {
        PrintError(QString::fromUtf8(failure.what()));
        return ExitFailure;
    }
    const QString writing = WriteWholeFile(command.OutputPath, bytes);
    if (!writing.isEmpty()) {
        PrintError(writing);
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace

bool NeedsGuiApplication(const CommandLine& command) {
    return command.What == CommandLine::Worksheet ||
           (command.What == CommandLine::Export &&
            FormatOfPath(command.OutputPath, ExportFormats) == FileFormat::Pdf);
}

int RunExport(const CommandLine& command) {
    Scene texts;
    int exitCode = ExitSuccess;
    const std::optional<SceneNumbers> numbers = CommandScene(command, texts, exitCode);
    if (!numbers)
        return exitCode;
    const FileFormat format = FormatOfPath(command.OutputPath, ExportFormats);
    const int picture = command.Frame == 0 ? AnimationRun::Pictures : command.Frame;
    return WriteMade(command, [&](RunFaultCause& cause) {
        if (format == FileFormat::Png)
            return MakeRunPng(*numbers, picture, nullptr, &cause);
        if (IsLineFormat(format))
            return MakeRunLines(*numbers, picture, format, nullptr, &cause);
        return MakeRunGif(*numbers, {}, nullptr, &cause);
    });
}

int RunWorksheet(const CommandLine& command) {
    Scene texts;
    int exitCode = ExitSuccess;
    const std::optional<SceneNumbers> numbers = CommandScene(command, texts, exitCode);
    if (!numbers)
        return exitCode;
    return WriteMade(command, [&](RunFaultCause& cause) {
        return MakeWorksheetPdf(texts, *numbers, command.Frames, PaperOfLocale(), &cause);
    });
}
