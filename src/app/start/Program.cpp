// The program body: the application owns both windows from their creation to the end.

#include "Program.h"

#include "AxisHandles.h"
#include "ControlPanel.h"
#include "FailureReport.h"
#include "Graph3d_2005.h"
#include "HelpWindow.h"
#include "PanelAccessibility.h"
#include "PanelActions.h"
#include "PanelFont.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "ProgramIcon.h"
#include "ViewActions.h"
#include "ViewFollowsScene.h"

#include <QApplication>
#include <QTimer>

void CreateWindows() {
    InstallAccessibleInterfaces();
    // An edit box lays out its text as it is made, in the application's font, before it takes
    // the panel's: made while the panel's font is the application's, it loads no other face.
    const QFont systemFont = QApplication::font();
    QApplication::setFont(PanelFont(10));
    // The panel keeps itself in Control_Panel; DestroyWindows deletes it.
    auto* panel = new TControl_Panel;
    QApplication::setFont(systemFont); // for the failure reports, tool tips and menus
    ProjectionOf(*panel); // its strip says what the view is from the start
    // The windows' actions are objects of theirs, not controls: both forms stay as designed.
    auto* panelActions = new PanelActions(*panel);
    if (Draw3D != nullptr) {
        new ViewActions(*Draw3D);
        panelActions->TakeDropsOn(*Draw3D); // a scene file dropped on the picture opens too
        DescribeViewPicture(*Draw3D);
        new AxisHandles(*Draw3D, *panel);
        // While no run is under way, the picture follows what the program sets in the panel.
        QObject::connect(&ProjectionOf(*panel), &PanelProjection::SceneSetByProgram, Draw3D,
                         [panel] { FollowPanelScene(*panel, *Draw3D); });
        HelpActionOf(*Draw3D, CommandWindow::View);
    }
    HelpActionOf(*panel, CommandWindow::Panel);
    NamePanelControls(*panel);
    panel->show();
    panel->activateWindow();
    panel->Start_Button->setFocus(Qt::ActiveWindowFocusReason);
}

void DestroyWindows() {
    if (Draw3D != nullptr)
        Draw3D->hide();
    if (Control_Panel != nullptr)
        Control_Panel->hide();
    delete Draw3D;
    delete Control_Panel;
}

int RunProgram(const std::optional<Scene>& scene, const QString& sceneProblem) {
    // Closing the view window ends the program through the panel; closing the panel only
    // hides it. Neither may end the program behind their backs.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    CreateWindows();
    if (scene)
        ApplyScene(*Control_Panel, *scene);
    if (!sceneProblem.isEmpty()) {
        // From the event loop, so that the report comes after the windows it stands over.
        QTimer::singleShot(0, Control_Panel, [sceneProblem] { ReportFailure(sceneProblem, Control_Panel); });
    }
    const int exitCode = QApplication::exec();
    DestroyWindows();
    return exitCode;
}
