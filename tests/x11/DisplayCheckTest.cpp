// The program started without a display it can reach: one line on its error output and exit
// code 1, never Qt's abort. And with a display it can reach, Qt's own start-up messages still
// come through.

#include "ChildProcess.h"
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int DeadlineMilliseconds = 30000; // bounds a wait for something that should happen

// A display number with no X server: neither its lock file nor its socket exists.
QString FreeDisplayName() {
    for (int number = 59;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// The program's environment: the given DISPLAY, or none when it is null, and nothing else
// that would choose a display for it.
QProcessEnvironment EnvironmentWithDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!display.isNull())
        environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

} // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void withoutADisplayItSaysSoInOneLine_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("line");
        const QString noDisplay = QStringLiteral("vexlar: no display to open its windows on (neither DISPLAY "
                                                 "nor WAYLAND_DISPLAY is set); start it "
                                                 "from a desktop session.\n");
        const QString free = FreeDisplayName();
        QTest::newRow("no X server at the display")
            << free
            << QStringLiteral(
                   "vexlar: cannot reach the display named in DISPLAY (%1); check that its X server "
                   "runs and lets you in.\n")
                   .arg(free);
        QTest::newRow("not a display name") << "nonsense"
                                            << "vexlar: cannot reach the display named in DISPLAY "
                                               "(nonsense); check that its X server runs and "
                                               "lets you in.\n";
        QTest::newRow("DISPLAY not set") << QString() << noDisplay;
        QTest::newRow("DISPLAY empty") << QStringLiteral("") << noDisplay;
    }
    void withoutADisplayItSaysSoInOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, line);
        QProcess vexlar;
        vexlar.setProcessEnvironment(EnvironmentWithDisplay(display));
        vexlar.start(QStringLiteral(VEXLAR_PROGRAM), {});
        QVERIFY(vexlar.waitForFinished(DeadlineMilliseconds));
        QCOMPARE(vexlar.exitStatus(), QProcess::NormalExit); // no abort
        QCOMPARE(vexlar.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(vexlar.readAllStandardError()), line);
        QCOMPARE(vexlar.readAllStandardOutput(), QByteArray());
    }

    // On Wayland, or with a plug-in that cannot start, the line says why rather than Qt's
    // last message, which suggests reinstalling.
    void withoutAWaylandDisplayItSaysWhy_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("runtimeFolder"); // "-" leaves XDG_RUNTIME_DIR unset
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<bool>("withoutPlugIns");
        QTest::addColumn<QString>("line"); // "%1" stands for the runtime folder
        QTest::newRow("no socket at WAYLAND_DISPLAY")
            << "wayland" << QString() << "wayland-none" << false
            << "vexlar: cannot reach the Wayland display (wayland-none): there is no socket "
               "%1/wayland-none; check that its compositor runs.\n";
        QTest::newRow("no socket at the default name")
            << "wayland" << QString() << QString() << false
            << "vexlar: cannot reach the Wayland display (wayland-0): there is no socket %1/wayland-0; "
               "check that its compositor runs.\n";
        QTest::newRow("XDG_RUNTIME_DIR not set")
            << "wayland"
            << "-"
            << "wayland-0" << false
            << "vexlar: cannot reach the Wayland display (wayland-0): XDG_RUNTIME_DIR, the folder of "
               "its socket, is not set; start it from a desktop session.\n";
        QTest::newRow("no Wayland plug-in")
            << "wayland" << QString() << "wayland-0" << true
            << "vexlar: cannot open its windows on Wayland: Qt's Wayland plug-in is not installed "
               "(Debian package qt6-wayland).\n";
        QTest::newRow("a plug-in Qt does not have")
            << "nonsense" << QString() << QString() << false
            << "vexlar: cannot open its windows: Could not find the Qt platform plugin \"nonsense\" in "
               "\"\"\n";
    }
    void withoutAWaylandDisplayItSaysWhy() {
        QFETCH(QString, platform);
        QFETCH(QString, runtimeFolder);
        QFETCH(QString, waylandDisplay);
        QFETCH(bool, withoutPlugIns);
        QFETCH(QString, line);
        QTemporaryDir runtime; // an empty folder: no compositor's socket in it
        QVERIFY(runtime.isValid());
        // Without plug-ins: a copy of the program whose qt.conf names an empty plug-in folder,
        // and a socket where the compositor's would be, so that only the plug-in is missing.
        QLocalServer compositor;
        QTemporaryDir withoutQtPlugIns;
        QVERIFY(withoutQtPlugIns.isValid());
        QString program = QStringLiteral(VEXLAR_PROGRAM);
        if (withoutPlugIns) {
            const QString copy = withoutQtPlugIns.filePath(QStringLiteral("vexlar"));
            QVERIFY(QFile::copy(program, copy));
            program = copy;
            QFile settings(withoutQtPlugIns.filePath(QStringLiteral("qt.conf")));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Paths]\nPlugins = " + withoutQtPlugIns.path().toUtf8() + "\n");
            QVERIFY(compositor.listen(QDir(runtime.path()).filePath(waylandDisplay)));
        }
        QProcessEnvironment environment = EnvironmentWithDisplay(QString());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtimeFolder != QStringLiteral("-"))
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (!waylandDisplay.isNull())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        QProcess vexlar;
        vexlar.setProcessEnvironment(environment);
        vexlar.start(program, {});
        QVERIFY(vexlar.waitForFinished(DeadlineMilliseconds));
        QCOMPARE(vexlar.exitStatus(), QProcess::NormalExit); // no abort
        QCOMPARE(QString::fromLocal8Bit(vexlar.readAllStandardError()),
                 line.replace(QStringLiteral("%1"), runtime.path()));
        QCOMPARE(vexlar.exitCode(), 1);
    }

    // The messages Qt gives while it starts are held back only until it has started, and then
    // read as Qt wrote them.
    void onAReachableDisplayQtsStartUpMessagesComeThrough_data() {
        QTest::addColumn<QString>("variable"); // NAME=value, added to the environment
        QTest::addColumn<QString>("line");     // a line of Qt's, whole
        QTest::newRow("a plug-in's debug message, with its category")
            << "QT_LOGGING_RULES=qt.qpa.plugin.debug=true"
            << "qt.qpa.plugin: Successfully loaded Qt platform plugin \"xcb\"";
        QTest::newRow("Wayland tried first in vain, a message without a category")
            << "QT_QPA_PLATFORM=wayland;xcb"
            << "Failed to create wl_display (No such file or directory)";
    }
    void onAReachableDisplayQtsStartUpMessagesComeThrough() {
        QFETCH(QString, variable);
        QFETCH(QString, line);
        XvfbServer server;
        QString error;
        QVERIFY2(server.Start(&error), qPrintable(error));
        QTemporaryDir runtime; // no Wayland socket in it
        QVERIFY(runtime.isValid());
        QProcessEnvironment environment = EnvironmentWithDisplay(server.DisplayName());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none"));
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QProcess vexlar;
        vexlar.setProcessEnvironment(environment);
        vexlar.setReadChannel(QProcess::StandardError); // what waitForReadyRead waits for
        vexlar.start(QStringLiteral(VEXLAR_PROGRAM), {});
        QVERIFY(vexlar.waitForStarted(DeadlineMilliseconds));
        QString said;
        const QDeadlineTimer deadline(DeadlineMilliseconds);
        while (!said.split(QLatin1Char('\n')).contains(line) && vexlar.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            vexlar.waitForReadyRead(int(deadline.remainingTime()));
            said += QString::fromLocal8Bit(vexlar.readAll());
        }
        QVERIFY2(vexlar.state() == QProcess::Running, qPrintable(said)); // it started on the display
        QVERIFY2(said.split(QLatin1Char('\n')).contains(line), qPrintable(said));
        StopChildProcess(vexlar);
    }
};

QTEST_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
