// The kept picture of the panel's scene, drawn by the program layer onto the view window.

#include "ViewFollowsScene.h"

#include "ControlPanel.h"
#include "Graph3d_2005.h"
#include "KeptPicture.h"
#include "PanelScene.h"
#include "RunControl.h"

void FollowPanelScene(TControl_Panel& panel, TDraw3D& view) {
    // A run draws on the same raster; its own pictures are the ones to show.
    if (panel.RunDepth() > 0)
        return;
    if (!ShowKeptPicture(TypedScene(panel), view))
        return;
    view.RepaintChanged();
    panel.Runs().KeptPictureShown();
}
