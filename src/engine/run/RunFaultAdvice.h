#pragma once
// What a user reads about a run's fault once RunFaultPoint has found where it arose: what the
// faulting point or window is, where it went, and which field to change first.

#include "RunFaultCause.h"
#include "RunFaultPoint.h"

class AnimationRun;
class ViewEngine;
struct RunStage;

// The window along the plane axis has no width or height, or is too narrow for a double.
RunFaultCause WindowAdvice(FloatFaultKind kind, const ViewEngine& view, int axis);
// A frame's step would carry the corner beyond any double.
RunFaultCause CarriedCornerAdvice(const AnimationRun& run, int corner);
// A point of the axes, or a corner of the box, cannot be drawn under the parallel projection.
// start is the box the run started with while the box moves, nullptr for the start box.
RunFaultCause AxesAdvice(const ViewEngine& view, const PointFault& fault);
RunFaultCause BoxAdvice(const ViewEngine& view, const TBox& box, const TBox* start, const RunStage& stage,
                        const PointFault& fault);
// The same under the central or the sphere projection, named by the eye and the normal.
RunFaultCause ProjectedAxesAdvice(const ViewEngine& view, const ProjectedFault& fault);
RunFaultCause ProjectedBoxAdvice(const ViewEngine& view, const TBox& box, bool moving, const RunStage& stage,
                                 const ProjectedFault& fault);
