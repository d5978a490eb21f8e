// The program started without a display it can reach: one line on its error output and exit
// code 1, never Qt's abort. And with a display it can reach, Qt's own start-up messages still
// come through.

#include "ChildProcess.h"
#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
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

    // The messages Qt gives while it starts are held back only until it has started.
    void onAReachableDisplayQtsStartUpMessagesComeThrough() {
        XvfbServer server;
        QString error;
        QVERIFY2(server.Start(&error), qPrintable(error));
        QProcessEnvironment environment = EnvironmentWithDisplay(server.DisplayName());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.plugin.debug=true"));
        QProcess vexlar;
        vexlar.setProcessEnvironment(environment);
        vexlar.setReadChannel(QProcess::StandardError); // what waitForReadyRead waits for
        vexlar.start(QStringLiteral(VEXLAR_PROGRAM), {});
        QVERIFY(vexlar.waitForStarted(DeadlineMilliseconds));
        QByteArray said;
        const QDeadlineTimer deadline(DeadlineMilliseconds);
        while (!said.contains("Attempting to load Qt platform plugin") &&
               vexlar.state() == QProcess::Running && !deadline.hasExpired()) {
            vexlar.waitForReadyRead(int(deadline.remainingTime()));
            said += vexlar.readAll();
        }
        QVERIFY2(vexlar.state() == QProcess::Running, said.constData()); // it started on the display
        QVERIFY2(said.contains("Attempting to load Qt platform plugin \"xcb\""), said.constData());
        StopChildProcess(vexlar);
    }
};

QTEST_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
