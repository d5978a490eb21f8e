// The program's command line, run as a user runs it: as a child process with no display
// variable at all. Exit codes, the one-line messages, the files written and those left alone.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>

namespace {

// The codes split by cause: Usage stands for a command line or a scene file that cannot be
// accepted, Failure for a request that was understood and then could not be carried out. A bad
// scene shows the difference: with --export it gives Usage, while for the windows without a
// display it gives Failure.
constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int Usage = 2;

// What one run left behind. ExitCode starts at -1, which is none of the three codes above, so a
// run that yields no result fails a comparison with any of them.
struct Outcome {
    int ExitCode = -1;
    QString Output;
    QString Errors;
    QByteArray OutputBytes; // as written, for a picture sent to standard output
};

// Runs the program in the folder with every display variable removed; prepare, when given,
// sets up the process further before it starts.
Outcome RunVexlar(const QString& folder, const QStringList& arguments,
                  const QStringList& extraEnvironment = {},
                  const std::function<void(QProcess&)>& prepare = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well, because a value such as "offscreen" would let Qt start its
    // windowing side without a display and the rows about a missing display would test something
    // else.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Each setting is NAME=value, split at its "=" signs, so a value must not hold another one.
    // "LANG=" inserts an empty value. The settings are inserted in list order over the inherited
    // environment, so of two settings for one name the later wins.
    for (const QString& setting : extraEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The relative paths in the arguments, such as "old.gif", are resolved against this folder,
    // and the messages can therefore be compared without the temporary folder's name in them.
    process.setWorkingDirectory(folder);
    // Called after the environment and the folder are set, so that prepare can still change them,
    // and before the start, as redirections and child modifiers have no effect on a process that
    // already runs.
    if (prepare)
        prepare(process);
    process.start(QStringLiteral(VEXLAR_PROGRAM), arguments);
    // A program that does not start, runs longer than 60 seconds or dies by a signal gives the
    // default Outcome with its exit code of -1. Its error text is dropped too, so such a row fails
    // on the code with empty messages. The process's destructor kills a program that is still
    // running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // Read once and kept in both forms: decoding a PNG as UTF-8 replaces bytes such as 0x89 that
    // are not valid there, so pictures are checked by OutputBytes and texts by Output.
    const QByteArray output = process.readAllStandardOutput();
    return {process.exitCode(), QString::fromUtf8(output), QString::fromUtf8(process.readAllStandardError()),
            output};
}

// A file that cannot be opened gives the same empty array as an empty file. Two absent files would
// therefore compare equal, which is why a test that compares two pictures first checks that both
// runs succeeded.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties an existing file, so a second call restores the content from
// scratch. The file is flushed and closed when the QFile leaves scope. A failed QVERIFY here
// records the failure but returns from this helper alone, and the calling test goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What is at the path, without following a link: f(ile), l(ink), p(ipe), d(irectory),
// c(haracter device), s(ocket), or - for nothing; a file's bytes follow its letter.
QByteArray Node(const QString& path) {
    // lstat() describes a link itself where stat() would describe its target. With stat() a link
    // replaced by a regular file could pass for an untouched one.
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "-";
    // The content is read for regular files alone, since opening a pipe would wait for a writer.
    // "an old file" becomes "fan old file", so one changed byte makes two nodes differ.
    if (S_ISREG(status.st_mode))
        return "f" + Contents(path);
    return S_ISLNK(status.st_mode)    ? "l"
           : S_ISFIFO(status.st_mode) ? "p"
           : S_ISDIR(status.st_mode)  ? "d"
           : S_ISCHR(status.st_mode)  ? "c"
           : S_ISSOCK(status.st_mode) ? "s"
                                      : "?";
}

// Every entry of the folder, and the two devices the tests write to, as Node() sees them.
std::map<QString, QByteArray> Nodes(const QString& folder) {
    std::map<QString, QByteArray> nodes;
    // Without QDir::System the listing leaves out pipes, sockets and links whose target does not
    // exist, and a change to one of those would go unseen.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        nodes[name] = Node(QDir(folder).filePath(name));
    // The devices are keyed by their full paths, which cannot clash with an entry of the folder
    // because a file name holds no slash. A program run by the superuser could replace a device by
    // a regular file, and the letter would then change from c to f.
    for (const char* device : {"/dev/null", "/dev/full"})
        nodes[QLatin1String(device)] = Node(QLatin1String(device));
    return nodes;
}

// The eight bytes that open a PNG. None of them is zero, so the constructor that reads up to a
// terminating zero takes them all.
const QByteArray PngSignature("\x89PNG\r\n\x1a\n");

const QByteArray InitialScene = "A = 0 0 0\nB = 5 0 0\nC = 5 5 0\nD = 0 5 0\n"
                                "A' = 0 0 5\nB' = 5 0 5\nC' = 5 5 5\nD' = 0 5 5\n"
                                "i' = -0.4 -0.4\nj' = 1 0\nk' = 0 1\nx = -20 20\ny = -20 20\n";

} // namespace

// Each test runs the real program through RunVexlar() on files in a temporary folder and checks
// exit code, messages and files. Qt Test calls init() before every test function and every data
// row, and feeds a test from the function of the same name ending in _data. The folder is shared
// by all tests and not emptied between them. refusals() expects no picture but old.gif in it, so
// it has to stay declared before the tests that export there, because Qt Test runs the slots in
// their order of declaration.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Writes the input files anew for each row, so a row that overwrites old.gif leaves nothing
    // behind for the next one. Files not named here, such as an exported run.gif, stay.
    void init() {
        QVERIFY(folder_.isValid());
        Write(folder_.filePath(QStringLiteral("cube.vexlar")), InitialScene);
        // The slowest speed, for telling a scene file's speed from the default of 1: its GIF has
        // delays of 50 hundredths instead of 5.
        Write(folder_.filePath(QStringLiteral("slow.vexlar")), InitialScene + "speed = 10\n");
        // A window from -20 to -20 is well formed as text, so the file is read without complaint
        // and the division by its zero width happens later, in the run.
        Write(folder_.filePath(QStringLiteral("empty-window.vexlar")),
              QByteArray(InitialScene).replace("x = -20 20", "x = -20 -20"));
        Write(folder_.filePath(QStringLiteral("bad.vexlar")),
              QByteArray(InitialScene).replace("B = 5 0 0", "B = 5 0"));
        // The same broken scene under a name with a bell character in it, to see how the message
        // spells the path.
        Write(folder_.filePath(QStringLiteral("bad\a.vexlar")),
              QByteArray(InitialScene).replace("B = 5 0 0", "B = 5 0"));
        // A "%1" in a path must reach the message as it is.
        Write(folder_.filePath(QStringLiteral("scene%1.vexlar")),
              QByteArray(InitialScene).replace("B = 5 0 0", "B = 5 0"));
        // The length is given because the bytes hold zeros, at which a plain string constructor
        // would stop: 8 bytes of signature, 4 of the chunk's length and 4 of its type make 16. The
        // name has no ending, so the content alone tells that it is a picture.
        Write(folder_.filePath(QStringLiteral("drawing")), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
        // Corner A this far out faults at frame 158, in the turn about x.
        Write(folder_.filePath(QStringLiteral("late-fault.vexlar")),
              QByteArray(InitialScene).replace("A = 0 0 0", "A = 1.75e8 0 0"));
        // Known content that is no GIF: a test can tell at once whether the file was left alone or
        // replaced.
        Write(folder_.filePath(QStringLiteral("old.gif")), "an old file");
        // Read, a pipe would wait for a writer forever.
        QVERIFY(mkfifo(QFile::encodeName(folder_.filePath(QStringLiteral("pipe.vexlar"))).constData(),
                       0600) == 0 ||
                errno == EEXIST);
    }

    // Every request that fails says so in one line on standard error, writes nothing and leaves
    // the old file as it was.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine");
        // The types streamed here must match the columns in order and type, or Qt Test stops the
        // run. The names of the parameters follow the columns that refusals() fetches.
        const auto row = [](const char* name, const QStringList& arguments, int exitCode,
                            const QString& line) { QTest::newRow(name) << arguments << exitCode << line; };
        row("unknown ending", {"--export", "old.bmp"}, Usage,
            "vexlar: --export writes .gif, .png, .svg or .pdf files; «old.bmp» ends in none of them");
        row("no ending", {"--export", "run"}, Usage,
            "vexlar: --export writes .gif, .png, .svg or .pdf files; «run» ends in none of them");
        row("unknown option", {"--colour", "red"}, Usage, "vexlar: Unknown option 'colour'.");
        row("speed 0", {"--export", "old.gif", "--speed", "0"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not «0»");
        row("speed 11", {"--export", "old.gif", "--speed", "11"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not «11»");
        // Conversions such as QString::toInt() skip blanks around a number, so this row holds the
        // program to checking the text itself and to quoting it with its blank.
        row("speed with a blank", {"--export", "old.gif", "--speed", " 5"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not « 5»");
        // The run has 333 frames and one picture more, 334, as there is a picture before the first
        // frame and one after each. Rows 0 and 335 are the nearest values outside the range on
        // either side.
        row("frame 0", {"--export", "old.png", "--frame", "0"}, Usage,
            "vexlar: --frame takes a picture from 1 to 334, not «0»");
        row("frame 335", {"--export", "old.png", "--frame", "335"}, Usage,
            "vexlar: --frame takes a picture from 1 to 334, not «335»");
        row("frame of a GIF", {"--export", "old.gif", "--frame", "3"}, Usage,
            "vexlar: --frame picks one picture for a .png, .svg or .pdf file; a .gif holds them all");
        row("frame without export", {"--frame", "3"}, Usage,
            "vexlar: --frame needs --export with a .png, .svg or .pdf file");
        // One path comes by the option and one as a plain argument. Both name the same thing, so
        // the program refuses instead of letting one of them win.
        row("two scene files", {"--scene", "cube.vexlar", "slow.vexlar"}, Usage,
            "vexlar: a scene file given twice, as --scene and as slow.vexlar");
        row("two --scene options", {"--scene", "cube.vexlar", "--scene", "slow.vexlar"}, Usage,
            "vexlar: --scene is given 2 times; give it once");
        // Neither file may appear: the count is checked before anything is written, and refusals()
        // looks for new PNG files after the run.
        row("two exports", {"--export", "a.png", "--export", "b.png"}, Usage,
            "vexlar: --export is given 2 times; give it once");
        row("two speeds", {"--export", "old.gif", "--speed", "2", "--speed", "3"}, Usage,
            "vexlar: --speed is given 2 times; give it once");
        // An empty argument is still an argument. Treated as absent, it would let the export go
        // ahead with the initial scene and replace old.gif.
        row("an empty scene path", {"--export", "old.gif", ""}, Usage,
            "vexlar: the scene file's path is empty");
        row("an empty --scene", {"--export", "old.gif", "--scene", ""}, Usage,
            "vexlar: the scene file's path is empty");
        row("a link and an export", {"--link", "cube.vexlar", "--export", "old.gif"}, Usage,
            "vexlar: --link and --export each make something of their own; give one");
        row("a link and a second scene file", {"--link", "cube.vexlar", "slow.vexlar"}, Usage,
            "vexlar: a scene file given twice, as --link and as slow.vexlar");
        row("a link of a bad scene", {"--link", "bad.vexlar"}, Usage,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        row("a description and an export", {"--describe", "cube.vexlar", "--export", "old.gif"}, Usage,
            "vexlar: --describe prints what the view is, and --export makes something of its own; give one");
        row("a description and a link", {"--describe", "cube.vexlar", "--link", "cube.vexlar"}, Usage,
            "vexlar: --describe prints what the view is, and --link makes something of its own; give one");
        row("a description and a second scene file", {"--describe", "cube.vexlar", "slow.vexlar"}, Usage,
            "vexlar: a scene file given twice, as --describe and as slow.vexlar");
        row("a description of a bad scene", {"--describe", "bad.vexlar"}, Usage,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        row("a description of no file", {"--describe", ""}, Usage, "vexlar: the scene file's path is empty");
        row("a description of one picture", {"--describe", "cube.vexlar", "--frame", "3"}, Usage,
            "vexlar: --frame needs --export with a .png file");
        // The scene file is good and so is the option, but together they lack an eye. The check
        // has to be made on the scene after the options are laid over it.
        row("a description with a sphere and no eye", {"--describe", "cube.vexlar", "--projection", "sphere"},
            Usage, "vexlar: the sphere projection needs an eye, and the scene gives none: give --eye X,Y,Z");
        // The bell is quoted as [U+0007], so that the message shows which character was typed and
        // the terminal does not ring.
        row("a control character typed", {"--export", "old.gif", "--speed", "5\a"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not «5[U+0007]»");
        row("a picture for a scene", {"--export", "old.gif", "drawing"}, Usage,
            "vexlar: drawing: not a scene file: it is PNG image data");
        row("a placeholder in the path", {"--export", "old.gif", "--scene", "scene%1.vexlar"}, Usage,
            "vexlar: scene%1.vexlar:2: «B» takes 3 numbers, not 2");
        row("a bad scene", {"--export", "old.gif", "--scene", "bad.vexlar"}, Usage,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        // For the windows, the file's problem is said first; the windows would show it again.
        row("a bad scene, windows without a display", {"bad.vexlar"}, Failure,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        row("a missing scene", {"--export", "old.gif", "missing.vexlar"}, Usage,
            "vexlar: cannot read missing.vexlar: No such file or directory");
        // The program has to look at the kind of file before it reads. If it read the pipe, it
        // would wait until RunVexlar() gives up after a minute and the row would fail with -1.
        row("a pipe for a scene", {"--export", "old.gif", "pipe.vexlar"}, Usage,
            "vexlar: cannot read pipe.vexlar: it is not a plain file");
        // A path with a control character must not drive the terminal that shows the message.
        row("an escape sequence in a missing scene's path", {"--export", "old.gif", "missing\x1b[2J.vexlar"},
            Usage, "vexlar: cannot read «missing[U+001B][2J.vexlar»: No such file or directory");
        // A raw line end would break the message in two and leave only its first half in the
        // compared line. The guillemets mark a path in which characters were rewritten; the plain
        // missing.vexlar above is shown without them.
        row("a line end in a missing scene's path", {"--export", "old.gif", "missing\n.vexlar"}, Usage,
            "vexlar: cannot read «missing[U+000A].vexlar»: No such file or directory");
        // The guillemets close before ":2:", so the line number stays apart from the quoted path.
        row("a bell in a bad scene's path", {"--export", "old.gif", "bad\a.vexlar"}, Usage,
            "vexlar: «bad[U+0007].vexlar»:2: «B» takes 3 numbers, not 2");
        // The file can be read, so this is a Failure and not a Usage error: the fault arises while
        // the pictures are made. old.gif must survive it, which means that it is not replaced
        // before the run has come through.
        row("a run that faults", {"--export", "old.gif", "empty-window.vexlar"}, Failure,
            "vexlar: Floating point division by zero. The Scale window has no width: x runs from -20 to -20. "
            "Give «Scale x, to» a value other than «Scale x, from».");
        // Picture 158 is shown before the frame that faults; picture 159 would follow it.
        row("a picture after the fault", {"--export", "late.png", "--frame", "159", "late-fault.vexlar"},
            Failure,
            "vexlar: Invalid floating point operation. While the box turns about the y axis, at frame 25 of "
            "100 "
            "(frame 158 of 333), its corner A, then at (-6.22, 6.22, 1.75e8), lies 4.4 million window "
            "heights "
            "above the Scale window, too far to be drawn. Move the box nearer the origin, about which it "
            "turns, "
            "starting with «A, x», or widen the Scale window.");
        row("an unknown projection", {"--export", "old.gif", "--projection", "fisheye"}, Usage,
            "vexlar: --projection is parallel, central or sphere, not «fisheye»");
        // The count of the numbers is checked before their values, and the whole option is quoted.
        row("an eye of two numbers", {"--export", "old.gif", "--projection", "sphere", "--eye", "1,2"}, Usage,
            "vexlar: --eye takes three numbers X,Y,Z joined by commas, not «1,2»");
        // The value is split at its commas into "1", "0;" and "0". The second part is y, and the
        // position is counted from 1 within that part, so the semicolon stands at position 2.
        row("a normal that is no number", {"--export", "old.gif", "--normal", "1,0;,0"}, Usage,
            "vexlar: --normal's y holds «0;», which is not a number: unexpected character ';' at position 2");
        row("central without a normal",
            {"--export", "old.gif", "--projection", "central", "--eye", "25,2.5,2.5"}, Usage,
            "vexlar: the central projection needs a normal, and the scene gives none: give --normal X,Y,Z");
        // Three valid numbers pass the command line, unlike the row before, where the normal is
        // absent. The zero vector is found out when the drawing is made, hence Failure in place of
        // Usage.
        row("central onto no plane",
            {"--export", "old.gif", "--projection", "central", "--eye", "25,2.5,2.5", "--normal", "0,0,0"},
            Failure,
            "vexlar: Invalid floating point operation. The plane normal is zero, so there is no drawing "
            "plane to "
            "project onto. Give «normal, x», «normal, y» or «normal, z» a value other than 0.");
        // The folder must not be created on the way: refusals() has "missing" among the names it
        // looks for afterwards.
        row("a folder that does not exist", {"--export", "missing/run.gif"}, Failure,
            "vexlar: cannot write missing/run.gif: No such file or directory");
        // The sequence would set the title of a terminal that got it raw. Both its escape and its
        // closing bell have to be spelled out, while the printable characters between them stay.
        row("an escape sequence in a folder that does not exist", {"--export", "missing\x1b]0;x\a/run.gif"},
            Failure, "vexlar: cannot write «missing[U+001B]]0;x[U+0007]/run.gif»: No such file or directory");
        // The scene is good here, so the lack of a display is the first thing to report; with
        // bad.vexlar above, the file's problem is.
        row("no display for the windows", {"cube.vexlar"}, Failure,
            "vexlar: no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
            "it "
            "from a desktop session.");
    }
    // Runs one row and checks both what was said and what was left in the folder. Only the first
    // line of standard error is compared, because a hint about --help can follow it.
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        const Outcome outcome = RunVexlar(folder_.path(), arguments);
        QCOMPARE(outcome.ExitCode, exitCode);
        QCOMPARE(outcome.Errors.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(outcome.Output, QString());
        QCOMPARE(Contents(folder_.filePath(QStringLiteral("old.gif"))), QByteArray("an old file"));
        // The filter takes in each kind of name that the rows could have left: the PNG files, GIF
        // files other than old.gif, and the folder "missing". Name filters ignore case unless told
        // otherwise, so a run.PNG from another test would count as well.
        const QStringList written =
            QDir(folder_.path()).entryList({"*.png", "*.gif", "missing"}, QDir::AllEntries);
        QCOMPARE(written, QStringList{QStringLiteral("old.gif")});
    }

    // The page's fragment for a scene file, on one line: the file's scene as it is written, with
    // the command line's speed and projection over its own.
    void theLinkOfASceneFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("scene");
        // The scene is written out under a heading line and with its speed, although the file
        // gives none: the default of 1 becomes a line of its own.
        QTest::newRow("as the file says")
            << QStringList{"--link", "cube.vexlar"} << "# Vexlar scene\n" + InitialScene + "speed = 1\n";
        QTest::newRow("another speed") << QStringList{"--link", "slow.vexlar", "--speed", "3"}
                                       << "# Vexlar scene\n" + InitialScene + "speed = 3\n";
        // The numbers keep the spelling they were typed in, so "+2.5" does not turn into "2.5";
        // the commas of the option become the blanks of the scene file.
        QTest::newRow("another projection")
            << QStringList{"--link", "cube.vexlar", "--projection", "sphere", "--eye", "25,2.5,+2.5"}
            << "# Vexlar scene\n" + InitialScene + "speed = 1\nprojection = sphere\neye = 25 2.5 +2.5\n";
    }
    void theLinkOfASceneFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, scene);
        const Outcome outcome = RunVexlar(folder_.path(), arguments);
        // The messages are compared before the exit code, so a run that fails shows its reason in
        // the test's log.
        QCOMPARE(outcome.Errors, QString());
        QCOMPARE(outcome.ExitCode, Success);
        QVERIFY2(outcome.Output.startsWith(QStringLiteral("#scene=")), qPrintable(outcome.Output));
        // The first line end is also the last character, which proves in one step that the output
        // is a single line and that it is ended.
        QVERIFY2(outcome.Output.indexOf(QLatin1Char('\n')) == outcome.Output.size() - 1,
                 qPrintable(outcome.Output));
        // Removes the line end and the 7 characters of "#scene=", leaving the percent-encoded
        // scene.
        const QByteArray fragment = outcome.OutputBytes.chopped(1).mid(7);
        // Nothing that a mail program or a shell would take apart, and the scene file's text back.
        QVERIFY2(QRegularExpression(QStringLiteral("^([A-Za-z0-9._~-]|%[0-9A-F]{2})*$"))
                     .match(QString::fromLatin1(fragment))
                     .hasMatch(),
                 fragment.constData());
        QCOMPARE(QByteArray::fromPercentEncoding(fragment), scene);
    }

    // What the scene's view is, one fact a line, for scripts and worksheets; with no display.
    void theDescriptionOfASceneFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // The figures follow from i' = (-0.4, -0.4). Its length is the square root of 0.32, about
        // 0.57, against 1 for j' and k'. The rays' angle has the tangent 1 / 0.566, which gives
        // 60.5°. The direction (1, 0.4, 0.4) is the one drawn as a point: -0.4 + 0.4 = 0 in both
        // coordinates. The singular values are the roots of 1.32 and 1, shown as 1.15 and 1.
        QTest::newRow("the initial scene")
            << QStringList{"--describe", "cube.vexlar"}
            << "strip: Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, "
               "0.4)\n"
               "projection: parallel\n"
               "i' j' k': -0.4 -0.4, 1 0, 0 1\n"
               "view: Oblique projection: the yz plane parallel to the drawing plane and the rays at 60.5° "
               "to it; "
               "foreshortenings x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)\n"
               "kind: oblique\n"
               "plane parallel to the drawing plane: yz\n"
               "rank: 2\n"
               "rays to the plane: 60.5°\n"
               "foreshortenings x : y : z: 0.57 : 1 : 1\n"
               "seen from: 1 0.4 0.4\n"
               "singular values: 1.15 1\n";
        // The central projection's plane points are still drawn by i', j' and k'.
        QTest::newRow("under the central projection")
            << QStringList{"--describe", "cube.vexlar", "--projection", "central",
                           "--eye",      "25,2.5,2.5",  "--normal",     "1,0,0"}
            << "strip: Central projection from (25, 2.5, 2.5) onto the plane with normal (1, 0, 0)\n"
               "projection: central\n"
               "eye: 25 2.5 2.5\n"
               "normal: 1 0 0\n"
               "i' j' k': -0.4 -0.4, 1 0, 0 1\n"
               "view: Oblique projection: the yz plane parallel to the drawing plane and the rays at 60.5° "
               "to it; "
               "foreshortenings x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)\n"
               "kind: oblique\n"
               "plane parallel to the drawing plane: yz\n"
               "rank: 2\n"
               "rays to the plane: 60.5°\n"
               "foreshortenings x : y : z: 0.57 : 1 : 1\n"
               "seen from: 1 0.4 0.4\n"
               "singular values: 1.15 1\n";
        // Here i' has the length 1, so all three foreshortenings are 1 and the rays meet the plane
        // at 45°. The vectors are printed with all their digits, the derived figures rounded: 0.71
        // and 1.41. This view has a name of its own, which adds the "name" line that the first row
        // lacks.
        QTest::newRow("a cavalier view")
            << QStringList{"--describe", "cavalier.vexlar"}
            << "strip: Cavalier, rays at 45° to the plane; x : y : z = 1 : 1 : 1; seen from (1, 0.71, 0.71)\n"
               "projection: parallel\n"
               "i' j' k': -0.7071067811865476 -0.7071067811865476, 1 0, 0 1\n"
               "view: Cavalier projection: oblique, the yz plane parallel to the drawing plane and the rays "
               "at 45° "
               "to it; foreshortenings x : y : z = 1 : 1 : 1; seen from (1, 0.71, 0.71)\n"
               "kind: oblique\n"
               "name: cavalier\n"
               "plane parallel to the drawing plane: yz\n"
               "rank: 2\n"
               "rays to the plane: 45°\n"
               "foreshortenings x : y : z: 1 : 1 : 1\n"
               "seen from: 1 0.71 0.71\n"
               "singular values: 1.41 1\n";
        // All three vectors lie on the line through (1, 1), so the rank is 1. The lines about a
        // parallel plane, rays, foreshortenings, viewing direction and singular values are left
        // out, and the exit code is still Success.
        QTest::newRow("a flat view")
            << QStringList{"--describe", "flat.vexlar"}
            << "strip: Degenerate: i', j' and k' lie on one line\n"
               "projection: parallel\n"
               "i' j' k': 1 1, 2 2, 0 0\n"
               "view: Degenerate projection: i', j' and k' lie on one line, so the box is drawn flat\n"
               "kind: degenerate\n"
               "rank: 1\n";
    }
    // Writes the two scenes that only these rows use, since init() does not make them, and
    // compares the whole output, so the order of the lines is part of what scripts may rely on.
    void theDescriptionOfASceneFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        Write(folder_.filePath(QStringLiteral("cavalier.vexlar")),
              QByteArray(InitialScene)
                  .replace("i' = -0.4 -0.4", "i' = -0.7071067811865476 -0.7071067811865476"));
        // replace() changes the array it is called on, so each scene starts from a copy and
        // InitialScene stays as it is for the other tests.
        Write(folder_.filePath(QStringLiteral("flat.vexlar")), QByteArray(InitialScene)
                                                                   .replace("i' = -0.4 -0.4", "i' = 1 1")
                                                                   .replace("j' = 1 0", "j' = 2 2")
                                                                   .replace("k' = 0 1", "k' = 0 0"));
        const Outcome outcome = RunVexlar(folder_.path(), arguments);
        QCOMPARE(outcome.Errors, QString());
        QCOMPARE(outcome.ExitCode, Success);
        QCOMPARE(outcome.Output, output);
    }

    // RunVexlar() takes the display away, so both options must be answered before the program
    // tries to open its windows. The version may have two or three numbers, and nothing else may
    // be printed with it.
    void helpAndVersionNeedNoDisplay() {
        const Outcome version = RunVexlar(folder_.path(), {"--version"});
        QCOMPARE(version.ExitCode, Success);
        QVERIFY2(QRegularExpression(QStringLiteral("^vexlar \\d+\\.\\d+(\\.\\d+)?\n$"))
                     .match(version.Output)
                     .hasMatch(),
                 qPrintable(version.Output));
        const Outcome help = RunVexlar(folder_.path(), {"--help"});
        QCOMPARE(help.ExitCode, Success);
        QVERIFY2(help.Output.startsWith(QStringLiteral("Usage: vexlar [options] [file]\n")),
                 qPrintable(help.Output));
        for (const char* option : {"--scene <file>", "--export <out>", "--speed <n>", "--frame <k>"})
            QVERIFY2(help.Output.contains(QLatin1String(option)), option);
        // Help that was asked for is a result and goes to standard output; standard error stays
        // empty.
        QCOMPARE(help.Errors, QString());
    }

    // The help and the refusals speak the language the environment chooses, as gettext chooses
    // it: LC_ALL before LC_MESSAGES before LANG, LANGUAGE's list unless the locale is C, the next
    // language in the list where one has no catalogue, English where none has. No locale needs
    // to be generated for it.
    void speaksTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        // Empties the four variables that choose a language, so the tester's own locale does not
        // decide a row. It must come first in each sum: a row's own setting is inserted later and
        // replaces the empty one.
        const QStringList unset{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="};
        const QStringList speed{"--speed", "11"};
        QTest::newRow("German help by LANG")
            << (unset + QStringList{"LANG=de_DE.UTF-8"}) << QStringList{"--help"}
            << "Aufruf: vexlar [Optionen] [Datei]"
            << "Zeigt einen Quader im Raum in Parallel-, Zentral- oder Kugelprojektion und animiert ihn.";
        // C.UTF-8 is a locale other than plain C, so LANGUAGE is still heeded. The next row has
        // the same shape with LC_ALL=C, where it is not.
        QTest::newRow("Polish by LANGUAGE in C.UTF-8")
            << (unset + QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=pl"}) << speed
            << "vexlar: --speed przyjmuje liczbę całkowitą od 1 do 10, a nie «11»"
            << "Opcje wyświetla 'vexlar --help'.";
        QTest::newRow("LANGUAGE unheeded in the C locale")
            << (unset + QStringList{"LC_ALL=C", "LANGUAGE=de"}) << speed
            << "vexlar: --speed takes a whole number from 1 to 10, not «11»"
            << "Try 'vexlar --help' for the options.";
        QTest::newRow("LC_ALL before LANG")
            << (unset + QStringList{"LANG=pl_PL.UTF-8", "LC_ALL=de_DE.UTF-8"}) << speed
            << "vexlar: --speed erwartet eine ganze Zahl von 1 bis 10, nicht «11»"
            << "Die Optionen zeigt 'vexlar --help'.";
        QTest::newRow("LC_MESSAGES before LANG")
            << (unset + QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"}) << speed
            << "vexlar: --speed przyjmuje liczbę całkowitą od 1 do 10, a nie «11»"
            << "Opcje wyświetla 'vexlar --help'.";
        // French has no catalogue, so the list goes on to de_AT, which is served by the German
        // one. The row fails if the search ends at the first language or needs an exact match of
        // the country.
        QTest::newRow("past a language without a catalogue")
            << (unset + QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de_AT"}) << speed
            << "vexlar: --speed erwartet eine ganze Zahl von 1 bis 10, nicht «11»"
            << "Die Optionen zeigt 'vexlar --help'.";
        QTest::newRow("English where no catalogue is")
            << (unset + QStringList{"LANG=fr_FR.UTF-8"}) << speed
            << "vexlar: --speed takes a whole number from 1 to 10, not «11»"
            << "Try 'vexlar --help' for the options.";
        // Polish has several plural forms, and the count of the repeated option picks one: 2 takes
        // "razy".
        QTest::newRow("Polish plural of 2")
            << (unset + QStringList{"LANG=pl_PL.UTF-8"}) << QStringList{"--speed", "2", "--speed", "3"}
            << "vexlar: --speed podano 2 razy; należy ją podać raz"
            << "Opcje wyświetla 'vexlar --help'.";
        // The value holds a capital letter O and not a zero. The sentence is put together from the
        // message about the option and the reason given by the number's reader, and both parts
        // must be in German.
        QTest::newRow("a number report, whole in German")
            << (unset + QStringList{"LANG=de_DE.UTF-8"})
            << QStringList{"--eye", "1,2O,3", "--export", "x.gif"}
            << "vexlar: der Wert y von --eye enthält «2O», was keine Zahl ist: unerwartetes Zeichen 'O' an "
               "Stelle 2"
            << "Die Optionen zeigt 'vexlar --help'.";
    }
    void speaksTheUsersLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        const Outcome outcome = RunVexlar(folder_.path(), arguments, environment);
        // Help is printed to standard output and refusals to standard error, so the stream to read
        // depends on the row. Comparing the second line too shows that the text after the message
        // is translated as well.
        const QString& said = arguments.contains(QLatin1String("--help")) ? outcome.Output : outcome.Errors;
        QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(said.section(QLatin1Char('\n'), 1, 1), secondLine);
    }

    // The export needs no display and loads no windowing plug-in: the dynamic loader names every
    // library it opens.
    void theExportWritesItsFileWithoutAWindowingPlugin_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("GIF") << QStringList{"--export", "old.gif"} << "old.gif" << QByteArray("GIF89a");
        // The ending is recognised in capitals too, and the file keeps the name as it was typed.
        QTest::newRow("PNG") << QStringList{"--export", "run.PNG", "--frame", "1"} << "run.PNG"
                             << QByteArray("\x89PNG\r\n\x1a\n");
        // Picture 158 is the last one before the fault at frame 158. It can be written, while
        // refusals() shows that picture 159 of the same scene cannot: the program has to stop at
        // the picture asked for and not run on into the fault.
        QTest::newRow("a picture before a later fault")
            << QStringList{"--export", "run.png", "--frame", "158", "late-fault.vexlar"} << "run.png"
            << QByteArray("\x89PNG\r\n\x1a\n");
        // Qt's own options stand before and after the program's. "fusion" is the value of -style
        // and must not be taken for a scene file.
        QTest::newRow("beside Qt's window options")
            << QStringList{"-style", "fusion", "--export", "run.gif", "-reverse"} << "run.gif"
            << QByteArray("GIF89a");
    }
    void theExportWritesItsFileWithoutAWindowingPlugin() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QByteArray, signature);
        // LD_DEBUG=files makes the dynamic loader write its trace to standard error. That is why
        // this test searches the errors and does not expect them to be empty.
        const Outcome outcome = RunVexlar(folder_.path(), arguments, {QStringLiteral("LD_DEBUG=files")});
        QCOMPARE(outcome.ExitCode, Success);
        QVERIFY(Contents(folder_.filePath(output)).startsWith(signature));
        // Shows that there is a trace at all. Without it the next check would hold for any
        // program, as an empty text names no plug-in either.
        QVERIFY2(outcome.Errors.contains(QLatin1String("libQt6Core")), "the loader's trace is missing");
        // Qt keeps its windowing plug-ins in a folder named "platforms", so the path of a loaded
        // one would contain this text.
        QVERIFY2(!outcome.Errors.contains(QLatin1String("/platforms/")), "a windowing plug-in was loaded");
    }

    // The speed is the scene file's unless --speed says otherwise; a frame of the speed's
    // interval is its delay in hundredths, in every frame's graphic control extension.
    void theSpeedComesFromTheSceneOrTheOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("hundredths");
        // The delay is five hundredths times the speed: 5 for the default speed of 1, 50 for the
        // scene's 10, and 10 for the option's 2, which wins over the 10 in the same scene file.
        QTest::newRow("default") << QStringList{"--export", "run.gif"} << 5;
        QTest::newRow("the scene's") << QStringList{"--export", "run.gif", "slow.vexlar"} << 50;
        QTest::newRow("the option's")
            << QStringList{"--export", "run.gif", "--scene", "slow.vexlar", "--speed", "2"} << 10;
    }
    void theSpeedComesFromTheSceneOrTheOption() {
        QFETCH(QStringList, arguments);
        QFETCH(int, hundredths);
        QCOMPARE(RunVexlar(folder_.path(), arguments).ExitCode, Success);
        const QByteArray gif = Contents(folder_.filePath(QStringLiteral("run.gif")));
        // Graphic control extensions: 21 F9 04, packed fields, the delay's two bytes.
        const QByteArray marker("\x21\xF9\x04", 3);
        int extensions = 0;
        for (qsizetype at = gif.indexOf(marker); at >= 0; at = gif.indexOf(marker, at + 1)) {
            ++extensions;
            // Counted from the marker, byte 3 is the packed fields and bytes 4 and 5 are the
            // delay, low byte first: 50 is stored as 32 00. The casts keep a byte above 127 from
            // turning negative before the two are joined.
            QCOMPARE(static_cast<uint8_t>(gif[at + 4]) | static_cast<uint8_t>(gif[at + 5]) << 8, hundredths);
        }
        // One extension for each of the 334 pictures. The count also catches a file without any
        // marker, for which the loop above would check nothing.
        QCOMPARE(extensions, 334);
    }

    // Writing replaces a regular file whole or leaves it byte for byte, writes a pipe or a device
    // where it is, follows a link to its target, and refuses everything else: nothing else in
    // the folder, and no device, is replaced or left half written.
    void writeTargets_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("fileSizeLimit"); // bytes a file may grow to, as on a full disk; 0: any
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // standard error's first line; empty: nothing
        // The name in the folder that gets the picture: <reader> is the pipe's reader, <socket>
        // the socket's listener, <output> standard output, empty nothing.
        QTest::addColumn<QString>("written");
        // An empty "written" means that no picture may turn up anywhere that the test looks,
        // whatever the exit code.
        const auto row = [](const char* name, const QStringList& arguments, int limit, int exitCode,
                            const QString& message, const QString& written) {
            QTest::newRow(name) << arguments << limit << exitCode << message << written;
        };
        row("a new file", {"--export", "new.png"}, 0, Success, "", "new.png");
        row("a file", {"--export", "old.png"}, 0, Success, "", "old.png");
        // The picture takes more than 1000 bytes, so writing breaks off part way. "written" is
        // empty, so old.png must still hold its old bytes and no half-written helper file may
        // remain beside it.
        row("a file, the disk full", {"--export", "old.png"}, 1000, Failure,
            "vexlar: cannot write old.png: File too large", "");
        row("a file, the disk full, GIF", {"--export", "old.gif"}, 1000, Failure,
            "vexlar: cannot write old.gif: File too large", "");
        row("a new file, the disk full", {"--export", "new.png"}, 1000, Failure,
            "vexlar: cannot write new.png: File too large", "");
        // The picture is expected in old.png, and link.png must still be a link. Putting a new
        // file in the link's place would fail on both.
        row("a link to a file", {"--export", "link.png"}, 0, Success, "", "old.png");
        row("a pipe", {"--export", "pipe.png"}, 0, Success, "", "<reader>");
        // A socket's file cannot be opened like a plain file; the program has to connect to it.
        row("a local socket", {"--export", "socket.png"}, 0, Success, "", "<socket>");
        row("standard output", {"--export", "/dev/stdout"}, 0, Success, "", "<output>");
        row("a device", {"--export", "/dev/null"}, 0, Success, "", "");
        row("a full device", {"--export", "/dev/full"}, 0, Failure,
            "vexlar: cannot write /dev/full: No space left on device", "");
        row("a link to a device", {"--export", "null.png"}, 0, Success, "", "");
        row("a link to a full device", {"--export", "full.png"}, 0, Failure,
            "vexlar: cannot write full.png: No space left on device", "");
        row("a folder", {"--export", "folder.png"}, 0, Failure,
            "vexlar: cannot write folder.png: it is a folder", "");
        // The link exists, but its target lies in a folder that does not. The message names the
        // path that was typed, and the link has to stay as it is.
        row("a link into a missing folder", {"--export", "dangling.png"}, 0, Failure,
            "vexlar: cannot write dangling.png: No such file or directory", "");
        row("a read-only folder", {"--export", "read-only/run.png"}, 0, Failure,
            "vexlar: cannot write read-only/run.png: Permission denied", "");
        // The scene is read from a file with a picture's ending, which the program allows. Writing
        // the pictures would destroy the input, so the request is refused before anything is
        // opened for writing.
        row("the scene file", {"--export", "scene.png", "--scene", "scene.png"}, 0, Usage,
            "vexlar: --export «scene.png» is the scene file «scene.png»: the pictures need a file of their "
            "own",
            "");
        // The two paths differ as texts and lead to the same file, so the program has to compare
        // the files behind the names.
        row("the scene file by another name", {"--export", "./link-to-scene.png", "scene.png"}, 0, Usage,
            "vexlar: --export «./link-to-scene.png» is the scene file «scene.png»: the pictures need a file "
            "of their own",
            "");
    }
    // Fills a fresh folder with one target of each kind, notes its state, runs the program and
    // compares the folder with that state plus the one change the row allows.
    void writeTargets() {
        QFETCH(QStringList, arguments);
        QFETCH(int, fileSizeLimit);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QString, written);
        // The superuser writes into a read-only folder: the program runs as nobody there.
        const bool asNobody = arguments.contains(QLatin1String("read-only/run.png")) && geteuid() == 0;

        QTemporaryDir targets;
        QVERIFY(targets.isValid());
        const auto at = [&targets](const char* name) { return targets.filePath(QLatin1String(name)); };
        Write(at("old.png"), "an old file");
        Write(at("old.gif"), "an old file");
        Write(at("scene.png"), InitialScene);
        QVERIFY(mkfifo(QFile::encodeName(at("pipe.png")).constData(), 0600) == 0);
        // The target is a relative path, which the system resolves from the folder that holds the
        // link and not from the test's working directory.
        QVERIFY(QFile::link(QStringLiteral("old.png"), at("link.png")));
        QVERIFY(QFile::link(QStringLiteral("scene.png"), at("link-to-scene.png")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), at("null.png")));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), at("full.png")));
        QVERIFY(QFile::link(QStringLiteral("missing/run.png"), at("dangling.png")));
        QVERIFY(QDir(targets.path()).mkdir(QStringLiteral("folder.png")));
        QVERIFY(QDir(targets.path()).mkdir(QStringLiteral("read-only")));
        // Reading and entering are allowed and writing is not, for the owner and for others: the
        // second pair counts when the program runs as nobody.
        QVERIFY(QFile::setPermissions(at("read-only"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        // A QTemporaryDir can be entered by its owner alone, so without this the program as nobody
        // could not reach the read-only folder and the row would fail for another reason.
        QVERIFY(QFile::setPermissions(targets.path(), QFile::permissions(targets.path()) | QFile::ExeOther));
        // A listener that takes one connection; accept() does not wait for it, so a program that
        // never connected fails the row.
        const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A failed QVERIFY returns from the function at once; the guard closes the listener on
        // those ways out too.
        const auto closeListener = qScopeGuard([listener] { close(listener); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(at("socket.png"));
        // The comparison is strict because the path needs a terminating zero, which the zeroed
        // address supplies after the copied bytes.
        QVERIFY(std::size_t(socketPath.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
        // bind() creates the socket's entry in the folder, so it has to run before the state is
        // noted below, or the entry would count as something the program left.
        QVERIFY(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        // A waiting connection is completed by the system without accept(), so the program can
        // connect, write and end before the test takes the connection. The picture has to fit into
        // the socket's buffer, as nobody reads until then.
        QVERIFY(listen(listener, 1) == 0);
        // The state before the run. Apart from the entry that "written" names, the folder and the
        // two devices must look the same afterwards.
        std::map<QString, QByteArray> expected = Nodes(targets.path());

        // A pipe waits for its writer; its reader is ready first, as in `vexlar … | cat`.
        QProcess reader;
        if (written == QLatin1String("<reader>")) {
            reader.start(QStringLiteral("cat"), {at("pipe.png")});
            // It is enough that cat has started: opening a pipe for reading and opening it for
            // writing wait for each other, whichever comes first.
            QVERIFY(reader.waitForStarted());
        }
        const Outcome outcome =
            RunVexlar(targets.path(), arguments, {}, [fileSizeLimit, asNobody](QProcess& process) {
                // The modifier runs in the child process before the program is loaded, so the
                // limit and the change of user do not touch the test itself.
                process.setChildProcessModifier([fileSizeLimit, asNobody] {
                    if (fileSizeLimit != 0) {
                        // Beyond the limit a write fails with EFBIG, as on a full disk it fails with
                        // ENOSPC, instead of ending the program.
                        const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
                        setrlimit(RLIMIT_FSIZE, &limit);
                        // An ignored signal stays ignored when the program is loaded, whereas a
                        // handler would be reset. Left at its default, SIGXFSZ would kill the
                        // program, and RunVexlar() would return -1 with no message.
                        std::signal(SIGXFSZ, SIG_IGN);
                    }
                    // The order below matters: the groups and the group id can be changed only
                    // while the process is still the superuser, so setuid() comes last. If a step
                    // fails, the child ends with 127, which no row expects.
                    constexpr uid_t Nobody = 65534;
                    // A program that stayed the superuser would write, and the row fail.
                    if (asNobody &&
                        (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
                        _exit(127);
                });
            });
        QCOMPARE(outcome.ExitCode, exitCode);
        QCOMPARE(outcome.Errors.section(QLatin1Char('\n'), 0, 0), message);

        QByteArray picture;
        if (written == QLatin1String("<reader>")) {
            // cat ends when the last writer has closed the pipe, so its output is complete here.
            QVERIFY(reader.waitForFinished(60000));
            picture = reader.readAllStandardOutput();
        } else if (written == QLatin1String("<socket>")) {
            // The listener does not block, so accept() returns -1 when no connection waits and the
            // check below fails at once.
            const int connection = accept(listener, nullptr, nullptr);
            QVERIFY(connection >= 0);
            char buffer[4096];
            // The program has ended and its side is closed, so the loop takes what is buffered and
            // stops when read() returns 0.
            for (ssize_t got; (got = read(connection, buffer, sizeof buffer)) > 0;)
                picture.append(buffer, got);
            close(connection);
        } else if (written == QLatin1String("<output>")) {
            picture = outcome.OutputBytes;
        } else if (!written.isEmpty()) {
            picture = Contents(targets.filePath(written));
            // Takes the new content over into the expected state, so that the comparison below
            // concerns everything else; the picture itself is judged by its first bytes.
            expected[written] = "f" + picture;
        }
        // In every row the path to write follows --export, so arguments[1] gives the ending that
        // decides which signature is due.
        if (!written.isEmpty())
            QVERIFY(picture.startsWith(arguments[1].endsWith(QLatin1String(".gif")) ? QByteArray("GIF89a")
                                                                                    : PngSignature));
        else
            QCOMPARE(outcome.OutputBytes, QByteArray());
        const std::map<QString, QByteArray> left = Nodes(targets.path());
        // count() is asked first because indexing a std::map adds a missing key, which would also
        // change the size compared below.
        for (const auto& [name, node] : left)
            QVERIFY2(expected.count(name) == 1 && expected[name] == node, qPrintable(name));
        // The loop finds entries that are new or changed; an entry that was removed shows only in
        // the number.
        QCOMPARE(left.size(), expected.size());
    }

    // Help and version that cannot reach standard output are a failure, with the reason.
    void unwritableStandardOutputFails_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("help") << "--help";
        QTest::newRow("version") << "--version";
    }
    void unwritableStandardOutputFails() {
        QFETCH(QString, option);
        // Writing to /dev/full fails with "No space left on device". Buffered output may meet that
        // error only when it is flushed, so the program has to look at the result of the flush
        // before it chooses its exit code.
        const Outcome outcome = RunVexlar(folder_.path(), {option}, {}, [](QProcess& process) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        QCOMPARE(outcome.ExitCode, Failure);
        // Compared whole, unlike in refusals(): exactly one line, without a hint about --help,
        // since the command line was right.
        QCOMPARE(outcome.Errors,
                 QStringLiteral("vexlar: cannot write to standard output: No space left on device\n"));
    }

    // The options put their projection over the scene's, as --speed puts its speed: the same
    // picture from a scene file that holds the projection and from the options; a key or option
    // that the projection does not use is warned about and changes nothing.
    void theProjectionComesFromTheSceneOrTheOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sameAs"); // the scene whose picture it is, without any option
        QTest::addColumn<QString>("warning");
        const QStringList frame{"--export", "run.png", "--frame", "60"};
        // No scene file is named, so the options are laid over the program's own initial scene,
        // which has to match InitialScene for the pictures to agree.
        QTest::newRow("the options on the initial scene")
            << frame + QStringList{"--projection", "central", "--eye", "25,2.5,2.5", "--normal", "1,0,0"}
            << "central.vexlar"
            << "";
        // Only the eye is replaced, 40 by 25 in x. The projection and the normal must still come
        // from the file.
        QTest::newRow("an eye over the scene's")
            << frame + QStringList{"far-central.vexlar", "--eye", "25,2.5,2.5"} << "central.vexlar"
            << "";
        // The eye and the normal in the file go unused once the option asks for the parallel
        // projection, and the row expects no warning about them.
        QTest::newRow("parallel over a central scene")
            << frame + QStringList{"central.vexlar", "--projection", "parallel"} << "cube.vexlar"
            << "";
        QTest::newRow("a normal for the sphere")
            << frame + QStringList{"--projection", "sphere", "--eye", "25,2.5,2.5", "--normal", "1,0,0"}
            << "sphere.vexlar"
            << "vexlar: warning: --normal is used by the central projection only; the sphere projection "
               "ignores it";
        QTest::newRow("an eye in a parallel scene file")
            << frame + QStringList{"eye-only.vexlar"} << "cube.vexlar"
            << "vexlar: eye-only.vexlar:14: warning: «eye» is used by the central and sphere projections "
               "only; "
               "the parallel projection ignores it";
    }
    void theProjectionComesFromTheSceneOrTheOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sameAs);
        QFETCH(QString, warning);
        const QByteArray central = "projection = central\neye = 25 2.5 2.5\nnormal = 1 0 0\n";
        Write(folder_.filePath(QStringLiteral("central.vexlar")), InitialScene + central);
        Write(folder_.filePath(QStringLiteral("far-central.vexlar")),
              InitialScene + QByteArray(central).replace("eye = 25", "eye = 40"));
        Write(folder_.filePath(QStringLiteral("sphere.vexlar")),
              InitialScene + "projection = sphere\neye = 25 2.5 2.5\n");
        Write(folder_.filePath(QStringLiteral("eye-only.vexlar")), InitialScene + "eye = 25 2.5 2.5\n");

        const Outcome outcome = RunVexlar(folder_.path(), arguments);
        QCOMPARE(outcome.ExitCode, Success);
        // trimmed() takes off the line end after the warning; for the rows with an empty warning
        // it shows that nothing was said.
        QCOMPARE(outcome.Errors.trimmed(), warning);
        const QByteArray picture = Contents(folder_.filePath(QStringLiteral("run.png")));
        QCOMPARE(RunVexlar(folder_.path(), {"--export", "same.png", "--frame", "60", sameAs}).ExitCode,
                 Success);
        // The files are compared byte for byte, so the same scene and picture number must give the
        // same PNG in two separate runs.
        QVERIFY(picture == Contents(folder_.filePath(QStringLiteral("same.png"))));
        // The projections draw different pictures, so the comparison above tells them apart.
        if (sameAs != QLatin1String("cube.vexlar")) {
            // The same picture number of the initial scene without options, in the parallel
            // projection. The rows that expect cube.vexlar skip this step, as their picture is the
            // parallel one.
            QCOMPARE(RunVexlar(folder_.path(), {"--export", "parallel.png", "--frame", "60"}).ExitCode,
                     Success);
            QVERIFY(picture != Contents(folder_.filePath(QStringLiteral("parallel.png"))));
        }
    }

private:
    // Created with the test object and removed with all its files when the object is destroyed.
    QTemporaryDir folder_;
};

// Gives the test a QCoreApplication and no windowing side, so it can run where there is no
// display, as the program it starts has to.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
