// The runs' pause, step and stop, and the words both faces show for them.

#include "RunControls.h"

#include "AnimationRun.h"
#include "NumberTextReport.h"
#include "QuotedText.h"

#include <algorithm>
#include <cassert>

const std::string RunControls::ViewCaption = "Vexlar";
const std::string RunControls::ClosingCaption =
    ViewCaption + " – closing when this run ends; Escape stops it now";
const std::string RunControls::EmptyPicture = "Empty picture";

void RunControls::Began(AnimationRun& run) {
    runs_.push_back({&run});
}

void RunControls::Pop() {
    assert(!runs_.empty());
    runs_.pop_back();
    if (runs_.empty())
        stopping_ = false;
}

void RunControls::Ended() {
    Pop();
    // The run below waits on with the picture the ended one kept.
    description_ = runs_.empty() ? RunPlace::AfterRun().Description() : InnermostDescription();
}

void RunControls::KeptPictureShown() {
    if (runs_.empty())
        description_ = RunPlace::AfterRun().Description();
}

void RunControls::Faulted(const RunStage& stage) {
    Pop();
    FaultedBeforeWaiting(stage);
}

void RunControls::FaultedBeforeWaiting(const RunStage& stage) {
    // A run reads its scene before it clears the picture: a fault there leaves it as it was.
    if (stage.Now != RunStage::Setting)
        DrawOverRunsBelow(runs_.size());
    description_ = RunPlace::FaultDescription(stage);
}

void RunControls::DrawOverRunsBelow(std::size_t count) {
    for (std::size_t run = 0; run < count; ++run)
        runs_[run].DrawnOver = true;
}

void RunControls::Abandoned() {
    Pop();
}

void RunControls::Waiting() {
    assert(!runs_.empty());
    // The innermost run's picture is on the screen: whatever the runs below showed is gone.
    DrawOverRunsBelow(runs_.size() - 1);
    Record& innermost = runs_.back();
    description_ = InnermostDescription();
    if (innermost.Stepped) {
        innermost.Stepped = false;
        announcement_ = PlaceLine();
    }
}

bool RunControls::FrameMayGo(bool ticked) {
    assert(!runs_.empty());
    Record& innermost = runs_.back();
    if (!innermost.Paused) {
        // A run resumed at its held end ends at the tick; one resumed earlier plays to its end.
        innermost.Run->HoldLastPicture(false);
        return ticked;
    }
    if (innermost.Steps == 0)
        return false;
    --innermost.Steps;
    innermost.Stepped = true;
    // A paused run's step to its end leaves it paused at the kept picture.
    innermost.Run->HoldLastPicture(true);
    return true;
}

bool RunControls::StepPending() const {
    return IsPaused() && runs_.back().Steps > 0;
}

bool RunControls::Pause() {
    if (runs_.empty() || stopping_ || runs_.back().Paused)
        return false;
    runs_.back().Paused = true;
    description_ = InnermostDescription();
    announcement_ = PlaceLine();
    return true;
}

bool RunControls::Resume() {
    if (!IsPaused())
        return false;
    runs_.back().Paused = false;
    runs_.back().Steps = 0;
    description_ = InnermostDescription();
    announcement_ = "Resumed at " + Place().Text() + DrawnOverNote();
    return true;
}

bool RunControls::TogglePause() {
    return IsPaused() ? Resume() : Pause();
}

bool RunControls::Step() {
    if (!IsPaused() || stopping_)
        return false;
    if (AtLastPicture()) {
        // Said on the picture, where its words are read, and wherever else the focus is.
        announcement_ = "This is the last picture, " + Place().Text() + ": Resume or Stop ends the run";
        description_ = announcement_;
        return false;
    }
    ++runs_.back().Steps;
    return true;
}

bool RunControls::Stop() {
    if (runs_.empty() || stopping_)
        return false;
    stopping_ = true;
    description_ = "Stopped at " + Place().Words() + DrawnOverNote();
    announcement_ = "Stopped at " + Place().Text() + DrawnOverNote();
    return true;
}

bool RunControls::ResumeAll() {
    const bool innermostPaused = IsPaused();
    for (Record& run : runs_) {
        run.Paused = false;
        run.Steps = 0;
    }
    if (innermostPaused)
        description_ = InnermostDescription();
    return innermostPaused;
}

