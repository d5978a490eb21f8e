#pragma once
// The picture a run of a scene keeps at its end, shown without a run: what the view shows after
// the program itself changed the scene's fields (an undo, a standard view, another projection, a
// scene opened), so that the picture never drifts from the numbers.

#include "Scene.h"

class ViewEngine;

// Runs the typed scene from its set-up to its end on an engine of its own, the size of the
// view's raster, and then puts that engine's picture and fields into the view, marked changed.
// Gives false, and leaves the view as it was, where a field holds no number or the run faults:
// "Start" says what is wrong, nothing before it.
bool ShowKeptPicture(const Scene& typed, ViewEngine& view);
