// The control panel framed by a real window manager, and by the decorations Qt draws itself on
// Wayland, made in a process of the test's own so that the test can hold a control's rectangle
// against the client area that the frame leaves inside the panel's designed outer size. The test
// starts its Xvfb and openbox, or its weston, first, then runs itself again on that display, at
// each screen scale, as the process that makes the windows.

#include "ControlPanel.h"
#include "HeadlessCompositor.h"
#include "Program.h"
#include "VexlarProcess.h"
#include "WindowManager.h"
#include "X11Screen.h"
#include "XvfbServer.h"

#include "PanelProjection.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace {

// Set in the environment of the run that makes the windows.
constexpr char WindowsProcessVariable[] = "VEXLAR_FRAMED_PANEL_WINDOWS";

// The panel's outer size, frame included, as it was designed.
constexpr QSize PanelOuterSize(367, 284);

QString Describe(const QRect& rect) {
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

} // namespace

// The checks made where the windows are, on the display and at the scale its parent chose.
class FramedPanelWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindows(); }

    void projectionLineLiesInTheClientArea();

private:
    // On X, against the client area the server holds; on Wayland, where the program draws its
    // frame itself, against the panel's own rectangle once the frame is there.
    void CompareWithTheServersClientArea(const QLabel& line);
    void CompareWithTheDecoratedPanel(const QLabel& line);

    X11Screen screen_;
};

void FramedPanelWindowsTest::projectionLineLiesInTheClientArea() {
    ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Central));
    const auto* line = Control_Panel->findChild<QLabel*>(QStringLiteral("ProjectionLine"));
    QVERIFY(line != nullptr && line->isVisible());
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        CompareWithTheDecoratedPanel(*line);
    else
        CompareWithTheServersClientArea(*line);
    if (QTest::currentTestFailed())
        return;
    // And its letters, descenders too, lie inside the line.
    QVERIFY2(line->fontMetrics().height() <= line->height(),
             qPrintable(QStringLiteral("letters %1 px high in a line %2 px high")
                            .arg(line->fontMetrics().height())
                            .arg(line->height())));
}

void FramedPanelWindowsTest::CompareWithTheServersClientArea(const QLabel& line) {
    QVERIFY(screen_.Open(qEnvironmentVariable("DISPLAY")));

    // Framed, the panel gives up the frame's margins from its client area, so that its outer
    // size stays as designed, to the rounding of the margins at the scale; the client area on the
    // server is then what Qt laid the panel out in.
    const qreal scale = Control_Panel->devicePixelRatioF();
    std::optional<FramedWindow> panel;
    const auto framed = [&] {
        panel = screen_.ManagedWindow(PanelTitle);
        const QSize designed = PanelOuterSize * scale;
        return panel && panel->Mapped && panel->Frame != panel->ClientArea &&
               std::abs(panel->Frame.width() - designed.width()) <= scale &&
               std::abs(panel->Frame.height() - designed.height()) <= scale &&
               panel->ClientArea.size() == Control_Panel->size() * scale;
    };
    QVERIFY2(screen_.WaitUntil(framed, StartUpDeadline),
             qPrintable(panel ? QStringLiteral("frame %1, client area %2, panel %3x%4")
                                    .arg(Describe(panel->Frame), Describe(panel->ClientArea))
                                    .arg(Control_Panel->width())
                                    .arg(Control_Panel->height())
                              : QStringLiteral("the panel is not managed")));

    // The line on the screen, in the screen's pixels, against the client area it must lie in.
    const QRect inPanel(line.mapTo(Control_Panel, QPoint(0, 0)), line.size());
    const QRect onScreen(panel->ClientArea.topLeft() + inPanel.topLeft() * scale, inPanel.size() * scale);
    QVERIFY2(panel->ClientArea.contains(onScreen),
             qPrintable(QStringLiteral("the line %1 reaches out of the client area %2")
                            .arg(Describe(onScreen), Describe(panel->ClientArea))));
}

void FramedPanelWindowsTest::CompareWithTheDecoratedPanel(const QLabel& line) {
    // The decorations' margins are known once the compositor has configured the window; the
    // panel then gives them up from its client area.
    const bool framed = QTest::qWaitFor(
        [] {
            const QWindow* handle = Control_Panel->windowHandle();
            return handle != nullptr && !handle->frameMargins().isNull() &&
                   Control_Panel->frameGeometry().size() == PanelOuterSize;
        },
        StartUpDeadline);
    QVERIFY2(
        framed,
        qPrintable(QStringLiteral("the panel's frame: %1").arg(Describe(Control_Panel->frameGeometry()))));
    const QRect inPanel(line.mapTo(Control_Panel, QPoint(0, 0)), line.size());
    QVERIFY2(Control_Panel->rect().contains(inPanel),
             qPrintable(QStringLiteral("the line %1 reaches out of the client area %2")
                            .arg(Describe(inPanel), Describe(Control_Panel->rect()))));
}

// Starts the display and the window manager, or the compositor, for each scale and runs the
// checks above on it.
class FramedPanelTest : public QObject {
    Q_OBJECT

private slots:
    void framed_data();
    void framed();
};

void FramedPanelTest::framed_data() {
    QTest::addColumn<QString>("platform");    // QT_QPA_PLATFORM
    QTest::addColumn<QString>("scaleFactor"); // QT_SCALE_FACTOR
    QTest::newRow("openbox, scale 1") << QStringLiteral("xcb") << QStringLiteral("1");
    QTest::newRow("openbox, scale 2") << QStringLiteral("xcb") << QStringLiteral("2");
    QTest::newRow("Wayland, scale 1") << QStringLiteral("wayland") << QStringLiteral("1");
    QTest::newRow("Wayland, scale 2") << QStringLiteral("wayland") << QStringLiteral("2");
}

void FramedPanelTest::framed() {
    QFETCH(QString, platform);
    QFETCH(QString, scaleFactor);
    XvfbServer server;
    X11Screen screen;
    WindowManager windowManager;
    HeadlessCompositor compositor;
    QString error;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(WindowsProcessVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    if (platform == QLatin1String("wayland")) {
        if (!compositor.Start(&error))
            QSKIP(qPrintable(QStringLiteral("no Wayland compositor can start here: ") + error));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor.RuntimeFolder());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), HeadlessCompositor::SocketName());
    } else {
        QVERIFY2(server.Start(&error, QSize(1280, 1024)), qPrintable(error));
        QVERIFY(screen.Open(server.DisplayName()));
        QVERIFY2(windowManager.Start(server.DisplayName(), screen, &error), qPrintable(error));
        environment.insert(QStringLiteral("DISPLAY"), server.DisplayName());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    QProcess windows;
    windows.setProcessEnvironment(environment);
    windows.setProcessChannelMode(QProcess::MergedChannels);
    windows.start(QCoreApplication::applicationFilePath(), {});
    const bool ended = windows.waitForFinished(StartUpDeadline + ReactionDeadline);
    const QString said = QString::fromLocal8Bit(windows.readAll());
    QVERIFY2(ended && windows.exitStatus() == QProcess::NormalExit && windows.exitCode() == 0,
             qPrintable(said));
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(WindowsProcessVariable)) {
        QApplication application(argc, argv);
        FramedPanelWindowsTest test;
        return QTest::qExec(&test, argc, argv);
    }
    QCoreApplication application(argc, argv);
    FramedPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FramedPanelTest.moc"
