#pragma once
// Why a run's arithmetic failed, in words a user can act on. The step where the run stopped,
// the engine's values and the box's corners are checked again with the engine's own arithmetic;
// only a fault found again that way is explained, so a cause is never guessed.

#include "Arithmetic.h"
#include "Geometry.h"

#include <optional>
#include <string>

class AnimationRun;

struct RunFaultCause {
    std::string Explanation; // one or two sentences; empty when the cause is not known
    int Field = -1;          // the scene field to change first; -1 when none is named

    // The finders are defined in RunFaultFinding.cpp, above the advice that words their results.
    // The cause of a fault of this kind that ended the run, read from where the run stopped
    // and from what it held then. Call it before anything else touches the run's engine or box.
    static RunFaultCause Of(FloatFaultKind kind, const AnimationRun& run);

    // A report as a run gives it: the fault's text with the explanation, and the field to change.
    struct Report {
        std::string Message;
        int Field = -1;
    };
    // The fault that every run under this central projection meets first, whatever the scene:
    // the axes start at the origin, which lies on the drawing plane, so a zero normal, an eye on
    // the plane, or an eye and a normal whose product no double holds fault there. The report
    // is the one such a run gives; nothing when the origin projects.
    static std::optional<Report> OfCentralProjection(const TPoint3D& eye, const TPoint3D& normal);

    // The report's text: the fault's own text as it is, then the explanation if there is one.
    std::string Message(const std::string& faultText) const;
};
