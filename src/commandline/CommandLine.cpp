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
#include "Translation.h"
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

// Given to FormatOfPath by ParseCommandLine, NeedsGuiApplication and RunExport alike, so the three
// agree on the format a path stands for. A format added here also needs a branch in RunExport,
// whose last return makes a GIF of whatever is left over.
constexpr std::initializer_list<FileFormat> ExportFormats{FileFormat::Gif, FileFormat::Png, FileFormat::Svg,
                                                          FileFormat::Pdf};

// The line goes in as an argument to %s, so a percent sign in a path or a typed value is printed
// as it stands. The newline is added here; callers pass text without one.
void PrintError(const QString& line) {
    std::fprintf(stderr, "vexlar: %s\n", qPrintable(line));
}

// A whole number from low to high written in digits alone, or 0.
int ReadWholeNumber(const QString& text, int low, int high) {
    // Three digits at most keep toInt far from overflow, and the digit test turns away signs,
    // spaces and points. Since 0 stands for failure, low has to be at least 1, or a real 0 could
    // not be told from a bad text.
    if (text.isEmpty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return 0;
    const int value = text.toInt();
    // With a range of 1 to 10, "7" and "007" both give 7, "11" gives 0 for being out of range, and
    // "1000" was already turned away by its length.
    return value >= low && value <= high ? value : 0;
}

// Qt's own options for every windowed program (-platform xcb, -style=fusion, -reverse). The
// application object takes them out of the command line when it is made, but this command line
// is read before there is one, so they are set aside here and left in argv for it.
QStringList WithoutQtOptions(const QStringList& arguments) {
    // Names without their dashes. Each of these takes a value, either joined by "=" or as the next
    // argument, and the loop below has to drop both forms whole.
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
    // These take no value, so the argument after one of them is looked at in its own right.
    static const QStringList alone{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    QStringList kept;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        // The first argument is the program's name, which QCommandLineParser expects and skips.
        // Anything without a leading dash is a file or the value of an option kept before it, and
        // "--" is left for the parser, which ends its options there.
        if (index == 0 || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) {
            kept.append(argument);
            continue;
        }
        // One or two dashes are cut off, then everything from the first "=": "-style=fusion" and
        // "--style" both become "style", to be looked up in the lists.
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("qmljsdebugger") || alone.contains(name))
            continue;
        if (withValue.contains(name)) {
            // "-platform=xcb" is one argument, "-platform xcb" two. When the value is missing at
            // the end of the line, the index merely steps past the last argument and the loop
            // ends.
            if (!argument.contains(QLatin1Char('=')))
                ++index; // its value follows
            continue;
        }
        // An option in neither list stays, so that the parser can either take it as one of
        // Vexlar's or report it as unknown.
        kept.append(argument);
    }
    return kept;
}

// What the user typed, quoted as every report quotes it.
std::string Quoted(const QString& typed) {
    // The text goes over as UTF-8, as Said takes it back, so letters outside ASCII survive the way
    // into a report.
    return QuotedText::Guillemets(typed.toStdString());
}

// A text of the catalogue with its placeholders filled in.
QString Said(const std::string& text, std::initializer_list<Placeholder> values = {}) {
    return QString::fromStdString(Filled(text, values));
}

// Placeholders take texts, so the limits shown in help and refusals pass through here, straight
// from the constants that are checked.
std::string Number(int value) {
    return std::to_string(value);
}

// The help with QCommandLineParser's own words in the user's language: its translations would give
// them, but no application object has loaded any when the help is asked for.
QString LocalHelp(QString help, const QString& arguments) {
    // Has to match the first line of the parser's help letter for letter: the program's name
    // already put in by the caller, and arguments the same text that was given to
    // addPositionalArgument. If it does not match, the line stays in Qt's English and nothing else
    // is disturbed.
    const QString usage = QStringLiteral("Usage: vexlar [options] ") + arguments + QLatin1Char('\n');
    if (help.startsWith(usage))
        help.replace(0, usage.size() - 1,
                     Said(Tr("Usage: {program} [options] {arguments}"),
                          {{"program", "vexlar"}, {"arguments", arguments.toStdString()}}));
    // The line breaks on both sides are part of what is sought, so just the heading standing on a
    // line of its own is replaced, not the same word inside an option's description.
    help.replace(QStringLiteral("\nOptions:\n"),
                 QLatin1Char('\n') + Said(Tr("Options:")) + QLatin1Char('\n'));
    help.replace(QStringLiteral("\nArguments:\n"),
                 QLatin1Char('\n') + Said(Tr("Arguments:")) + QLatin1Char('\n'));
    return help;
}

