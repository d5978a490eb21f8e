// The page's program: the panel's Start and the timer's ticks on a stack of runs, and the view's
// files, all through the engine and the export the desktop uses.

#include "WebProgram.h"

#include "Arithmetic.h"
#include "NumberTextReport.h"
#include "RunFaultCause.h"
#include "RunGif.h"
#include "RunPlace.h"
#include "SceneFile.h"

WebProgram::WebProgram() : runs_(view_, box_, newBox_) {
    view_.SetImageSize(PictureSize, PictureSize);
    view_.FillImage(255, 255, 255);
}

std::optional<SceneFieldFailure> WebProgram::Read(const Scene& typed, SceneNumbers& numbers) const {
    Scene scene = typed;
    scene.Projection = projection_;
    return ReadSceneNumbers(scene, numbers);
}

WebProgram::Step WebProgram::Start(const Scene& typed) {
    // At the bound a Start does nothing at all, not even read the fields, as on the desktop.
    if (Depth() >= RunStack::MaxDepth)
        return {Step::Refused, {}, -1, Depth(), {}};
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers))
        return {Step::Refused, WithFullStop(failure->Report), failure->Field, Depth(), {}};
    hosts_.push_back(std::make_unique<SceneHost>(numbers));
    return After(runs_.Start(*hosts_.back()));
}

WebProgram::Step WebProgram::Tick() {
    return After(runs_.Tick());
}

WebProgram::Step WebProgram::After(RunStack::Outcome outcome) {
    // The hosts of runs that ended or faulted go with them.
    hosts_.resize(static_cast<std::size_t>(runs_.Depth()));
    Step step;
    step.Depth = Depth();
    switch (outcome) {
    case RunStack::Outcome::Waiting:
        step.What = Step::Waiting;
        step.Description = RunPlace::Waiting(runs_.Innermost().Stage()).Description();
        break;
    case RunStack::Outcome::Ended:
        step.What = Step::Ended;
        step.Description = RunPlace::AfterRun().Description();
        break;
    case RunStack::Outcome::Faulted: {
        const RunStackFault& fault = runs_.LastFault();
        step.What = Step::Faulted;
        step.Message = WithFullStop(fault.Cause.Message(fault.Text));
        step.Field = fault.Cause.Field;
        step.Description = RunPlace::FaultDescription(fault.Stage);
        break;
    }
    case RunStack::Outcome::Refused:
        step.What = Step::Refused;
        break;
    case RunStack::Outcome::Idle:
        step.What = Step::Idle;
        break;
    }
    return step;
}

const std::vector<uint8_t>& WebProgram::Rgba() {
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

WebProgram::Opening WebProgram::OpenScene(std::string_view name, std::string_view content) {
    Opening opening;
    const SceneFileReading reading = ReadSceneFile(content);
    if (!reading.IsScene) {
        opening.Message = WithFullStop(SceneFileProblem(name, reading));
        return opening;
    }
    opening.Opened = true;
    opening.Texts = reading.Texts;
    for (const SceneFileWarning& warning : reading.Warnings)
        opening.Warnings.push_back(SceneFileWarningLine(name, warning));
    projection_ = reading.Texts.Projection;
    return opening;
}

WebProgram::FileResult WebProgram::SaveScene(const Scene& typed) {
    // Read as "Start" reads them: a field that holds no number stops the save with the same
    // report, so every saved file opens again.
    SceneNumbers numbers;
    if (const auto failure = Read(typed, numbers))
        return {false, WithFullStop(failure->Report), failure->Field, {}};
    Scene scene = typed;
    scene.Projection = projection_;
    return {true, {}, -1, WriteSceneFile(scene)};
}

WebProgram::FileResult WebProgram::ExportAnimation(const Scene& typed) {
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

int WebProgram::AxisEndNear(const Scene& typed, int x, int y) {
    Scene scene = typed;
    scene.Projection = projection_;
    const auto axis = axes_.EndNear(scene, {x, y});
    return axis ? static_cast<int>(*axis) : -1;
}

bool WebProgram::BeginAxisDrag(const Scene& typed, int axis) {
    // A run draws on the same raster: the ends stay put while one is under way.
    if (axis < 0 || axis > 2 || !AxisRefusal().empty())
        return false;
    Scene scene = typed;
    scene.Projection = projection_;
    return axes_.Begin(scene, static_cast<Axis>(axis), view_);
}
