// Vexlar on native Wayland, under a compositor of the test's own (weston, headless): both
// windows are made, configured by the compositor and drawn, and a failure report names its
// window to the compositor as its parent. The program's requests and the compositor's events
// are read from the client library's own protocol log (WAYLAND_DEBUG).

#include "BadSceneFile.h"
#include "ChildProcess.h"
#include "HeadlessCompositor.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// Generous: it bounds a wait for something that should happen, it times nothing.
constexpr int StartUpDeadline = 30000;

// A top-level window as the protocol log tells of it.
struct Toplevel {
    QString XdgSurface;
    QString Title;
    QString Parent;          // the parent's xdg_toplevel, or empty
    bool Configured = false; // the compositor has configured it
    bool Drawn = false;      // a buffer was attached to its surface after that
};

// The program's top-level windows by their xdg_toplevel, read from the protocol log so far.
QHash<QString, Toplevel> ToplevelsIn(const QByteArray& log) {
    // "[1234.567]  -> xdg_toplevel@25.set_title("Vexlar")" for a request, without the arrow for
    // an event.
    static const QRegularExpression message(
        QStringLiteral(R"(^\[\s*[0-9.]+\]\s+(-> )?\s*(?:\{[^}]*\}\s*)?(\w+@\d+)\.(\w+)\((.*)\)\s*$)"));
    static const QRegularExpression object(QStringLiteral(R"(\w+@\d+)"));
    QHash<QString, Toplevel> toplevels;
    QHash<QString, QString> surfaceOfXdgSurface;
    for (const QByteArray& line : log.split('\n')) {
        const QRegularExpressionMatch match = message.match(QString::fromUtf8(line));
        if (!match.hasMatch())
            continue;
        const bool request = !match.captured(1).isEmpty();
        const QString target = match.captured(2);
        const QString name = match.captured(3);
        const QString arguments = match.captured(4);
        QStringList objects;
        for (auto found = object.globalMatch(arguments); found.hasNext();)
            objects.append(found.next().captured());
        if (request && name == QLatin1String("get_xdg_surface") && objects.size() == 2) {
            surfaceOfXdgSurface[objects[0]] = objects[1];
        } else if (request && name == QLatin1String("get_toplevel") && objects.size() == 1) {
            toplevels[objects[0]] = Toplevel{target, {}, {}, false, false};
        } else if (request && name == QLatin1String("set_title") && toplevels.contains(target)) {
            toplevels[target].Title = arguments.mid(1, arguments.size() - 2);
        } else if (request && name == QLatin1String("set_parent") && toplevels.contains(target)) {
            toplevels[target].Parent = objects.value(0);
        } else if (request && name == QLatin1String("destroy") && toplevels.contains(target)) {
            toplevels.remove(target);
        } else if (!request && name == QLatin1String("configure") &&
                   target.startsWith(QLatin1String("xdg_surface@"))) {
            for (Toplevel& toplevel : toplevels)
                if (toplevel.XdgSurface == target)
                    toplevel.Configured = true;
        } else if (request && name == QLatin1String("attach") &&
                   !arguments.startsWith(QLatin1String("nil"))) {
            for (Toplevel& toplevel : toplevels)
                if (toplevel.Configured && surfaceOfXdgSurface.value(toplevel.XdgSurface) == target)
                    toplevel.Drawn = true;
        }
    }
    return toplevels;
}

// The xdg_toplevel of the one shown window with this title, or empty.
QString ShownToplevel(const QHash<QString, Toplevel>& toplevels, const QString& title) {
    QString found;
    for (auto toplevel = toplevels.begin(); toplevel != toplevels.end(); ++toplevel) {
        if (toplevel->Title != title || !toplevel->Drawn)
            continue;
        if (!found.isEmpty())
            return {};
        found = toplevel.key();
    }
    return found;
}

QString Describe(const QHash<QString, Toplevel>& toplevels) {
    QStringList described;
    for (auto toplevel = toplevels.begin(); toplevel != toplevels.end(); ++toplevel)
        described.append(QStringLiteral("%1 «%2» parent %3%4%5")
                             .arg(toplevel.key(), toplevel->Title, toplevel->Parent,
                                  toplevel->Configured ? QStringLiteral(", configured") : QString(),
                                  toplevel->Drawn ? QStringLiteral(", drawn") : QString()));
    return described.join(QStringLiteral("; "));
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void windowsAndTheirReportOnWayland();
};

void WaylandTest::windowsAndTheirReportOnWayland() {
    HeadlessCompositor compositor;
    QString error;
    if (!compositor.Start(&error))
        QSKIP(qPrintable(QStringLiteral("no Wayland compositor can start here: ") + error));

    // A bad scene file, as a file manager would open it: the windows open all the same, and
    // the report of the file stands over the panel.
    BadSceneFile scene;
    QVERIFY(scene.Write());
    const QString& path = scene.Path();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor.RuntimeFolder());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), HeadlessCompositor::SocketName());
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    QProcess vexlar;
    vexlar.setProcessEnvironment(environment);
    vexlar.setReadChannel(QProcess::StandardError); // where the protocol log goes
    vexlar.start(QStringLiteral(VEXLAR_PROGRAM), {path});
    QVERIFY2(vexlar.waitForStarted(StartUpDeadline), qPrintable(vexlar.errorString()));

    QByteArray log;
    QHash<QString, Toplevel> toplevels;
    QString view;
    QString panel;
    QString report;
    const QDeadlineTimer deadline(StartUpDeadline);
    while (vexlar.state() == QProcess::Running && !deadline.hasExpired()) {
        vexlar.waitForReadyRead(int(deadline.remainingTime()));
        log += vexlar.readAllStandardError();
        toplevels = ToplevelsIn(log);
        view = ShownToplevel(toplevels, QStringLiteral("Vexlar"));
        panel = ShownToplevel(toplevels, QStringLiteral("Control  Panel"));
        report = ShownToplevel(toplevels, QStringLiteral("vexlar"));
        if (!view.isEmpty() && !panel.isEmpty() && !report.isEmpty())
            break;
    }
    QVERIFY2(vexlar.state() == QProcess::Running, log.right(4000).constData());
    QVERIFY2(!view.isEmpty() && !panel.isEmpty() && !report.isEmpty(), qPrintable(Describe(toplevels)));
    QCOMPARE(toplevels[report].Parent, panel);
    QVERIFY2(log.contains(("vexlar: " + path + ":2: ").toUtf8()),
             "the file's problem is not on standard error");
    StopChildProcess(vexlar);
}

QTEST_GUILESS_MAIN(WaylandTest)
#include "WaylandTest.moc"