// Every refusal of ParseCommandLine leaves through here with a fresh command, so nothing read
// before the mistake reaches the caller: What is Refuse and Text says why.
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
    // Empty parts are kept and counted: "1,2" gives two parts and "2,5,1,0" four, both refused
    // here, while "1,,3" gives three and its empty middle goes on to the number reader.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 3) {
        problem = Said(Tr("--{option} takes three numbers X,Y,Z joined by commas, not {typed}"),
                       {{"option", option.toStdString()}, {"typed", Quoted(value)}});
        return std::nullopt;
    }
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    std::array<std::string, 3> texts;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string text = parts[axis].toStdString();
        // TRANSLATORS: the option's number for one axis, as in "--eye's y"; it names the number in
        // the reports on it that the number reader writes.
        const std::string name =
            Filled(Tr("{option}'s {axis}"), {{"option", "--" + option.toStdString()}, {"axis", axes[axis]}});
        // The number reader reports in two ways, and both end in a problem text: a reading that is
        // not a number comes back as a result, while a number too large for the arithmetic is
        // thrown as a FloatFault.
        try {
            const NumberReading reading = ReadNumber(text);
            if (!reading.IsNumber) {
                problem = QString::fromStdString(NotANumberReport(name, text, reading));
                return std::nullopt;
            }
            // The projection dialog's field would cut it short.
            if (text.size() > MaxFieldCharacters) {
                problem = QString::fromStdString(TooLongReport(name, text));
                return std::nullopt;
            }
        } catch (const FloatFault&) {
            problem = QString::fromStdString(TooLargeReport(name, text));
            return std::nullopt;
        }
        // The text is kept as typed and the value read from it is dropped; the reading above was a
        // check. The scene holds texts, and CommandScene turns them into numbers later.
        texts[static_cast<std::size_t>(axis)] = text;
    }
    return texts;
}

} // namespace

