// The program below both faces: the panel's Start and the timer's ticks on a stack of runs, and
// the view's files, all through the engine and the export.

#include "ProgramModel.h"

#include "Arithmetic.h"
#include "KeptPicture.h"
#include "NumberTextReport.h"
#include "RunFaultCause.h"
#include "RunGif.h"
#include "RunPlace.h"
#include "SceneFile.h"
#include "SceneLink.h"

ProgramModel::ProgramModel()
    : ownView_(std::make_unique<ViewEngine>()), view_(*ownView_), runs_(view_, box_, newBox_) {
    view_.SetImageSize(PictureSize, PictureSize);
    view_.FillImage(255, 255, 255);
}

ProgramModel::ProgramModel(ViewEngine& view) : view_(view), runs_(view_, box_, newBox_) {}

std::optional<SceneFieldFailure> ProgramModel::Read(const Scene& typed, SceneNumbers& numbers) const {
    Scene scene = typed;
    scene.Projection = projection_.Current();
    return ReadSceneNumbers(scene, numbers);
}

ProgramModel::Step ProgramModel::Start(const Scene& typed) {
    // At the bound, or while a stop unwinds the runs, a Start does nothing at all, not even
    // read the fields, as on the desktop.
    if (!controls_.MayStart())
        return Unchanged(Step::Refused);
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers)) {
        Step step = Unchanged(Step::Refused);
        step.Message = WithFullStop(failure->Report);
        step.Field = failure->Field;
        return step;
    }
    hosts_.push_back(std::make_unique<SceneHost>(numbers));
    return After(runs_.Start(*hosts_.back()), true);
}

ProgramModel::Step ProgramModel::Tick(int milliseconds) {
    clock_ += milliseconds;
    words_.SayDue(clock_);
    tickFlag_ = true;
    return FrameAtTick();
}

ProgramModel::Step ProgramModel::Release() {
    if (holds_ > 0)
        --holds_;
    return FrameAtTick();
}

ProgramModel::Step ProgramModel::FrameAtTick() {
    Step step = Unchanged();
    while (holds_ == 0 && controls_.IsRunning() && controls_.FrameMayGo(tickFlag_)) {
        step = After(runs_.Tick());
        // A fault is reported first: the run below goes on once its report is closed.
        if (step.What != Step::Ended)
            break;
    }
    return step;
}

ProgramModel::Step ProgramModel::TogglePause() {
    // A resumed run waits for a tick of its own: the ticks that came during the pause are spent.
    if (controls_.TogglePause() && !controls_.IsPaused())
        tickFlag_ = false;
    return Unchanged();
}

ProgramModel::Step ProgramModel::ResumeAll() {
    if (controls_.ResumeAll())
        tickFlag_ = false; // as at a resume
    return Unchanged();
}

ProgramModel::Step ProgramModel::StepFrame() {
    if (!controls_.Step())
        return Unchanged();
    // Nothing blocks here: the frame asked for goes at once, and the run stays paused.
    Step step = Unchanged();
    while (controls_.StepPending() && controls_.FrameMayGo(false))
        step = After(runs_.Tick());
    return step;
}

ProgramModel::Step ProgramModel::Stop() {
    if (!controls_.Stop())
        return Unchanged();
    // The stack has no waits to unwind: every run ends here, and the picture stays as it is.
    const std::string announcement = controls_.TakeAnnouncement();
    Unwind();
    Step step = Unchanged();
    step.Announcement = announcement;
    return step;
}

ProgramModel::Step ProgramModel::GoToPicture(int picture) {
    // A move that fails draws nothing, though a fault on the way has words for a reader.
    return controls_.GoTo(picture) ? Unchanged(Step::Waiting) : Unchanged();
}

ProgramModel::Step ProgramModel::StepBack() {
    return controls_.StepBack() ? Unchanged(Step::Waiting) : Unchanged();
}

void ProgramModel::Unwind() {
    runs_.Abandon();
    hosts_.clear();
    while (controls_.IsRunning())
        controls_.Abandoned();
}

