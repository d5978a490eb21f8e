// The program as the page's script sees it: plain objects, arrays and byte arrays in, the same
// out, through embind.

#include "HelpText.h"
#include "SceneFile.h"
#include "WebProgram.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// The panel as the page hands it over: the 34 fields' texts in scene order, and the speed.
Scene TypedScene(const val& texts, int speed) {
    Scene scene;
    const auto length = texts["length"].as<unsigned>();
    for (unsigned field = 0; field < SceneFieldCount && field < length; ++field)
        scene.Texts[field] = texts[field].as<std::string>();
    scene.Speed = speed;
    return scene;
}

val OutcomeWord(WebProgram::Step::Outcome outcome) {
    switch (outcome) {
    case WebProgram::Step::Waiting:
        return val("waiting");
    case WebProgram::Step::Ended:
        return val("ended");
    case WebProgram::Step::Faulted:
        return val("faulted");
    case WebProgram::Step::Refused:
        return val("refused");
    case WebProgram::Step::Idle:
        break;
    }
    return val("idle");
}

val StepObject(const WebProgram::Step& step) {
    val object = val::object();
    object.set("outcome", OutcomeWord(step.What));
    object.set("message", step.Message);
    object.set("field", step.Field);
    object.set("depth", step.Depth);
    object.set("description", step.Description);
    return object;
}

