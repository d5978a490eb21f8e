#pragma once
// One picture of a run, on an engine of the caller's: the run's own steps as far as the wait
// where the view window shows that picture, or to its end for the picture it keeps.

#include "RunFaultCause.h"
#include "Scene.h"

class ViewEngine;
struct RunStage;

// Runs the scene on the engine, made 500 x 500 and white, as far as picture `picture` (1 to
// AnimationRun::Pictures) and leaves the engine as the window's run has it there: its raster and
// the segments drawn. A fault before the picture throws FloatFault; stage and cause, when given,
// say where and what to change. What the run would do after the picture cannot change it.
void RunToPicture(const SceneNumbers& scene, int picture, ViewEngine& view, RunStage* stage = nullptr,
                  RunFaultCause* cause = nullptr);