// Works in stages, and the first mistake found is the one refused. After the parse, help and
// version win over all later checks, so "--help --speed 99" shows the help. Then come the checks
// that hold for every use: each option once, the scene's path, speed, projection, eye and normal.
// Last, one block each for --describe, --worksheet, --link and --export settles What and refuses
// the options it cannot go with. Nothing is printed, and no scene file's content is read here.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Said(Tr("Shows a box in space under a parallel, central or sphere projection and animates it.\n"
                "With --export, makes the run's pictures without opening a window.")));
    // Qt's own help option would offer --help-all for Qt's window options, which this parser,
    // reading the command line before any application exists, does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Said(Tr("Shows this help.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Said(Tr("Shows the version.")));
    parser.addOptions({help, version});
    const QCommandLineOption scene(QStringLiteral("scene"), Said(Tr("Loads the scene file <file>.")),
                                   Said(TrIn("option value", "file")));
    const QCommandLineOption output(QStringLiteral("export"),
                                    Said(Tr("Writes the run to <out>: an animated GIF (.gif) or its "
                                            "last picture (.png, or a pipe such as /dev/stdout; "
                                            ".svg or .pdf as lines), without opening a window.")),
                                    Said(TrIn("option value", "out")));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   Said(Tr("Speed from 1 (50 ms a frame) to 10 (500 ms); default: "
                                           "the scene's speed, else 1.")),
                                   Said(TrIn("option value", "n")));
    // The limit in the text comes from AnimationRun::Pictures, the same constant the check of
    // --frame uses further down, so the help and the check cannot drift apart.
    const QCommandLineOption frame(QStringLiteral("frame"),
                                   Said(Tr("With a .png, .svg or .pdf <out>: writes picture <k> of "
                                           "the run, 1 to {last}, instead of the last."),
                                        {{"last", Number(AnimationRun::Pictures)}}),
                                   Said(TrIn("option value", "k")));
    const QCommandLineOption projection(QStringLiteral("projection"),
                                        Said(Tr("Draws with the parallel, central or sphere "
                                                "projection; default: the scene's, else parallel.")),
                                        Said(TrIn("option value", "kind")));
    const QCommandLineOption eye(QStringLiteral("eye"),
                                 Said(Tr("The eye of the central and sphere projections, as in "
                                         "25,2.5,2.5; default: the scene's.")),
                                 QStringLiteral("x,y,z"));
    const QCommandLineOption normal(QStringLiteral("normal"),
                                    Said(Tr("The normal of the central projection's plane "
                                            "through the origin, as in 1,0,0; default: the scene's.")),
                                    QStringLiteral("x,y,z"));
    const QCommandLineOption worksheet(QStringLiteral("worksheet"),
                                       Said(Tr("Writes a worksheet to print to <out.pdf>: pictures of "
                                               "the run as lines, the scene's numbers and room to draw, "
                                               "without opening a window.")),
                                       Said(TrIn("option value", "out.pdf")));
    // The default shown is made from WorksheetFirstPictures, which is also what command.Frames
    // gets when the option is left out.
    const QCommandLineOption frames(QStringLiteral("frames"),
                                    Said(Tr("With --worksheet: the pictures it shows, 1 to {most} of them "
                                            "from 1 to {last}; default: {pictures}."),
                                         {{"last", Number(AnimationRun::Pictures)},
                                          {"most", Number(WorksheetMostPictures)},
                                          {"pictures", WorksheetPicturesText(WorksheetFirstPictures)}}),
                                    QStringLiteral("k,..."));
    // The help lists options in the order they are added, so this order is what the user sees,
    // with --link and --describe after these.
    parser.addOptions({scene, output, speed, frame, projection, eye, normal, worksheet, frames});
    const QCommandLineOption link(QStringLiteral("link"),
                                  Said(Tr("Prints the address fragment (#scene=...) that opens the scene "
                                          "file <file> on Vexlar's web page, without opening a window.")),
                                  Said(TrIn("option value", "file")));
    parser.addOption(link);
    const QCommandLineOption describe(
        QStringLiteral("describe"),
        Said(Tr("Prints what the view of the scene file <file> is: orthogonal or "
                "oblique, from where, how foreshortened; without opening a window.")),
        Said(TrIn("option value", "file")));
    parser.addOption(describe);
    // Kept in a variable because LocalHelp needs the very same text to recognise the usage line
    // that the parser builds from it.
    const QString fileSyntax = Said(Tr("[file]"));
    parser.addPositionalArgument(Said(TrIn("option value", "file")),
                                 Said(Tr("A scene file, as --scene <file>.")), fileSyntax);

    // parse reports failure by its result, where process would print and end the program itself.
    // That leaves the wording and the exit code to the caller.
    if (!parser.parse(WithoutQtOptions(arguments))) {
        // Qt's own words need its translations, which no application object has loaded yet.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.size() == 1)
            return Refusal(
                Said(Tr("Unknown option '{option}'."), {{"option", unknown.constFirst().toStdString()}}));
        if (unknown.size() > 1)
            return Refusal(Said(Tr("Unknown options: {options}."),
                                {{"options", unknown.join(QStringLiteral(", ")).toStdString()}}));
        // No unknown names means another kind of mistake, such as an option whose value is
        // missing; for that the parser's own sentence is passed on.
        return Refusal(parser.errorText());
    }
    CommandLine command;
    if (parser.isSet(help)) {
        command.What = CommandLine::ShowHelp;
        // Without an application object Qt cannot know the program's name.
        command.Text = LocalHelp(
            parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("vexlar")),
            fileSyntax);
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
        // None of these options has a default value, so the count is the number of times it was
        // typed: 0 when absent, and 2 for "--speed 2 --speed 3", which is refused even if both
        // values are the same.
        const qsizetype times = parser.values(*option).size();
        if (times > 1)
            return Refusal(Said(
                TrCount("--{option} is given {count} time; give it once",
                        "--{option} is given {count} times; give it once", static_cast<unsigned long>(times)),
                {{"option", option->names().constFirst().toStdString()}, {"count", std::to_string(times)}}));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Refusal(
            Said(Tr("one scene file at most, not {count}"), {{"count", std::to_string(files.size())}}));
    // The two ways to name a scene file exclude each other even when they name the same one; past
    // this point at most one of them is set.
    if (!files.isEmpty() && parser.isSet(scene))
        return Refusal(Said(Tr("a scene file given twice, as --scene and as {path}"),
                            {{"path", ReportedPath(files[0]).toStdString()}}));
    // An empty path names no file, as the option or alone: it never means the initial scene.
    if (parser.isSet(scene) || !files.isEmpty()) {
        // From here on an empty ScenePath means that no scene file was given. The later blocks and
        // CommandScene rely on that, which is why an empty path that was typed has to be refused
        // now.
        command.ScenePath = files.isEmpty() ? parser.value(scene) : files[0];
        if (command.ScenePath.isEmpty())
            return Refusal(Said(Tr("the scene file's path is empty")));
    }

    if (parser.isSet(speed)) {
        // In the command, 0 means that no speed was given and the scene's own holds.
        // ReadWholeNumber also answers 0 for a bad text, so that has to be refused at once or it
        // would pass for an absent option.
        command.Speed = ReadWholeNumber(parser.value(speed), MinSpeed, MaxSpeed);
        if (command.Speed == 0)
            return Refusal(Said(Tr("--speed takes a whole number from {low} to {high}, not {typed}"),
                                {{"low", Number(MinSpeed)},
                                 {"high", Number(MaxSpeed)},
                                 {"typed", Quoted(parser.value(speed))}}));
    }

    if (parser.isSet(projection)) {
        // An empty result is a word that names no projection. Without the option the field stays
        // empty too, and WithProjectionOverrides then leaves the scene's projection as it is.
        command.Projection = ProjectionOfWord(parser.value(projection).toStdString());
        if (!command.Projection)
            return Refusal(Said(Tr("--projection is parallel, central or sphere, not {typed}"),
                                {{"typed", Quoted(parser.value(projection))}}));
    }
    // Pairs each option with the field it fills, so both go through the same reading. An option
    // that was not given leaves its field empty, which later means the scene's own vector.
    for (const auto& [option, vector] :
         {std::pair{&eye, &command.Eye}, std::pair{&normal, &command.Normal}}) {
        if (!parser.isSet(*option))
            continue;
        QString problem;
        *vector = ReadVector(option->names().constFirst(), parser.value(*option), problem);
        if (!*vector)
            return Refusal(problem);
    }

    // This block comes before those of --worksheet, --link and --export, so it has to refuse all
    // three itself; the later blocks need not mention --describe.
    if (parser.isSet(describe)) {
        if (parser.isSet(output) || parser.isSet(link) || parser.isSet(worksheet))
            return Refusal(
                Said(Tr("--describe prints what the view is, and --{option} makes something of its "
                        "own; give one"),
                     {{"option", parser.isSet(link)        ? "link"
                                 : parser.isSet(worksheet) ? "worksheet"
                                                           : "export"}}));
        // The value of --describe is itself the scene's path, so a path already taken from --scene
        // or from a bare file name would be a second one.
        if (!command.ScenePath.isEmpty())
            return Refusal(Said(Tr("a scene file given twice, as --describe and as {path}"),
                                {{"path", command.ScenePath.toStdString()}}));
        if (parser.isSet(frame))
            return Refusal(Said(Tr("--frame needs --export with a .png file")));
        command.What = CommandLine::Describe;
        command.ScenePath = parser.value(describe);
        // The earlier check for an empty path saw --scene and the bare file name, not this
        // option's value, so it is made again here.
        if (command.ScenePath.isEmpty())
            return Refusal(Said(Tr("the scene file's path is empty")));
        return command;
    }

    if (parser.isSet(frames) && !parser.isSet(worksheet))
        return Refusal(Said(Tr("--frames needs --worksheet")));
    if (parser.isSet(worksheet)) {
        if (parser.isSet(output) || parser.isSet(link))
            return Refusal(Said(Tr("--worksheet makes something of its own; give it without --{option}"),
                                {{"option", parser.isSet(output) ? "export" : "link"}}));
        if (parser.isSet(frame))
            return Refusal(Said(Tr("--frame picks one picture for --export; --worksheet takes --frames")));
        command.What = CommandLine::Worksheet;
        command.OutputPath = parser.value(worksheet);
        // With PDF as the one format allowed, a path that --export would take, such as run.gif,
        // gives None here and is refused.
        if (FormatOfPath(command.OutputPath, {FileFormat::Pdf}) == FileFormat::None)
            return Refusal(Said(Tr("--worksheet writes a .pdf file; {path} does not end in .pdf"),
                                {{"path", Quoted(command.OutputPath)}}));
        // Set first and replaced below when --frames is given, so RunWorksheet finds the pictures
        // in the command without knowing about the default.
        command.Frames = WorksheetFirstPictures;
        if (parser.isSet(frames)) {
            const std::optional<std::vector<int>> chosen =
                ReadWorksheetPictures(parser.value(frames).toStdString());
            if (!chosen)
                return Refusal(
                    Said(Tr("--frames takes 1 to {most} pictures from 1 to {last} joined by commas, "
                            "as in {example}, not {typed}"),
                         {{"most", Number(WorksheetMostPictures)},
                          {"last", Number(AnimationRun::Pictures)},
                          {"example", WorksheetPicturesText(WorksheetFirstPictures)},
                          {"typed", Quoted(parser.value(frames))}}));
            command.Frames = *chosen;
        }
        // The worksheet would otherwise be written over the scene it is made from. Without a scene
        // file there is nothing to compare, and the first test stops before the call.
        if (!command.ScenePath.isEmpty() && NamesTheSameFile(command.OutputPath, command.ScenePath))
            return Refusal(
                Said(Tr("--worksheet {path} is the scene file {scene}: the worksheet needs a file of "
                        "its own"),
                     {{"path", Quoted(command.OutputPath)}, {"scene", Quoted(command.ScenePath)}}));
        return command;
    }

    // --describe and --worksheet have returned by now, so --export is the one other mode left to
    // clash with. As with --describe, the option's value becomes the scene's path.
    if (parser.isSet(link)) {
        if (parser.isSet(output))
            return Refusal(Said(Tr("--link and --export each make something of their own; give one")));
        if (!command.ScenePath.isEmpty())
            return Refusal(Said(Tr("a scene file given twice, as --link and as {path}"),
                                {{"path", command.ScenePath.toStdString()}}));
        if (parser.isSet(frame))
            return Refusal(Said(Tr("--frame needs --export with a .png, .svg or .pdf file")));
        command.What = CommandLine::PrintLink;
        command.ScenePath = parser.value(link);
        if (command.ScenePath.isEmpty())
            return Refusal(Said(Tr("the scene file's path is empty")));
        return command;
    }

    // None of the four modes was asked for: What keeps the value it starts with, and the scene's
    // path, speed, projection and vectors go back in the command.
    if (!parser.isSet(output)) {
        if (parser.isSet(frame))
            return Refusal(Said(Tr("--frame needs --export with a .png, .svg or .pdf file")));
        return command;
    }
    command.What = CommandLine::Export;
    command.OutputPath = parser.value(output);
    const FileFormat format = FormatOfPath(command.OutputPath, ExportFormats);
    if (format == FileFormat::None)
        return Refusal(Said(Tr("--export writes .gif, .png, .svg or .pdf files; {path} ends in none of them"),
                            {{"path", Quoted(command.OutputPath)}}));
    if (parser.isSet(frame)) {
        if (format == FileFormat::Gif)
            return Refusal(
                Said(Tr("--frame picks one picture for a .png, .svg or .pdf file; a .gif holds them all")));
        // Frame stays 0 when the option is absent, which RunExport reads as the last picture; a 0
        // from the reader is therefore refused here.
        command.Frame = ReadWholeNumber(parser.value(frame), 1, AnimationRun::Pictures);
        if (command.Frame == 0)
            return Refusal(
                Said(Tr("--frame takes a picture from 1 to {last}, not {typed}"),
                     {{"last", Number(AnimationRun::Pictures)}, {"typed", Quoted(parser.value(frame))}}));
    }
    // The paths are compared before anything is made, so a mistaken command leaves the scene file
    // as it was.
    if (!command.ScenePath.isEmpty() && NamesTheSameFile(command.OutputPath, command.ScenePath))
        return Refusal(
            Said(Tr("--export {path} is the scene file {scene}: the pictures need a file of their own"),
                 {{"path", Quoted(command.OutputPath)}, {"scene", Quoted(command.ScenePath)}}));
    return command;
}