// A copy the page keeps, not a view into memory that the next call may move.
val Bytes(const std::string& bytes) {
    val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

val FileObject(const WebProgram::FileResult& result, const char* bytesKey) {
    val object = val::object();
    object.set("ok", result.Made);
    object.set("message", result.Message);
    object.set("field", result.Field);
    object.set(bytesKey, Bytes(result.Bytes));
    return object;
}

val Start(WebProgram& program, const val& texts, int speed) {
    return StepObject(program.Start(TypedScene(texts, speed)));
}

val Tick(WebProgram& program) {
    return StepObject(program.Tick());
}

val Pixels(WebProgram& program) {
    const std::vector<uint8_t>& rgba = program.Rgba();
    return val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

val OpenScene(WebProgram& program, const std::string& name, const std::string& content) {
    const WebProgram::Opening opening = program.OpenScene(name, content);
    val object = val::object();
    object.set("ok", opening.Opened);
    object.set("message", opening.Message);
    val texts = val::array();
    for (const std::string& text : opening.Texts.Texts)
        texts.call<void>("push", text);
    object.set("texts", texts);
    object.set("speed", opening.Texts.Speed);
    object.set("projectionLine", program.ProjectionLine());
    val warnings = val::array();
    for (const std::string& warning : opening.Warnings)
        warnings.call<void>("push", warning);
    object.set("warnings", warnings);
    return object;
}

val SaveScene(WebProgram& program, const val& texts, int speed) {
    const WebProgram::FileResult result = program.SaveScene(TypedScene(texts, speed));
    val object = FileObject(result, "bytes");
    object.set("text", result.Bytes);
    return object;
}

val ExportAnimation(WebProgram& program, const val& texts, int speed) {
    return FileObject(program.ExportAnimation(TypedScene(texts, speed)), "bytes");
}

std::string FieldName(int field) {
    return field >= 0 && field < AllSceneFieldCount ? SceneFieldName(field) : std::string();
}

std::string Version() {
    return VEXLAR_VERSION;
}

int MaxSceneBytes() {
    return static_cast<int>(MaxSceneFileSize);
}

int TimerInterval(int speed) {
    return speed * MillisecondsPerSpeedStep;
}

// ---- The axes under the hand ----

val Strings(const std::array<std::string, 6>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// Where the held end is and what it set: the cursor's pixel, i', j' and k' as texts, the words
// for a reader.
val AxisHold(WebProgram& program, bool changed) {
    val object = val::object();
    AxisDrag& drag = program.Axes();
    object.set("holding", drag.Holding());
    object.set("changed", changed);
    if (drag.Holding()) {
        object.set("x", drag.Cursor().X);
        object.set("y", drag.Cursor().Y);
        object.set("texts", Strings(drag.Texts()));
        object.set("announcement", drag.Announcement());
    }
    return object;
}

val AxisHoldNow(WebProgram& program) {
    return AxisHold(program, false);
}

int AxisEndNear(WebProgram& program, const val& texts, int x, int y) {
    return program.AxisEndNear(TypedScene(texts, 1), x, y);
}

val BeginAxisDrag(WebProgram& program, const val& texts, int axis) {
    const bool began = program.BeginAxisDrag(TypedScene(texts, 1), axis);
    return AxisHold(program, began);
}

val MoveAxisEnd(WebProgram& program, int x, int y) {
    if (!program.Axes().Holding())
        return AxisHold(program, false);
    return AxisHold(program, program.Axes().MoveTo({x, y}, program.View()));
}

val MoveAxisEndBy(WebProgram& program, int right, int down) {
    if (!program.Axes().Holding())
        return AxisHold(program, false);
    return AxisHold(program, program.Axes().MoveBy(right, down, program.View()));
}

// Lets go: the six texts before the drag and after it, for the page's undo.
val EndAxisDrag(WebProgram& program) {
    val object = val::object();
    AxisDrag& drag = program.Axes();
    object.set("held", drag.Holding());
    if (drag.Holding()) {
        object.set("before", Strings(drag.TextsAtBegin()));
        object.set("after", Strings(drag.Texts()));
        drag.End();
    }
    return object;
}

val AxisNames(WebProgram& program) {
    const auto places = program.AxisNames();
    if (!places)
        return val::null();
    val array = val::array();
    for (const AxisNamePlace& place : *places) {
        val name = val::object();
        name.set("letter", std::string(place.Letter));
        name.set("x", place.X);
        name.set("y", place.Y);
        array.call<void>("push", name);
    }
    return array;
}

val HelpParagraphList() {
    val array = val::array();
    for (const std::string& paragraph : HelpParagraphs())
        array.call<void>("push", paragraph);
    return array;
}

std::string HelpCaption() {
    return HelpTitle;
}

std::string AxisNamesText() {
    return AxisNamesItem;
}

std::string AxisNamesKey() {
    return AxisNamesSetting;
}

bool AxisNamesFirst() {
    return AxisNamesAtFirst;
}

int GrabDistance() {
    return AxisDrag::GrabDistance;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar) {
    emscripten::class_<WebProgram>("WebProgram")
        .constructor<>()
        .function("start", &Start)
        .function("tick", &Tick)
        .function("exit", &WebProgram::Exit)
        .function("depth", &WebProgram::Depth)
        .function("pixels", &Pixels)
        .function("openScene", &OpenScene)
        .function("saveScene", &SaveScene)
        .function("exportAnimation", &ExportAnimation)
        .function("projectionLine", &WebProgram::ProjectionLine)
        .function("axisRefusal", &WebProgram::AxisRefusal)
        .function("axisEndNear", &AxisEndNear)
        .function("beginAxisDrag", &BeginAxisDrag)
        .function("axisHold", &AxisHoldNow)
        .function("moveAxisEnd", &MoveAxisEnd)
        .function("moveAxisEndBy", &MoveAxisEndBy)
        .function("endAxisDrag", &EndAxisDrag)
        .function("axisNames", &AxisNames)
        .class_function("helpParagraphs", &HelpParagraphList)
        .class_function("helpTitle", &HelpCaption)
        .class_function("axisNamesItem", &AxisNamesText)
        .class_function("axisNamesSetting", &AxisNamesKey)
        .class_function("axisNamesAtFirst", &AxisNamesFirst)
        .class_function("grabDistance", &GrabDistance)
        .class_function("fieldName", &FieldName)
        .class_function("timerInterval", &TimerInterval)
        .class_function("version", &Version)
        .class_function("maxSceneFileSize", &MaxSceneBytes);
}
