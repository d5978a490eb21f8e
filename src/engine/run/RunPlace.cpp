// The run's pictures counted as the export counts them, so a picture seen on the screen can be
// written again with --frame.

#include "RunPlace.h"

#include "AnimationRun.h"

#include <cassert>

namespace {

int FramesOfPhase(int phase) {
    return phase == 1 ? AnimationRun::ShiftFrames : AnimationRun::TurnFrames;
}

std::string Of(int picture) {
    return "picture " + std::to_string(picture) + " of " + std::to_string(AnimationRun::Pictures);
}

std::string Steps(const RunPlace& place) {
    return "step " + std::to_string(place.StepInPhase) + " of " + std::to_string(FramesOfPhase(place.Phase));
}

// The phase in the words of a description: "turning about the x axis".
std::string PhaseWords(int phase) {
    static const char* const phases[] = {"", "shifting", "turning about the x axis",
                                         "turning about the y axis", "turning about the z axis"};
    return phases[phase];
}

} // namespace

RunPlace RunPlace::OfPicture(int picture) {
    assert(picture >= 1 && picture <= AnimationRun::Pictures);
    RunPlace place;
    place.Picture = picture;
    if (picture == AnimationRun::Pictures) {
        place.Ended = true;
        return place;
    }
    // Picture K + 1 shows the box after frame K.
    int frame = picture - 1;
    for (int phase = 1; phase <= 4 && frame > 0; ++phase) {
        if (frame <= FramesOfPhase(phase)) {
            place.Phase = phase;
            place.StepInPhase = frame;
            break;
        }
        frame -= FramesOfPhase(phase);
    }
    return place;
}

RunPlace RunPlace::Waiting(int frame) {
    assert(frame >= 1 && frame <= AnimationRun::Frames);
    return OfPicture(frame);
}

RunPlace RunPlace::Waiting(const RunStage& stage) {
    // A run held at its end waits with the picture it keeps.
    if (stage.Now == RunStage::Done)
        return AfterRun();
    return Waiting(stage.FrameOfRun);
}

RunPlace RunPlace::AfterRun() {
    return OfPicture(AnimationRun::Pictures);
}

std::string RunPlace::Text() const {
    static const char* const phases[] = {"the axes alone", "shifting", "turning about x", "turning about y",
                                         "turning about z"};
    if (Ended)
        return Of(Picture) + " (the run's end)";
    if (Phase == 0)
        return Of(Picture) + " (" + phases[0] + ")";
    return Of(Picture) + " (" + phases[Phase] + ", " + Steps(*this) + ")";
}

std::string RunPlace::Description() const {
    if (Ended)
        return "Run ended: axes and the start box";
    if (Phase == 0)
        return "Axes alone";
    return "Box at " + Of(Picture) + ", " + PhaseWords(Phase) + ", " + Steps(*this);
}

std::string RunPlace::Words() const {
    if (Ended)
        return Of(Picture) + ", the run's end";
    if (Phase == 0)
        return Of(Picture) + ", axes alone";
    return Of(Picture) + ", " + PhaseWords(Phase) + ", " + Steps(*this);
}

std::string RunPlace::Caption() const {
    static const char* const phases[] = {"", "the shift", "the turn about x", "the turn about y",
                                         "the turn about z"};
    const std::string of =
        "Picture " + std::to_string(Picture) + " of " + std::to_string(AnimationRun::Pictures);
    if (Ended)
        return of + ": the run's end, the axes and the start box";
    if (Phase == 0)
        return of + ": the axes alone, before " + phases[1];
    // A phase's last picture is also where the next one begins; the turn about z has no last
    // picture of its own, since the run's end follows its step 99.
    if (StepInPhase == FramesOfPhase(Phase))
        return of + ": " + phases[Phase] + " done, " + phases[Phase + 1] + " begins";
    return of + ": " + phases[Phase] + ", " + Steps(*this);
}

std::string RunPlace::FaultDescription(const RunStage& stage) {
    static const std::string stopped = "Run stopped by a fault";
    switch (stage.Now) {
    case RunStage::Setting:
        // The scene is read before the raster is cleared: the last picture stays.
        return stopped + " before it cleared the picture";
    case RunStage::Window:
    case RunStage::ReadBox:
        return stopped + " before it drew: empty picture";
    case RunStage::Axes:
    case RunStage::StartBox:
        return stopped + " while drawing " + Of(1) + ", the axes and the start box";
    case RunStage::Frame:
        break;
    case RunStage::FinalErase:
    case RunStage::Done:
        return stopped + " while drawing " + Of(AnimationRun::Pictures) + ", the run's last";
    }
    // Until the frame erases, its wait's picture is whole; after, the next one is half drawn.
    const RunPlace shown = Waiting(stage.FrameOfRun);
    if (stage.Part != RunStage::Move) {
        RunPlace drawing = shown;
        drawing.Picture = shown.Picture + 1;
        drawing.Phase = stage.Phase;
        drawing.StepInPhase = stage.FrameInPhase;
        return stopped + " while drawing " + Of(drawing.Picture) + ", " + PhaseWords(drawing.Phase) + ", " +
               Steps(drawing);
    }
    if (shown.Phase == 0)
        return stopped + " at " + Of(shown.Picture) + ", axes alone";
    return stopped + " at " + Of(shown.Picture) + ", " + PhaseWords(shown.Phase) + ", " + Steps(shown);
}