// Changes its own copy of the scene and prints nothing: warnings are collected and a refusal goes
// into problem, with an empty result. The caller says both. The options win over the scene, and
// what the final projection has no use for is cleared.
std::optional<Scene> WithProjectionOverrides(const CommandLine& command, Scene scene, QString& problem,
                                             QStringList& warnings) {
    SceneProjection& projection = scene.Projection;
    // Has to come first: which vectors are used or needed, and the name in the messages, all
    // depend on the projection after the override. "--projection central" on a parallel scene
    // makes an eye and a normal necessary.
    if (command.Projection)
        projection.Kind = *command.Projection;
    const QString kind = QString::fromLatin1(ProjectionWord(projection.Kind));
    // Given and Texts are references, into the command and into the scene copy, so writing through
    // Texts below changes the scene that is returned.
    struct Override {
        const char* Option;
        const std::optional<std::array<std::string, 3>>& Given;
        std::array<std::string, 3>& Texts;
        bool Used;
        const char* Unused; // the warning when the projection has no use for it
        const char* Needed; // the refusal when the projection needs it and has none
    };
    // Marked leaves the texts for Tr to translate at their use, once it is known which of them is
    // needed.
    for (const Override& vector :
         {Override{"eye", command.Eye, projection.Eye, UsesEye(projection.Kind),
                   Marked("--eye is used by the central and sphere projections only; the {kind} projection "
                          "ignores it"),
                   Marked("the {kind} projection needs an eye, and the scene gives none: give --eye X,Y,Z")},
          Override{
              "normal", command.Normal, projection.Normal, UsesNormal(projection.Kind),
              Marked("--normal is used by the central projection only; the {kind} projection ignores it"),
              Marked("the {kind} projection needs a normal, and the scene gives none: give --normal "
                     "X,Y,Z")}}) {
        // An option without use is a warning, not a refusal: "--eye 25,2.5,2.5" with the parallel
        // projection still gives a result.
        if (vector.Given && !vector.Used)
            warnings.append(Said(Tr(vector.Unused), {{"kind", kind.toStdString()}}));
        if (!vector.Used) {
            // Clears the scene's own vector as well, so no leftover eye or normal goes on to the
            // link or the number reading.
            vector.Texts = {};
            continue;
        }
        if (vector.Given)
            vector.Texts = *vector.Given;
        // Tested after the option was put in, so --eye or --normal can supply what the scene
        // lacks. The first text stands for the whole vector: if it is empty, the vector counts as
        // not given.
        if (vector.Texts[0].empty()) {
            problem = Said(Tr(vector.Needed), {{"kind", kind.toStdString()}});
            return std::nullopt;
        }
    }
    return scene;
}

