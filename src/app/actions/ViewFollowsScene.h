#pragma once
// The view after the program itself changed the panel's scene (an undo or redo, a standard view,
// another projection, a scene opened): while no run is under way it shows the picture a run of
// the panel's scene keeps at its end, so that the picture never drifts from the numbers.

class TControl_Panel;
class TDraw3D;

// Draws that picture on the view and says so to its caption, words and axis names. Where it
// cannot be drawn (a field that holds no number, a fault) the view keeps what it shows, and
// nothing is reported until "Start".
void FollowPanelScene(TControl_Panel& panel, TDraw3D& view);
