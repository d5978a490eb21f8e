#pragma once
// The run as an animated GIF: every picture the view window shows during the run, in memory.
// No Qt here, so the browser's page makes the same file as the desktop.

#include "Scene.h"

#include <cstdint>
#include <functional>
#include <vector>

struct RunStage;
struct RunFaultCause;

// Told how far the export has come, from 0 to total; returns false to cancel it.
using ExportProgress = std::function<bool(int done, int total)>;

// The export was cancelled through its progress callback.
struct ExportCancelled {};

// The frame delay of a speed, in the GIF's hundredths of a second.
int FrameDelayHundredths(int speed);

// The run's animated GIF at the scene's speed. Throws FloatFault when the run faults (stage,
// when given, says where, and cause what to change), TooManyColors, or ExportCancelled.
std::vector<uint8_t> RunGif(const SceneNumbers& scene, const ExportProgress& progress = {},
                            RunStage* stage = nullptr, RunFaultCause* cause = nullptr);
