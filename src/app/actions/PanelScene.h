#pragma once
// The panel as a scene: loading a scene into its fields and speed bar, and taking what the
// panel holds as a scene, as typed or as numbers read the way "Start" reads them.

#include "Scene.h"

class TControl_Panel;

// Puts each text into its field as written, the speed on the speed bar and the projection into
// the panel's projection.
void ApplyScene(TControl_Panel& panel, const Scene& scene);
// The fields' texts as typed, the speed bar's position and the projection.
Scene TypedScene(TControl_Panel& panel);
// The fields read by the program's number rule, in the order "Start" reads them; a field that
// holds no number throws the FieldFailure that "Start" would report.
SceneNumbers ReadPanelScene(TControl_Panel& panel);
