// The desktop's state for the table of commands, read from its windows.

#include "DesktopCommands.h"

#include "AxisHandles.h"
#include "ControlPanel.h"
#include "Graph3d_2005.h"
#include "PanelProjection.h"
#include "RunControl.h"
#include "ViewScreenChoices.h"

// Gathers one snapshot of the desktop from the panel's run controls and projection and, where
// there is a view, from its axes and screen choices. Nothing in it follows later changes, so it is
// read anew for each menu. ProjectionOf makes the panel's projection object if there is none yet.
CommandState DesktopCommandState(TControl_Panel& panel, TDraw3D* view) {
    CommandState state;
    state.Runs = panel.Runs().Controls().RunMenu();
    PanelProjection& projection = ProjectionOf(panel);
    state.Projection = projection.Current().Kind;
    state.UndoEntry = projection.UndoEntry();
    state.CanUndo = projection.History().CanUndo();
    state.CanRedo = projection.History().CanRedo();
    state.OrthogonalRefusal = projection.MakeOrthogonalRefusal();
    // Without a view, or without its axes or screen choices, the fields concerned keep
    // CommandState's own initial values.
    if (view != nullptr) {
        if (const AxisHandles* axes = AxisHandles::Of(*view)) {
            state.AxisRefusal = axes->Refusal().toStdString();
            state.AxisNamesShown = axes->NamesShown();
        }
        state.FullScreen = view->isFullScreen();
        if (const ViewScreenChoices* choices = ViewScreenChoices::Of(*view)) {
            state.PixelPicture = choices->PixelPicture();
            state.StatusLineShown = choices->StatusLineShown();
        }
    }
    return state;
}
