// The run's pictures counted as the export counts them, so a picture seen on the screen can be
// written again with --frame.

#include "RunPlace.h"

#include "AnimationRun.h"
#include "Translation.h"

#include <array>
#include <cassert>
#include <vector>

namespace {

// Phase 1 is the shift, and every other value gets the length of a turn, even 0. Callers must
// therefore rule out phase 0 themselves.
int FramesOfPhase(int phase) {
    return phase == 1 ? AnimationRun::ShiftFrames : AnimationRun::TurnFrames;
}

// The numbers a place's sentences name: the picture of all, the step of the phase's.
std::vector<Placeholder> Numbers(const RunPlace& place) {
    // All four values are given even to sentences that name only the picture. Outside a phase
    // there are no steps, so their count is 0 and not the length of a turn.
    return {{"picture", std::to_string(place.Picture)},
            {"pictures", std::to_string(AnimationRun::Pictures)},
            {"step", std::to_string(place.StepInPhase)},
            {"steps", std::to_string(place.Phase >= 1 ? FramesOfPhase(place.Phase) : 0)}};
}

// The sentence for the place's phase, counted from 1, translated and filled in.
std::string ForPhase(const std::array<const char*, 4>& sentences, const RunPlace& place) {
    // Phase must be 1 to 4. The callers deal with the run's end and with phase 0 first, since 0
    // would turn into a huge index here.
    return Filled(Tr(sentences[static_cast<std::size_t>(place.Phase - 1)]), Numbers(place));
}

} // namespace

// Pictures count from 1. Picture 1 comes after no frame, so the loop does not run and Phase keeps
// its default, which the sentences read as the axes alone. The last picture is settled before the
// loop and gets no phase or step, only Ended.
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
    // Each phase that is already over takes its frames off the number, until what is left is the
    // step within a phase. Picture ShiftFrames + 1 follows frame ShiftFrames and is the shift's
    // last step; the next picture leaves 1 after the subtraction, so it is phase 2, step 1.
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

// While frame K waits, the picture on the screen is the one frame K - 1 left, which is picture K,
// so the number passes through unchanged. Frame 1 waits with picture 1, the axes alone.
RunPlace RunPlace::Waiting(int frame) {
    assert(frame >= 1 && frame <= AnimationRun::Frames);
    return OfPicture(frame);
}

RunPlace RunPlace::Waiting(const RunStage& stage) {
    // A run held at its end waits with the picture it keeps.
    if (stage.Now == RunStage::Done)
        return AfterRun();
    // In any other stage FrameOfRun must already be a frame's number, from 1 to Frames, as the
    // overload taking a number asserts.
    return Waiting(stage.FrameOfRun);
}

RunPlace RunPlace::AfterRun() {
    return OfPicture(AnimationRun::Pictures);
}

// Ended is tested before Phase here and in the sentences below. The last picture has no phase set,
// so the other order would call it the axes alone.
std::string RunPlace::Text() const {
    if (Ended)
        return Filled(Tr("picture {picture} of {pictures} (the run's end)"), Numbers(*this));
    if (Phase == 0)
        return Filled(Tr("picture {picture} of {pictures} (the axes alone)"), Numbers(*this));
    // The table holds the untranslated sentences, in phase order. ForPhase translates the chosen
    // one at each call, so a new entry needs Marked here and not Tr.
    static constexpr std::array<const char*, 4> phases{
        Marked("picture {picture} of {pictures} (shifting, step {step} of {steps})"),
        Marked("picture {picture} of {pictures} (turning about x, step {step} of {steps})"),
        Marked("picture {picture} of {pictures} (turning about y, step {step} of {steps})"),
        Marked("picture {picture} of {pictures} (turning about z, step {step} of {steps})")};
    return ForPhase(phases, *this);
}

// Unlike Text, this gives no picture number for the run's end or for the axes alone; only the four
// phases are filled in with numbers.
std::string RunPlace::Description() const {
    if (Ended)
        return Tr("Run ended: axes and the start box");
    if (Phase == 0)
        return Tr("Axes alone");
    static constexpr std::array<const char*, 4> phases{
        Marked("Box at picture {picture} of {pictures}, shifting, step {step} of {steps}"),
        Marked("Box at picture {picture} of {pictures}, turning about the x axis, step {step} of {steps}"),
        Marked("Box at picture {picture} of {pictures}, turning about the y axis, step {step} of {steps}"),
        Marked("Box at picture {picture} of {pictures}, turning about the z axis, step {step} of {steps}")};
    return ForPhase(phases, *this);
}

std::string RunPlace::Words() const {
    if (Ended)
        return Filled(Tr("picture {picture} of {pictures}, the run's end"), Numbers(*this));
    if (Phase == 0)
        return Filled(Tr("picture {picture} of {pictures}, axes alone"), Numbers(*this));
    static constexpr std::array<const char*, 4> phases{
        Marked("picture {picture} of {pictures}, shifting, step {step} of {steps}"),
        Marked("picture {picture} of {pictures}, turning about the x axis, step {step} of {steps}"),
        Marked("picture {picture} of {pictures}, turning about the y axis, step {step} of {steps}"),
        Marked("picture {picture} of {pictures}, turning about the z axis, step {step} of {steps}")};
    return ForPhase(phases, *this);
}