// Gives the scene as texts, without the step to numbers that CommandScene adds. An empty result
// has already been explained on standard error, so a caller has just its exit code to choose.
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
    // Printed before the result is looked at, so the user sees the warnings even when the scene is
    // then refused.
    for (const QString& warning : warnings)
        PrintError(Said(Tr("warning: {warning}"), {{"warning", warning.toStdString()}}));
    if (!scene) {
        PrintError(problem);
        return std::nullopt;
    }
    if (command.Speed != 0)
        scene->Speed = command.Speed;
    return scene;
}

// The result is the program's exit code. A failed write counts as failure, so a script that takes
// the output through a pipe or into a file can tell.
int PrintToStandardOutput(const std::string& text) {
    // Standard output is buffered: a full disk or a closed pipe shows only at the flush.
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError(Said(Tr("cannot write to standard output: {reason}"),
                        {{"reason", QString::fromLocal8Bit(std::strerror(errno)).toStdString()}}));
        return ExitFailure;
    }
    return ExitSuccess;
}

// Standard output gets the fragment and a line break and nothing else; warnings and problems go to
// standard error. A scene that cannot be had gives the usage code, a failed write the failure
// code.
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
    // The start for a command without a scene file. The options are then applied to this scene in
    // the same way as to one from a file, so "--projection" works without any file.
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
        PrintError(Said(Tr("warning: {warning}"), {{"warning", warning.toStdString()}}));
    if (!overridden) {
        PrintError(problem);
        exitCode = ExitUsage;
        return std::nullopt;
    }
    // The caller gets the scene with the overrides in it, matching the numbers read from it below;
    // RunWorksheet hands both on together.
    texts = *overridden;
    // Every text came from a scene file or the options, which were read as numbers already, so
    // only a fault of the program's own would stop it here.
    SceneNumbers numbers;
    if (const std::optional<SceneFieldFailure> failure = ReadSceneNumbers(*overridden, numbers)) {
        PrintError(QString::fromStdString(WithFullStop(failure->Report)));
        exitCode = ExitUsage;
        return std::nullopt;
    }
    // Goes into the numbers alone: texts keeps the speed it came with, so code that needs the
    // speed of the run has to take it from the numbers.
    if (command.Speed != 0)
        numbers.Speed = command.Speed;
    return numbers;
}

