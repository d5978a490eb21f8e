// The runs' pause, step and stop, and the words both faces show for them.

#include "RunControls.h"

#include "AnimationRun.h"
#include "NumberTextReport.h"
#include "QuotedText.h"
#include "Translation.h"

#include <algorithm>
#include <cassert>

const std::string RunControls::ViewCaption = "Vexlar";
const std::string RunControls::ClosingCaption =
    ViewCaption + " – closing when this run ends; Escape stops it now";
const std::string RunControls::EmptyPicture = "Empty picture";

namespace {

// A sentence about the place a run is at, in its two forms: on the run's own picture, and on the
// picture of a run started inside it, which still shows.
std::string AtPlace(const char* plain, const char* drawnOver, bool isDrawnOver, const std::string& place) {
    return Filled(Tr(isDrawnOver ? drawnOver : plain), {{"place", place}});
}

} // namespace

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
    announcement_ = AtPlace(Marked("Resumed at {place}"),
                            Marked("Resumed at {place}, with the picture of a run started inside it"),
                            IsDrawnOver(), Place().Text());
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
        announcement_ = Filled(Tr("This is the last picture, {place}: Resume or Stop ends the run"),
                               {{"place", Place().Text()}});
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
    const char* stopped = Marked("Stopped at {place}");
    const char* stoppedDrawnOver = Marked("Stopped at {place}, with the picture of a run started inside it");
    description_ = AtPlace(stopped, stoppedDrawnOver, IsDrawnOver(), Place().Words());
    announcement_ = AtPlace(stopped, stoppedDrawnOver, IsDrawnOver(), Place().Text());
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

bool RunControls::IsDrawnOver() const {
    return !runs_.empty() && runs_.back().DrawnOver;
}

std::string RunControls::PlaceLine() const {
    if (runs_.empty())
        return {};
    if (IsPaused())
        return AtPlace(Marked("Paused at {place}"),
                       Marked("Paused at {place}, with the picture of a run started inside it"),
                       IsDrawnOver(), Place().Text());
    return AtPlace(Marked("Running at {place}"),
                   Marked("Running at {place}, with the picture of a run started inside it"), IsDrawnOver(),
                   Place().Text());
}

std::string RunControls::Caption() const {
    // A stop unwinds the runs below the innermost; none of them shows a pause on the way.
    if (!IsPaused() || stopping_)
        return ViewCaption;
    const char* caption =
        IsDrawnOver() ? Marked("{program} – paused at {place}, with the picture of a run started inside it")
                      : Marked("{program} – paused at {place}");
    return Filled(Tr(caption), {{"program", ViewCaption}, {"place", Place().Text()}});
}

RunControls::Menu RunControls::RunMenu() const {
    Menu menu;
    menu.Shown = IsRunning();
    menu.Line = PlaceLine();
    const bool running = IsRunning() && !stopping_;
    menu.Pause = running && IsPaused() ? TrIn("menu", "Resume") : TrIn("menu", "Pause");
    menu.Step = TrIn("menu", "Step one frame");
    menu.Stop = TrIn("menu", "Stop");
    menu.CanPause = running;
    // At the kept picture a step goes nowhere, but says so: the key stays the run's.
    menu.CanStep = running && IsPaused();
    menu.CanStop = running;
    menu.StepBack = TrIn("menu", "Step back one frame");
    menu.First = TrIn("menu", "First picture");
    menu.Last = TrIn("menu", "Last picture");
    menu.GoTo = TrIn("menu", "Go to picture…");
    menu.GoToPrompt = Filled(Tr("Picture, {first} to {last}:"), {{"first", std::to_string(FirstPicture)},
                                                                 {"last", std::to_string(LastPicture)}});
    menu.CanGoTo = MayGoTo();
    if (running && IsPaused() && Depth() > 1)
        menu.GoToNote =
            Filled(TrCount("Only a run on its own goes to another picture: {count} run is under way",
                           "Only a run on its own goes to another picture: {count} runs are under way",
                           static_cast<unsigned long>(Depth())),
                   {{"count", std::to_string(Depth())}});
    return menu;
}

std::string RunControls::InnermostDescription() const {
    const RunPlace place = Place();
    if (IsPaused())
        return AtPlace(Marked("Paused at {place}"),
                       Marked("Paused at {place}, with the picture of a run started inside it"),
                       IsDrawnOver(), place.Words());
    if (IsDrawnOver())
        return Filled(Tr("{place}, with the picture of a run started inside it"),
                      {{"place", place.Description()}});
    return place.Description();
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
        announcement_ = Filled(Tr("The run stops at a fault before picture {picture}"),
                               {{"picture", std::to_string(picture)}});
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
    const std::vector<Placeholder> range{{"first", std::to_string(FirstPicture)},
                                         {"last", std::to_string(LastPicture)}};
    const auto blank = [](char character) { return character == ' ' || character == '\t'; };
    std::string_view text = typed;
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return {0, Filled(Tr("Type the number of a picture, {first} to {last}."), range)};
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        std::vector<Placeholder> values = range;
        values.push_back({"typed", QuotedText::Guillemets(typed)});
        return {
            0, WithFullStop(Filled(
                   Tr("{typed} is not a picture's number: type a whole number, {first} to {last}"), values))};
    }
    // Leading zeros aside, a number of more digits than the last picture's lies past it, and is
    // never read into an int that it would overflow.
    const std::string_view significant = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    int picture = 0;
    if (significant.size() > std::to_string(LastPicture).size())
        picture = LastPicture + 1;
    else if (!significant.empty())
        picture = std::stoi(std::string(significant));
    if (picture < FirstPicture || picture > LastPicture) {
        std::vector<Placeholder> values = range;
        values.push_back({"typed", QuotedText::Guillemets(text)});
        return {0, WithFullStop(Filled(
                       Tr("The run has no picture {typed}: its pictures are {first} to {last}"), values))};
    }
    return {picture, {}};
}
