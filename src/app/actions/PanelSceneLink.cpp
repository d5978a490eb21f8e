/*
 * Passes the panel's requests about its own scene on to its projection and its field reader, so
 * the panel needs only the PanelSceneSource interface.
 */
#include "PanelSceneLink.h"

#include "ControlPanel.h"
#include "PanelProjection.h"
#include "PanelScene.h"

PanelSceneLink::PanelSceneLink(TControl_Panel& panel) : QObject(&panel), panel_(panel) {
    panel.SetSceneSource(*this);
}

void PanelSceneLink::StoreProjection(ViewEngine& view) {
    ProjectionOf(panel_).Store(view);
}

void PanelSceneLink::OpenProjectionField(int field) {
    ProjectionOf(panel_).OpenDialog(field);
}

// The numbers are dropped; what counts is the FieldFailure thrown when a field cannot be read.
void PanelSceneLink::CheckScene() {
    ReadPanelScene(panel_);
}
