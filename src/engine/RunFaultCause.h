#pragma once
// Why a run's arithmetic failed, in words a user can act on. The step where the run stopped,
// the engine's values and the box's corners are checked again with the engine's own arithmetic;
// only a fault found again that way is explained, so a cause is never guessed.

#include "Arithmetic.h"

#include <string>

class AnimationRun;

struct RunFaultCause {
    std::string Explanation; // one or two sentences; empty when the cause is not known
    int Field = -1;          // the scene field to change first; -1 when none is named

    // The cause of a fault of this kind that ended the run, read from where the run stopped
    // and from what it held then. Call it before anything else touches the run's engine or box.
    static RunFaultCause Of(FloatFaultKind kind, const AnimationRun& run);

    // The report's text: the fault's own text as it is, then the explanation if there is one.
    std::string Message(const std::string& faultText) const;
};
