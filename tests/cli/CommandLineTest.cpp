// The program's command line, run as a user runs it: as a child process with no display
// variable at all. Exit codes, the one-line messages, the files written and those left alone.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int Usage = 2;

struct Outcome {
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

// Runs the program in the folder with every display variable removed.
Outcome RunVexlar(const QString& folder, const QStringList& arguments,
                  const QStringList& extraEnvironment = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : extraEnvironment)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(VEXLAR_PROGRAM), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray InitialScene = "A = 0 0 0\nB = 5 0 0\nC = 5 5 0\nD = 0 5 0\n"
                                "A' = 0 0 5\nB' = 5 0 5\nC' = 5 5 5\nD' = 0 5 5\n"
                                "i' = -0.4 -0.4\nj' = 1 0\nk' = 0 1\nx = -20 20\ny = -20 20\n";

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        Write(folder_.filePath(QStringLiteral("cube.vexlar")), InitialScene);
        Write(folder_.filePath(QStringLiteral("slow.vexlar")), InitialScene + "speed = 10\n");
        Write(folder_.filePath(QStringLiteral("empty-window.vexlar")),
              QByteArray(InitialScene).replace("x = -20 20", "x = -20 -20"));
        Write(folder_.filePath(QStringLiteral("bad.vexlar")),
              QByteArray(InitialScene).replace("B = 5 0 0", "B = 5 0"));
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
        const auto row = [](const char* name, const QStringList& arguments, int exitCode,
                            const QString& line) { QTest::newRow(name) << arguments << exitCode << line; };
        row("unknown ending", {"--export", "old.bmp"}, Usage,
            "vexlar: --export writes .gif or .png files; «old.bmp» ends in neither");
        row("no ending", {"--export", "run"}, Usage,
            "vexlar: --export writes .gif or .png files; «run» ends in neither");
        row("unknown option", {"--colour", "red"}, Usage, "vexlar: Unknown option 'colour'.");
        row("speed 0", {"--export", "old.gif", "--speed", "0"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not «0»");
        row("speed 11", {"--export", "old.gif", "--speed", "11"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not «11»");
        row("speed with a blank", {"--export", "old.gif", "--speed", " 5"}, Usage,
            "vexlar: --speed takes a whole number from 1 to 10, not « 5»");
        row("frame 0", {"--export", "old.png", "--frame", "0"}, Usage,
            "vexlar: --frame takes a picture from 1 to 334, not «0»");
        row("frame 335", {"--export", "old.png", "--frame", "335"}, Usage,
            "vexlar: --frame takes a picture from 1 to 334, not «335»");
        row("frame of a GIF", {"--export", "old.gif", "--frame", "3"}, Usage,
            "vexlar: --frame picks one picture for a .png file; a .gif holds them all");
        row("frame without export", {"--frame", "3"}, Usage,
            "vexlar: --frame needs --export with a .png file");
        row("two scene files", {"--scene", "cube.vexlar", "slow.vexlar"}, Usage,
            "vexlar: a scene file given twice, as --scene and as slow.vexlar");
        row("a bad scene", {"--export", "old.gif", "--scene", "bad.vexlar"}, Usage,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        // For the windows, the file's problem is said first; the windows would show it again.
        row("a bad scene, windows without a display", {"bad.vexlar"}, Failure,
            "vexlar: bad.vexlar:2: «B» takes 3 numbers, not 2");
        row("a missing scene", {"--export", "old.gif", "missing.vexlar"}, Usage,
            "vexlar: cannot read missing.vexlar: No such file or directory");
        row("a pipe for a scene", {"--export", "old.gif", "pipe.vexlar"}, Usage,
            "vexlar: cannot read pipe.vexlar: it is not a plain file");
        row("a run that faults", {"--export", "old.gif", "empty-window.vexlar"}, Failure,
            "vexlar: Floating point division by zero. The Scale window has no width: x runs from -20 to -20. "
            "Give «Scale x, to» a value other than «Scale x, from».");
        row("a folder that does not exist", {"--export", "missing/run.gif"}, Failure,
            "vexlar: cannot write missing/run.gif: No such file or directory");
        row("no display for the windows", {"cube.vexlar"}, Failure,
            "vexlar: no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
            "it "
            "from a desktop session.");
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);
        const Outcome outcome = RunVexlar(folder_.path(), arguments);
        QCOMPARE(outcome.ExitCode, exitCode);
        QCOMPARE(outcome.Errors.section(QLatin1Char('\n'), 0, 0), firstLine);
        QCOMPARE(outcome.Output, QString());
        QCOMPARE(Contents(folder_.filePath(QStringLiteral("old.gif"))), QByteArray("an old file"));
        const QStringList written =
            QDir(folder_.path()).entryList({"*.png", "*.gif", "missing"}, QDir::AllEntries);
        QCOMPARE(written, QStringList{QStringLiteral("old.gif")});
    }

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
        QCOMPARE(help.Errors, QString());
    }

    // The export needs no display and loads no windowing plug-in: the dynamic loader names every
    // library it opens.
    void theExportWritesItsFileWithoutAWindowingPlugin_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("GIF") << QStringList{"--export", "old.gif"} << "old.gif" << QByteArray("GIF89a");
        QTest::newRow("PNG") << QStringList{"--export", "run.PNG", "--frame", "1"} << "run.PNG"
                             << QByteArray("\x89PNG\r\n\x1a\n");
        QTest::newRow("beside Qt's window options")
            << QStringList{"-style", "fusion", "--export", "run.gif", "-reverse"} << "run.gif"
            << QByteArray("GIF89a");
    }
    void theExportWritesItsFileWithoutAWindowingPlugin() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QByteArray, signature);
        const Outcome outcome = RunVexlar(folder_.path(), arguments, {QStringLiteral("LD_DEBUG=files")});
        QCOMPARE(outcome.ExitCode, Success);
        QVERIFY(Contents(folder_.filePath(output)).startsWith(signature));
        QVERIFY2(outcome.Errors.contains(QLatin1String("libQt6Core")), "the loader's trace is missing");
        QVERIFY2(!outcome.Errors.contains(QLatin1String("/platforms/")), "a windowing plug-in was loaded");
    }

    // The speed is the scene file's unless --speed says otherwise; a frame of the speed's
    // interval is its delay in hundredths, in every frame's graphic control extension.
    void theSpeedComesFromTheSceneOrTheOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("hundredths");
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
            QCOMPARE(static_cast<uint8_t>(gif[at + 4]) | static_cast<uint8_t>(gif[at + 5]) << 8, hundredths);
        }
        QCOMPARE(extensions, 334);
    }

private:
    QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
