#pragma once
// The steps of one animation run, in one place for every caller: clearing the raster, the axes
// and the start box, the four phases with their step matrices, and each frame's erase and draw.
// The view window's run and the export both call it; what differs between them (where the
// scene comes from, what happens between two frames) the run asks of its host.
//
// A run goes in steps that each end at a wait, so a caller that cannot block between frames
// drives it as well as one that can: Begin, then Next until it says the run is over.

#include "Geometry.h"
#include "ProjectionChoice.h"

#include <array>
#include <cstdint>

class ViewEngine;

class RunHost {
public:
    virtual ~RunHost() = default;
    // Stores i', j', k' and the visible window into the engine's fields.
    virtual void Setting(ViewEngine& view) = 0;
    // Stores the 24 corner coordinates into the box, with W = 1.
    virtual void ReadBox(TBox& box) = 0;
    // The engine's raster is to be shown: the view window shows it and shows nothing else
    // until after the next frame is drawn.
    virtual void ShowView() {}
    // The picture drawn so far is the one to show now; returns when the next frame is due.
    virtual void WaitForTick() = 0;
};

// Where a run is: what it was doing when it stopped, for a report that says where it failed.
struct RunStage {
    enum Step { Setting, Window, ReadBox, Axes, StartBox, Frame, FinalErase, Done };
    // A frame moves the box's corners, then erases the box before and draws the moved one.
    enum FramePart { Move, Erase, Draw };
    Step Now = Setting;
    FramePart Part = Move; // during a frame
    int Phase = 0;         // 1 to 4 during the frames: the shift, then the turns about x, y and z
    int FrameInPhase = 0;  // 1-based within its phase
    int FrameOfRun = 0;    // 1 to 333
    bool operator==(const RunStage&) const = default;
};

class AnimationRun {
public:
    static constexpr int ShiftFrames = 33;
    static constexpr int TurnFrames = 100;
    static constexpr int Frames = ShiftFrames + 3 * TurnFrames;
    // The pictures a run shows: the set-up, one after each frame but the last, and the one it
    // keeps, which follows the last frame and its final erase.
    static constexpr int Pictures = Frames + 1;

    // The run draws on the engine's raster and moves box, with newBox for the next frame's
    // corners; the view window's runs all share one box, as nested runs must.
    AnimationRun(ViewEngine& view, TBox& box, TBox& newBox, RunHost& host)
        : view_(view), box_(box), newBox_(newBox), host_(host) {}

    // The whole run: Begin, then the host's WaitForTick before each Next. Arithmetic faults end
    // it where they arise, with what was drawn kept.
    void Run();

    // The set-up and the first frame's move; returns at the first wait, with the set-up's
    // picture drawn.
    void Begin();
    // Draws the frame moved before the wait, then moves the next one and returns true at its
    // wait; after the last frame it does the final erase instead and returns false. Only a run
    // that waits goes on: after a fault, or once it is over, the run takes no further step.
    bool Next();
    // Whether the run stands at a wait, ready for Next.
    bool Waiting() const { return waiting_; }
    // A run told to hold its last picture waits once more after its final erase, with the
    // picture it keeps on the screen; the Next from there draws nothing and ends it. A paused
    // run is held so that a step to its end still leaves it paused; a playing one, the export
    // and every other caller end at the final erase as they always have.
    void HoldLastPicture(bool hold) { holdLast_ = hold; }
    // Whether the run waits at the picture it keeps, held there.
    bool AtLastPicture() const { return waiting_ && stage_.Now == RunStage::Done; }

    // Puts a waiting run at the wait where an uninterrupted run shows picture `picture` (1 to
    // Pictures, the last held as HoldLastPicture holds it): its raster, box, next box, engine fields and
    // stage are then that run's, and Next goes on from there. The run is replayed from its start on a scratch
    // engine with the scene it read at Begin, so what the host holds now does not matter. A replay that meets
    // a fault before the picture leaves the run as it was and returns false.
    bool GoTo(int picture);

    const RunStage& Stage() const { return stage_; }

    // What the run works on, as it stands: after a fault, what the faulting step had in hand.
    const ViewEngine& View() const { return view_; }
    const TBox& Box() const { return box_; }
    const TBox& NewBox() const { return newBox_; }
    // The corners as the run read them, before any frame moved them.
    const TBox& StartBox() const { return startBox_; }

    // The step matrix of phase 1 to 4: the shift, then the turns about x, y and z.
    static TMatrix4 PhaseStep(int phase);

private:
    ViewEngine& view_;
    TBox& box_;
    TBox& newBox_;
    RunHost& host_;
    RunStage stage_;
    TBox startBox_;
    std::array<TMatrix4, 4> steps_{}; // PhaseStep(1) to PhaseStep(4), made once a run
    bool waiting_ = false;
    bool holdLast_ = false;

    // What the host's Setting stored at Begin, for a replay.
    struct SceneSetting {
        ProjectionChoice ProjectionKind = ProjectionChoice::Parallel;
        TPoint3D Eye;
        TPoint3D PlaneNormal;
        TPoint2D IPrime;
        TPoint2D JPrime;
        TPoint2D KPrime;
        double XMin = 0.0;
        double XMax = 0.0;
        double YMin = 0.0;
        double YMax = 0.0;
    };
    SceneSetting setting_;
    class ReplayHost;

    // The frame after the one stage_ names: its move, or the final erase after the last.
    bool MoveNextFrame();
};

// Sets the axis points from the engine's window and draws the three axes in red.
void DrawAxes(ViewEngine& view);