ProgramModel::Step ProgramModel::Unchanged(Step::Outcome outcome) {
    Step step;
    step.What = outcome;
    step.Depth = Depth();
    words_.Describe(controls_.Description(), clock_);
    step.Description = words_.Said();
    step.Caption = controls_.Caption();
    step.Announcement = controls_.TakeAnnouncement();
    return step;
}

ProgramModel::Step ProgramModel::After(RunStack::Outcome outcome, bool started) {
    // The hosts of runs that ended or faulted go with them.
    hosts_.resize(static_cast<std::size_t>(runs_.Depth()));
    Step::Outcome what = Step::Idle;
    switch (outcome) {
    case RunStack::Outcome::Waiting:
        what = Step::Waiting;
        tickFlag_ = false; // a wait begins: it ends at the next tick
        if (started)
            controls_.Began(runs_.Innermost());
        controls_.Waiting();
        break;
    case RunStack::Outcome::Ended:
        what = Step::Ended;
        controls_.Ended();
        break;
    case RunStack::Outcome::Faulted:
        what = Step::Faulted;
        if (started)
            controls_.FaultedBeforeWaiting(runs_.LastFault().Stage);
        else
            controls_.Faulted(runs_.LastFault().Stage);
        break;
    case RunStack::Outcome::Refused:
        what = Step::Refused;
        break;
    case RunStack::Outcome::Idle:
        break;
    }
    Step step = Unchanged(what);
    if (what == Step::Faulted) {
        const RunStackFault& fault = runs_.LastFault();
        step.Message = WithFullStop(fault.Cause.Message(fault.Text));
        step.Field = fault.Cause.Field;
    }
    return step;
}

bool ProgramModel::FollowScene(const Scene& typed) {
    if (Depth() > 0 || axes_.Holding())
        return false;
    Scene scene = typed;
    scene.Projection = projection_.Current();
    if (!ShowKeptPicture(scene, view_))
        return false;
    controls_.KeptPictureShown();
    return true;
}

std::string ProgramModel::Description() {
    words_.Describe(controls_.Description(), clock_);
    return words_.Said();
}

const std::vector<uint8_t>& ProgramModel::Rgba() {
    const Raster& raster = view_.Image();
    rgba_.resize(static_cast<std::size_t>(raster.Width()) * static_cast<std::size_t>(raster.Height()) * 4);
    uint8_t* out = rgba_.data();
    for (int32_t y = 0; y < raster.Height(); ++y) {
        const uint8_t* in = raster.Row(y);
        for (int32_t x = 0; x < raster.Width(); ++x, in += 3, out += 4) {
            // The raster's pixels are blue, green, red.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
    return rgba_;
}

ProgramModel::Opening ProgramModel::OpenScene(std::string_view name, std::string_view content) {
    return Opened(name, ReadSceneFile(content));
}

ProgramModel::Opening ProgramModel::OpenLink(std::string_view fragment) {
    if (!SceneLink::HoldsScene(fragment)) {
        projection_.History().Clear();
        projection_.Choose(SceneProjection{});
        return {true, {}, Scene::Initial(), {}};
    }
    Opening opening = Opened(SceneLink::ReportName, SceneLink::Read(fragment));
    if (!opening.Opened)
        opening.Message = SceneLink::DamagedReport(opening.Message);
    return opening;
}

ProgramModel::Opening ProgramModel::Opened(std::string_view name, const SceneFileReading& reading) {
    Opening opening;
    if (!reading.IsScene) {
        opening.Message = WithFullStop(SceneFileProblem(name, reading));
        return opening;
    }
    opening.Opened = true;
    opening.Texts = reading.Texts;
    for (const SceneFileWarning& warning : reading.Warnings)
        opening.Warnings.push_back(SceneFileWarningLine(name, warning));
    // The scene replaces every field: a standard view's undo would put back another scene's texts.
    projection_.History().Clear();
    projection_.Choose(reading.Texts.Projection);
    return opening;
}

ProgramModel::FileResult ProgramModel::SaveScene(const Scene& typed) {
    // Read as "Start" reads them: a field that holds no number stops the save with the same
    // report, so every saved file opens again.
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers))
        return {false, WithFullStop(failure->Report), failure->Field, {}};
    Scene scene = typed;
    scene.Projection = projection_.Current();
    return {true, {}, -1, WriteSceneFile(scene)};
}