// Besides the cases the other sentences have, a phase's last step gets a sentence of its own. That
// test must come before the general table, which would otherwise give it as an ordinary step.
std::string RunPlace::Caption() const {
    if (Ended)
        return Filled(Tr("Picture {picture} of {pictures}: the run's end, the axes and the start box"),
                      Numbers(*this));
    if (Phase == 0)
        return Filled(Tr("Picture {picture} of {pictures}: the axes alone, before the shift"),
                      Numbers(*this));
    // A phase's last picture is also where the next one begins; the turn about z has no last
    // picture of its own, since the run's end follows its step 99.
    if (StepInPhase == FramesOfPhase(Phase)) {
        static constexpr std::array<const char*, 3> done{
            Marked("Picture {picture} of {pictures}: the shift done, the turn about x begins"),
            Marked("Picture {picture} of {pictures}: the turn about x done, the turn about y begins"),
            Marked("Picture {picture} of {pictures}: the turn about y done, the turn about z begins")};
        // The table has three entries, so phase 4 must not get here. OfPicture keeps to this: the
        // picture after the last frame of the turn about z is the run's last, and comes back as
        // Ended with no phase.
        assert(Phase < 4);
        return Filled(Tr(done[static_cast<std::size_t>(Phase - 1)]), Numbers(*this));
    }
    static constexpr std::array<const char*, 4> phases{
        Marked("Picture {picture} of {pictures}: the shift, step {step} of {steps}"),
        Marked("Picture {picture} of {pictures}: the turn about x, step {step} of {steps}"),
        Marked("Picture {picture} of {pictures}: the turn about y, step {step} of {steps}"),
        Marked("Picture {picture} of {pictures}: the turn about z, step {step} of {steps}")};
    return ForPhase(phases, *this);
}

// Each stage outside the frames returns its sentence from the switch. Only Frame goes on below it,
// where the part of the frame decides which picture is named.
std::string RunPlace::FaultDescription(const RunStage& stage) {
    switch (stage.Now) {
    case RunStage::Setting:
        // The scene is read before the raster is cleared: the last picture stays.
        return Tr("Run stopped by a fault before it cleared the picture");
    case RunStage::Window:
    case RunStage::ReadBox:
        return Tr("Run stopped by a fault before it drew: empty picture");
    // The axes and the start box both belong to picture 1, so a fault in either names that
    // picture, although no frame has begun yet.
    case RunStage::Axes:
    case RunStage::StartBox:
        return Filled(
            Tr("Run stopped by a fault while drawing picture {picture} of {pictures}, the axes and the "
               "start box"),
            Numbers(OfPicture(1)));
    case RunStage::Frame:
        break;
    case RunStage::FinalErase:
    case RunStage::Done:
        return Filled(
            Tr("Run stopped by a fault while drawing picture {picture} of {pictures}, the run's last"),
            Numbers(AfterRun()));
    }
    // Until the frame erases, its wait's picture is whole; after, the next one is half drawn.
    const RunPlace shown = Waiting(stage.FrameOfRun);
    if (stage.Part != RunStage::Move) {
        // The place is put together by hand, because OfPicture would give the last frame's picture
        // as Ended with no phase, and ForPhase could not index its table. The phase and step come
        // from the stage: a fault while drawing frame 1 names picture 2, shifting, step 1.
        RunPlace drawing = shown;
        drawing.Picture = shown.Picture + 1;
        drawing.Phase = stage.Phase;
        drawing.StepInPhase = stage.FrameInPhase;
        static constexpr std::array<const char*, 4> whileDrawing{
            Marked("Run stopped by a fault while drawing picture {picture} of {pictures}, shifting, step "
                   "{step} of "
                   "{steps}"),
            Marked("Run stopped by a fault while drawing picture {picture} of {pictures}, turning about the "
                   "x axis, "
                   "step {step} of {steps}"),
            Marked("Run stopped by a fault while drawing picture {picture} of {pictures}, turning about the "
                   "y axis, "
                   "step {step} of {steps}"),
            Marked("Run stopped by a fault while drawing picture {picture} of {pictures}, turning about the "
                   "z axis, "
                   "step {step} of {steps}")};
        return ForPhase(whileDrawing, drawing);
    }
    // This is reached when the fault came in the move, before anything was erased. In frame 1 the
    // screen still shows picture 1, which has no phase for the table below.
    if (shown.Phase == 0)
        return Filled(Tr("Run stopped by a fault at picture {picture} of {pictures}, axes alone"),
                      Numbers(shown));
    static constexpr std::array<const char*, 4> at{
        Marked("Run stopped by a fault at picture {picture} of {pictures}, shifting, step {step} of {steps}"),
        Marked("Run stopped by a fault at picture {picture} of {pictures}, turning about the x axis, step "
               "{step} of "
               "{steps}"),
        Marked("Run stopped by a fault at picture {picture} of {pictures}, turning about the y axis, step "
               "{step} of "
               "{steps}"),
        Marked("Run stopped by a fault at picture {picture} of {pictures}, turning about the z axis, step "
               "{step} of "
               "{steps}")};
    // The phase is that of the picture still shown, not of the frame being worked out. A fault in
    // the move of the first frame about x therefore names the shift's last step.
    return ForPhase(at, shown);
}
