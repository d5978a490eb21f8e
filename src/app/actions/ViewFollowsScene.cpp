// The kept picture of the panel's scene, drawn by the program object onto the view window.

#include "ViewFollowsScene.h"

#include "ControlPanel.h"
#include "Graph3d_2005.h"
#include "RunControl.h"

void FollowPanelScene(TControl_Panel& panel, TDraw3D& view) {
    // The program object leaves a run's own pictures alone, and draws on the view's raster.
    if (panel.Runs().FollowScene(panel.TypedScene()))
        view.RepaintChanged();
}