ProgramModel::FileResult ProgramModel::Link(const Scene& typed) {
    FileResult result = SaveScene(typed);
    if (result.Made)
        result.Bytes = std::string(SceneLink::Prefix) + SceneLink::Encoded(result.Bytes);
    return result;
}

ProgramModel::FileResult ProgramModel::ExportAnimation(const Scene& typed) {
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers))
        return {false, WithFullStop(failure->Report), failure->Field, {}};
    RunFaultCause cause;
    try {
        const std::vector<uint8_t> bytes = RunGif(numbers, {}, nullptr, &cause);
        return {true, {}, -1, std::string(bytes.begin(), bytes.end())};
    } catch (const FloatFault& fault) {
        // Said as Start says it, with the field to change handed back.
        return {false, WithFullStop(cause.Message(fault.what())), cause.Field, {}};
    } catch (const std::exception& failure) {
        return {false, WithFullStop(failure.what()), -1, {}}; // more colours than a GIF holds
    }
}

ProgramModel::WorksheetResult ProgramModel::Worksheet(const Scene& typed, const std::vector<int>& pictures,
                                                      Paper paper) const {
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers))
        return {false, WithFullStop(failure->Report), failure->Field, {}};
    Scene scene = typed;
    scene.Projection = projection_.Current();
    RunFaultCause cause;
    try {
        return {true, {}, -1, LayOutWorksheet(scene, WorksheetPicturesOf(numbers, pictures, &cause), paper)};
    } catch (const FloatFault& fault) {
        return {false, WithFullStop(cause.Message(fault.what())), cause.Field, {}};
    }
}

ProjectionForm::Outcome ProgramModel::ChooseProjection(ProjectionChoice kind,
                                                       const ProjectionForm::Texts& texts) {
    ProjectionForm::Outcome outcome = ProjectionForm(kind).Read(texts);
    if (outcome.Taken)
        projection_.Choose(outcome.Projection);
    else
        outcome.Report = WithFullStop(outcome.Report);
    return outcome;
}

int ProgramModel::AxisEndNear(const Scene& typed, int x, int y) {
    Scene scene = typed;
    scene.Projection = projection_.Current();
    const auto axis = axes_.EndNear(scene, {x, y});
    return axis ? static_cast<int>(*axis) : -1;
}

bool ProgramModel::BeginAxisDrag(const Scene& typed, int axis) {
    // A run draws on the same raster: the ends stay put while one is under way.
    if (axis < 0 || axis > 2 || !AxisRefusal().empty())
        return false;
    Scene scene = typed;
    scene.Projection = projection_.Current();
    return axes_.Begin(scene, static_cast<Axis>(axis), view_);
}

std::optional<ProgramModel::DragTexts> ProgramModel::EndAxisDrag() {
    if (!axes_.Holding())
        return std::nullopt;
    DragTexts texts{axes_.TextsAtBegin(), axes_.Texts()};
    axes_.End();
    projection_.RecordImageTexts(texts.Before, texts.After);
    return texts;
}

FieldTextHistory::Step ProgramModel::UndoFieldTexts(const Scene& present) {
    return projection_.History().Undo(
        [&present](int field) { return present.Texts.at(static_cast<std::size_t>(field)); });
}

FieldTextHistory::Step ProgramModel::RedoFieldTexts(const Scene& present) {
    return projection_.History().Redo(
        [&present](int field) { return present.Texts.at(static_cast<std::size_t>(field)); });
}
