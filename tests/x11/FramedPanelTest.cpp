// The control panel framed by a real window manager, made in a process of the test's own so
// that the test can hold a control's rectangle against the client area that openbox leaves
// inside the panel's designed outer size. The test starts its Xvfb and openbox first, then runs
// itself again on that display, at each screen scale, as the process that makes the windows.

#include "ControlPanel.h"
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

namespace {

// Set in the environment of the run that makes the windows.
constexpr char WindowsProcessVariable[] = "VEXLAR_FRAMED_PANEL_WINDOWS";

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
    X11Screen screen_;
};

void FramedPanelWindowsTest::projectionLineLiesInTheClientArea() {
    QVERIFY(screen_.Open(qEnvironmentVariable("DISPLAY")));
    ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Central));
    const auto* line = Control_Panel->findChild<QLabel*>(QStringLiteral("ProjectionLine"));
    QVERIFY(line != nullptr && line->isVisible());

    // Framed, the panel gives up the frame's margins from its client area; the client area on
    // the server is then what Qt laid the panel out in.
    const qreal scale = Control_Panel->devicePixelRatioF();
    std::optional<FramedWindow> panel;
    const auto framed = [&] {
        panel = screen_.ManagedWindow(PanelTitle);
        return panel && panel->Mapped && panel->Frame != panel->ClientArea &&
               panel->ClientArea.size() == Control_Panel->size() * scale;
    };
    QVERIFY2(screen_.WaitUntil(framed, StartUpDeadline),
             qPrintable(panel ? QStringLiteral("frame %1, client area %2, panel %3x%4")
                                    .arg(Describe(panel->Frame), Describe(panel->ClientArea))
                                    .arg(Control_Panel->width())
                                    .arg(Control_Panel->height())
                              : QStringLiteral("the panel is not managed")));

    // The line on the screen, in the screen's pixels, against the client area it must lie in.
    const QRect inPanel(line->mapTo(Control_Panel, QPoint(0, 0)), line->size());
    const QRect onScreen(panel->ClientArea.topLeft() + inPanel.topLeft() * scale, inPanel.size() * scale);
    QVERIFY2(panel->ClientArea.contains(onScreen),
             qPrintable(QStringLiteral("the line %1 reaches out of the client area %2")
                            .arg(Describe(onScreen), Describe(panel->ClientArea))));
    // And its letters, descenders too, lie inside the line.
    QVERIFY2(line->fontMetrics().height() <= line->height(),
             qPrintable(QStringLiteral("letters %1 px high in a line %2 px high")
                            .arg(line->fontMetrics().height())
                            .arg(line->height())));
}

// Starts the display and the window manager for each scale and runs the checks above on it.
class FramedPanelTest : public QObject {
    Q_OBJECT

private slots:
    void underOpenbox_data();
    void underOpenbox();
};

void FramedPanelTest::underOpenbox_data() {
    QTest::addColumn<QString>("scaleFactor"); // QT_SCALE_FACTOR
    QTest::newRow("scale 1") << QStringLiteral("1");
    QTest::newRow("scale 2") << QStringLiteral("2");
}

void FramedPanelTest::underOpenbox() {
    QFETCH(QString, scaleFactor);
    XvfbServer server;
    X11Screen screen;
    WindowManager windowManager;
    QString error;
    QVERIFY2(server.Start(&error, QSize(1280, 1024)), qPrintable(error));
    QVERIFY(screen.Open(server.DisplayName()));
    QVERIFY2(windowManager.Start(server.DisplayName(), screen, &error), qPrintable(error));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(WindowsProcessVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("DISPLAY"), server.DisplayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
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
