#pragma once
// Nested runs for a caller that cannot block between frames. A Start while runs are under way
// pushes a new run on the same engine, box and next box; the innermost run takes the ticks, and
// when it ends the run below goes on from the wait where it stood, with the box and the window
// the nested run left. This is what the view window's runs do by nesting event loops.

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "RunControls.h"
#include "RunFaultCause.h"

#include <memory>
#include <string>
#include <vector>

class ViewEngine;

// An arithmetic fault that ended one of the stack's runs, explained while the run still held
// what the faulting step had in hand.
struct RunStackFault {
    FloatFaultKind Kind = FloatFaultKind::Overflow;
    std::string Text; // the fault's own text
    RunStage Stage;   // where the run stopped
    RunFaultCause Cause;
};

class RunStack {
public:
    // Past this many runs at once a Start does nothing, as on the desktop.
    static constexpr int MaxDepth = RunControls::MaxNesting;

    enum class Outcome {
        Waiting, // the innermost run stands at a wait: its picture is the one to show
        Ended,   // the innermost run is over and gone; the one below, if any, still waits
        Faulted, // the innermost run stopped at a fault and is gone; LastFault says which
        Refused, // a Start at the bound: nothing changed
        Idle,    // a tick with no run under way: nothing changed
    };

    RunStack(ViewEngine& view, TBox& box, TBox& newBox) : view_(view), box_(box), newBox_(newBox) {}

    // Pushes a run whose scene comes from host, which must outlive it, and does its set-up up to
    // the first wait.
    Outcome Start(RunHost& host);
    // One step of the innermost run: the frame it waited for, up to the next wait or its end.
    Outcome Tick();
    // Ends every run at once, drawing nothing more.
    void Abandon() { runs_.clear(); }

    int Depth() const { return static_cast<int>(runs_.size()); }
    // The run that takes the next tick; only while Depth() > 0.
    const AnimationRun& Innermost() const;
    AnimationRun& Innermost();
    // The fault behind the last Faulted outcome.
    const RunStackFault& LastFault() const { return lastFault_; }

private:
    ViewEngine& view_;
    TBox& box_;
    TBox& newBox_;
    std::vector<std::unique_ptr<AnimationRun>> runs_;
    RunStackFault lastFault_;

    // Takes one step of the innermost run and pops it when the step ends it, by its end or a fault.
    template <typename Step> Outcome StepInnermost(Step step);
};