// Makes the bytes and writes them to the command's output; the exit code.
int WriteMade(const CommandLine& command, const std::function<QByteArray(RunFaultCause&)>& make) {
    // The whole output is made in memory before WriteWholeFile is called, so a run that stops with
    // a fault has not touched the output file.
    QByteArray bytes;
    // Lives outside the try block because the handler reads it after make has been left by an
    // exception; make passes its address on to the code that does the run.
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
    // An empty text means that the file was written; anything else is the report to print.
    const QString writing = WriteWholeFile(command.OutputPath, bytes);
    if (!writing.isEmpty()) {
        PrintError(writing);
        return ExitFailure;
    }
    return ExitSuccess;
}

} // namespace

// True for the two outputs in PDF, a worksheet and an export whose path ends in .pdf. The answer
// comes from the same lookup RunExport makes. False says nothing about commands that open a
// window: What values other than these two all give it.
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
    // Frame 0 means that no picture was chosen and becomes the last one, as the help promises. A
    // GIF makes no use of the number, since the parser refuses --frame with it.
    const int picture = command.Frame == 0 ? AnimationRun::Pictures : command.Frame;
    // Capturing by reference works because WriteMade calls the function before it returns. All
    // branches have to return the same type, as the lambda's result is deduced from them.
    return WriteMade(command, [&](RunFaultCause& cause) {
        if (format == FileFormat::Png)
            return MakeRunPng(*numbers, picture, nullptr, &cause);
        if (IsLineFormat(format))
            return MakeRunLines(*numbers, picture, format, nullptr, &cause);
        return MakeRunGif(*numbers, {}, nullptr, &cause);
    });
}

// Takes both forms of the scene: the numbers for the run and the texts beside them, each with the
// projection options applied. The pictures come from command.Frames, which the parser has filled
// in either case.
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
