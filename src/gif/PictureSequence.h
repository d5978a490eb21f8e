#pragma once
// The pictures of one run, as the view window shows them, made without a window: the run's own
// steps on an engine of its own, with a picture taken wherever the window's run would show one.

#include "AnimationRun.h"
#include "PixelRect.h"
#include "RunFaultCause.h"
#include "Scene.h"

#include <functional>

class Raster;

// Called for pictures 1 to AnimationRun::Pictures in order. The raster holds the picture; the
// rectangle holds every pixel that changed since the picture before (the whole raster for the
// first), and may hold some that did not.
using PictureSink = std::function<void(int picture, const Raster& raster, const PixelRect& changed)>;

// Runs the scene on a fresh 500 x 500 engine. An arithmetic fault ends it as it ends the window's
// run: FloatFault, after the pictures shown before it; stage, when given, says where it stopped,
// and cause, when given, what to change in the scene.
void RecordRun(const SceneNumbers& scene, const PictureSink& sink, RunStage* stage = nullptr,
               RunFaultCause* cause = nullptr);
