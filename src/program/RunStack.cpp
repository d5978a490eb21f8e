// A run ends its steps at waits, so nesting needs no nested loop: the stack's top takes the
// steps, and the runs below keep the stage of the wait they stand at.

#include "RunStack.h"

#include <cassert>

RunStack::Outcome RunStack::Start(RunHost& host) {
    if (Depth() >= MaxDepth)
        return Outcome::Refused;
    runs_.push_back(std::make_unique<AnimationRun>(view_, box_, newBox_, host));
    return StepInnermost([](AnimationRun& run) {
        run.Begin();
        return true;
    });
}

RunStack::Outcome RunStack::Tick() {
    if (runs_.empty())
        return Outcome::Idle;
    return StepInnermost([](AnimationRun& run) { return run.Next(); });
}

const AnimationRun& RunStack::Innermost() const {
    assert(!runs_.empty());
    return *runs_.back();
}

AnimationRun& RunStack::Innermost() {
    assert(!runs_.empty());
    return *runs_.back();
}

namespace {

// Pops the innermost run when a step leaves scope, unless the step ended at a wait.
struct PopUnlessWaiting {
    std::vector<std::unique_ptr<AnimationRun>>& Runs;
    bool Waiting = false;
    ~PopUnlessWaiting() {
        if (!Waiting)
            Runs.pop_back();
    }
};

} // namespace

template <typename Step> RunStack::Outcome RunStack::StepInnermost(Step step) {
    AnimationRun& run = *runs_.back();
    // Whatever else fails, a host's own failure included, ends the run too and goes to the
    // caller as it came.
    PopUnlessWaiting pop{runs_};
    try {
        pop.Waiting = step(run);
    } catch (const FloatFault& fault) {
        // Explained before anything else touches the engine or the box, which the run below
        // shares.
        lastFault_ = {fault.Kind(), fault.what(), run.Stage(), RunFaultCause::Of(fault.Kind(), run)};
        return Outcome::Faulted;
    }
    return pop.Waiting ? Outcome::Waiting : Outcome::Ended;
}
