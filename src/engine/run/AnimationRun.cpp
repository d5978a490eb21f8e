// The run's steps in their order. Each frame transforms before it waits, so the wait is the only
// place where the host's world (a repaint, a click, a picture written) comes in.

#include "AnimationRun.h"

#include "Arithmetic.h"
#include "ViewEngine.h"

#include <cassert>
#include <cstddef>

namespace {

// Each frame of the first phase moves the box by (0, StepShift, StepShift): the double nearest
// to 0.06 pi, three turn angles. Each frame of the later phases turns it by TurnAngle, the
// double nearest to 2 pi / 100, so a phase of 100 frames is one full turn.
constexpr double StepShift = 0.1884955592153876;

} // namespace

void DrawAxes(ViewEngine& view) {
    // The z axis takes the x extent: the window has no depth of its own.
    view.AxisEndX.X = view.XMax;
    view.AxisEndX.Y = 0.0;
    view.AxisEndX.Z = 0.0;
    view.AxisEndY.X = 0.0;
    view.AxisEndY.Y = view.YMax;
    view.AxisEndY.Z = 0.0;
    view.AxisEndZ.X = 0.0;
    view.AxisEndZ.Y = 0.0;
    view.AxisEndZ.Z = view.XMax;
    view.AxisOrigin.X = 0.0;
    view.AxisOrigin.Y = 0.0;
    view.AxisOrigin.Z = 0.0;
    view.DrawSegment(view.AxisOrigin, view.AxisEndX, 255, 0, 0);
    view.DrawSegment(view.AxisOrigin, view.AxisEndY, 255, 0, 0);
    view.DrawSegment(view.AxisOrigin, view.AxisEndZ, 255, 0, 0);
}

TMatrix4 AnimationRun::PhaseStep(int phase) {
    TMatrix4 step;
    switch (phase) {
    case 1:
        MakeTranslation(TPoint3D{0.0, StepShift, StepShift, 0.0}, step);
        break;
    case 2:
        MakeRotationX(TurnAngle, step);
        break;
    case 3:
        MakeRotationY(TurnAngle, step);
        break;
    default:
        assert(phase == 4);
        MakeRotationZ(TurnAngle, step);
        break;
    }
    return step;
}

void AnimationRun::Run() {
    Begin();
    do {
        host_.WaitForTick();
    } while (Next());
}

void AnimationRun::Begin() {
    waiting_ = false;
    stage_ = {};
    host_.Setting(view_);
    setting_ = {view_.ProjectionKind, view_.Eye,  view_.PlaneNormal, view_.IPrime, view_.JPrime,
                view_.KPrime,         view_.XMin, view_.XMax,        view_.YMin,   view_.YMax};
    view_.FillImage(255, 255, 255);
    view_.Pen().SetPenMode(PenMode::NotXor);
    host_.ShowView();
    stage_.Now = RunStage::Window;
    view_.SetWindow(view_.XMin, view_.XMax, view_.YMin, view_.YMax);
    stage_.Now = RunStage::ReadBox;
    host_.ReadBox(box_);
    startBox_ = box_;
    stage_.Now = RunStage::Axes;
    DrawAxes(view_);
    stage_.Now = RunStage::StartBox;
    view_.DrawBox(box_, 0, 0, 255);

    for (int phase = 1; phase <= 4; ++phase)
        steps_[static_cast<std::size_t>(phase - 1)] = PhaseStep(phase);

    // Reading the box again gives the same corners, and drawing it again leaves the axes alone;
    // the first frame draws the start box for good.
    stage_.Now = RunStage::ReadBox;
    host_.ReadBox(box_);
    startBox_ = box_;
    stage_.Now = RunStage::StartBox;
    view_.DrawBox(box_, 0, 0, 255);

    stage_.Now = RunStage::Frame;
    MoveNextFrame();
}

bool AnimationRun::Next() {
    assert(waiting_);
    waiting_ = false;
    // The last picture's held wait: the final erase is done, and nothing is left to draw.
    if (stage_.Now == RunStage::Done)
        return false;
    stage_.Part = RunStage::Erase;
    view_.DrawBox(box_, 0, 0, 255);
    stage_.Part = RunStage::Draw;
    view_.DrawBox(newBox_, 0, 0, 255);
    box_ = newBox_;
    ++stage_.FrameInPhase;
    return MoveNextFrame();
}

bool AnimationRun::MoveNextFrame() {
    // A phase is over once its frame count passes its length; after the last phase the count
    // stays one past it through the final erase, as it always has.
    if (stage_.Phase == 0 || stage_.FrameInPhase > (stage_.Phase == 1 ? ShiftFrames : TurnFrames)) {
        if (stage_.Phase == 4) {
            stage_.Now = RunStage::FinalErase;
            view_.DrawBox(box_, 0, 0, 255);
            stage_.Now = RunStage::Done;
            waiting_ = holdLast_;
            return holdLast_;
        }
        ++stage_.Phase;
        stage_.FrameInPhase = 1;
    }
    ++stage_.FrameOfRun;
    stage_.Part = RunStage::Move;
    TransformBox(box_, steps_[static_cast<std::size_t>(stage_.Phase - 1)], newBox_);
    waiting_ = true;
    return true;
}

// A replay's scene: the setting and the corners the run read at its own Begin.
class AnimationRun::ReplayHost : public RunHost {
public:
    ReplayHost(const SceneSetting& setting, const TBox& box) : setting_(setting), box_(box) {}
    void Setting(ViewEngine& view) override {
        view.ProjectionKind = setting_.ProjectionKind;
        view.Eye = setting_.Eye;
        view.PlaneNormal = setting_.PlaneNormal;
        view.IPrime = setting_.IPrime;
        view.JPrime = setting_.JPrime;
        view.KPrime = setting_.KPrime;
        view.XMin = setting_.XMin;
        view.XMax = setting_.XMax;
        view.YMin = setting_.YMin;
        view.YMax = setting_.YMax;
    }
    void ReadBox(TBox& box) override { box = box_; }
    void WaitForTick() override {}

private:
    const SceneSetting& setting_;
    const TBox& box_;
};

bool AnimationRun::GoTo(int picture) {
    assert(waiting_);
    assert(picture >= 1 && picture <= Pictures);
    // A frame's erase undoes its draw only on the raster the frame drew on, so going back
    // cannot undo frames: the run is replayed, which is cheap and, the arithmetic being
    // deterministic, gives the same bytes.
    ViewEngine scratch;
    scratch.SetImageSize(view_.Image().Width(), view_.Image().Height());
    TBox box;
    TBox newBox;
    ReplayHost host(setting_, startBox_);
    AnimationRun replay(scratch, box, newBox, host);
    replay.HoldLastPicture(true);
    // Picture K waits in frame K; the kept one waits only held, after the final erase.
    const auto reached = [&replay, picture] {
        return picture == Pictures ? replay.AtLastPicture() : replay.Stage().FrameOfRun >= picture;
    };
    try {
        replay.Begin();
        while (!reached())
            if (!replay.Next())
                return false;
    } catch (const FloatFault&) {
        return false;
    }
    view_.CopyFrom(scratch);
    box_ = box;
    newBox_ = newBox;
    stage_ = replay.stage_;
    return true;
}