RunPlace RunControls::Place() const {
    if (runs_.empty())
        return RunPlace::AfterRun();
    // Only a wait lets the faces ask, and a run waits in its frames or held at its end; before
    // its first wait the screen is about to show the set-up's picture.
    const RunStage& stage = runs_.back().Run->Stage();
    if (stage.FrameOfRun < 1)
        return RunPlace::Waiting(1);
    return RunPlace::Waiting(stage);
}

std::string RunControls::DrawnOverNote() const {
    if (runs_.empty() || !runs_.back().DrawnOver)
        return {};
    return ", with the picture of a run started inside it";
}

std::string RunControls::PlaceLine() const {
    if (runs_.empty())
        return {};
    return (IsPaused() ? "Paused at " : "Running at ") + Place().Text() + DrawnOverNote();
}

std::string RunControls::Caption() const {
    // A stop unwinds the runs below the innermost; none of them shows a pause on the way.
    if (!IsPaused() || stopping_)
        return ViewCaption;
    return ViewCaption + " – paused at " + Place().Text() + DrawnOverNote();
}

RunControls::Menu RunControls::RunMenu() const {
    Menu menu;
    menu.Shown = IsRunning();
    menu.Line = PlaceLine();
    const bool running = IsRunning() && !stopping_;
    menu.Pause = running && IsPaused() ? "Resume" : "Pause";
    menu.Step = "Step one frame";
    menu.Stop = "Stop";
    menu.CanPause = running;
    // At the kept picture a step goes nowhere, but says so: the key stays the run's.
    menu.CanStep = running && IsPaused();
    menu.CanStop = running;
    menu.StepBack = "Step back one frame";
    menu.First = "First picture";
    menu.Last = "Last picture";
    menu.GoTo = "Go to picture…";
    menu.GoToPrompt = "Picture, " + std::to_string(FirstPicture) + " to " + std::to_string(LastPicture) + ":";
    menu.CanGoTo = MayGoTo();
    if (running && IsPaused() && Depth() > 1)
        menu.GoToNote = "Only a run on its own goes to another picture: " + std::to_string(Depth()) +
                        " runs are under way";
    return menu;
}

std::string RunControls::InnermostDescription() const {
    const RunPlace place = Place();
    if (IsPaused())
        return "Paused at " + place.Words() + DrawnOverNote();
    return place.Description() + DrawnOverNote();
}

std::string RunControls::TakeAnnouncement() {
    std::string taken;
    taken.swap(announcement_);
    return taken;
}

bool RunControls::MayGoTo() const {
    return Depth() == 1 && IsPaused() && !stopping_ && runs_.back().Run->Waiting();
}

bool RunControls::GoTo(int picture) {
    if (!MayGoTo() || picture < FirstPicture || picture > LastPicture)
        return false;
    Record& run = runs_.back();
    if (!run.Run->GoTo(picture)) {
        announcement_ = "The run stops at a fault before picture " + std::to_string(picture);
        return false;
    }
    run.Steps = 0;
    run.Stepped = false;
    // The replay drew the whole picture anew: nothing of a run started inside it is left.
    run.DrawnOver = false;
    description_ = InnermostDescription();
    announcement_ = PlaceLine();
    return true;
}

bool RunControls::StepBack() {
    return MayGoTo() && Place().Picture > FirstPicture && GoTo(Place().Picture - 1);
}

RunControls::PictureAnswer RunControls::ReadPicture(std::string_view typed) {
    const std::string range = std::to_string(FirstPicture) + " to " + std::to_string(LastPicture);
    const auto blank = [](char character) { return character == ' ' || character == '\t'; };
    std::string_view text = typed;
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {0, "Type the number of a picture, " + range + "."};
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return {0, WithFullStop(QuotedText::Guillemets(typed) +
                                " is not a picture's number: type a whole number, " + range)};
    // Leading zeros aside, a number of more digits than the last picture's lies past it, and is
    // never read into an int that it would overflow.
    const std::string_view significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    int picture = 0;
    if (significant.size() > std::to_string(LastPicture).size())
        picture = LastPicture + 1;
    else if (!significant.empty())
        picture = std::stoi(std::string(significant));
    if (picture < FirstPicture || picture > LastPicture)
        return {0, WithFullStop("The run has no picture " + QuotedText::Guillemets(text) +
                                ": its pictures are " + range)};
    return {picture, {}};
}
