// The program as the page's script sees it: plain objects, arrays and byte arrays in, the same
// out, through embind.

#include "CharacterTable.h"
#include "PictureScale.h"
#include "SceneFile.h"
#include "SceneLink.h"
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
    object.set("caption", step.Caption);
    object.set("announcement", step.Announcement);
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

val Tick(WebProgram& program, int milliseconds) {
    return StepObject(program.Tick(milliseconds));
}

val TogglePause(WebProgram& program) {
    return StepObject(program.TogglePause());
}

val StepFrame(WebProgram& program) {
    return StepObject(program.StepFrame());
}

val GoToPicture(WebProgram& program, int picture) {
    return StepObject(program.GoToPicture(picture));
}

val StepBack(WebProgram& program) {
    return StepObject(program.StepBack());
}

val GoToFirst(WebProgram& program) {
    return StepObject(program.GoToPicture(RunControls::FirstPicture));
}

val GoToLast(WebProgram& program) {
    return StepObject(program.GoToPicture(RunControls::LastPicture));
}

val Stop(WebProgram& program) {
    return StepObject(program.Stop());
}

// The run controls' part of the view's menu: shown only while a run is on.
val RunMenu(const WebProgram& program) {
    const RunControls::Menu menu = program.RunMenu();
    val object = val::object();
    object.set("shown", menu.Shown);
    object.set("line", menu.Line);
    object.set("pause", menu.Pause);
    object.set("step", menu.Step);
    object.set("stop", menu.Stop);
    object.set("canPause", menu.CanPause);
    object.set("canStep", menu.CanStep);
    object.set("stepBack", menu.StepBack);
    object.set("first", menu.First);
    object.set("last", menu.Last);
    object.set("goTo", menu.GoTo);
    object.set("goToPrompt", menu.GoToPrompt);
    object.set("canGoTo", menu.CanGoTo);
    object.set("goToNote", menu.GoToNote);
    object.set("firstPicture", RunControls::FirstPicture);
    object.set("lastPicture", RunControls::LastPicture);
    object.set("picture", program.Picture());
    object.set("canStop", menu.CanStop);
    return object;
}

val Pixels(WebProgram& program) {
    const std::vector<uint8_t>& rgba = program.Rgba();
    return val(emscripten::typed_memory_view(rgba.size(), rgba.data()));
}

val OpeningObject(WebProgram& program, const WebProgram::Opening& opening) {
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

val OpenScene(WebProgram& program, const std::string& name, const std::string& content) {
    return OpeningObject(program, program.OpenScene(name, content));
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

// The picture's scale in an area of device pixels, and the side it then takes there.
val PictureScaleIn(double width, double height) {
    const PictureScale scale = PictureScale::ToFit(WebProgram::PictureSize, width, height);
    val object = val::object();
    object.set("factor", scale.Factor);
    object.set("whole", scale.Whole);
    object.set("side", scale.Factor * WebProgram::PictureSize);
    return object;
}

// The scene in the page's address.
val OpenLink(WebProgram& program, const std::string& fragment) {
    return OpeningObject(program, program.OpenLink(fragment));
}

val Link(WebProgram& program, const val& texts, int speed) {
    const WebProgram::FileResult result = program.Link(TypedScene(texts, speed));
    val object = val::object();
    object.set("ok", result.Made);
    object.set("message", result.Message);
    object.set("field", result.Field);
    object.set("fragment", result.Bytes);
    return object;
}

bool HoldsSceneLink(const std::string& fragment) {
    return SceneLink::HoldsScene(fragment);
}

// The character table's file, which the page loads after its first picture; a damaged one throws.
void InstallCharacterTable(const std::string& file) {
    CharacterTable::Install(file);
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar) {
    emscripten::class_<WebProgram>("WebProgram")
        .constructor<>()
        .function("start", &Start)
        .function("tick", &Tick)
        .function("togglePause", &TogglePause)
        .function("stepFrame", &StepFrame)
        .function("stop", &Stop)
        .function("goToPicture", &GoToPicture)
        .function("stepBack", &StepBack)
        .function("goToFirst", &GoToFirst)
        .function("goToLast", &GoToLast)
        .function("runMenu", &RunMenu)
        .function("exit", &WebProgram::Exit)
        .function("depth", &WebProgram::Depth)
        .function("pixels", &Pixels)
        .function("openScene", &OpenScene)
        .function("saveScene", &SaveScene)
        .function("exportAnimation", &ExportAnimation)
        .function("projectionLine", &WebProgram::ProjectionLine)
        .class_function("fieldName", &FieldName)
        .class_function("timerInterval", &TimerInterval)
        .class_function("version", &Version)
        .class_function("maxSceneFileSize", &MaxSceneBytes)
        .class_function("pictureScale", &PictureScaleIn);
}

// Free functions on the program, so that the address' part of the page stays apart.
EMSCRIPTEN_BINDINGS(vexlar_links) {
    emscripten::function("openLink", &OpenLink);
    emscripten::function("sceneLink", &Link);
    emscripten::function("holdsSceneLink", &HoldsSceneLink);
}

EMSCRIPTEN_BINDINGS(vexlar_characters) {
    emscripten::function("installCharacterTable", &InstallCharacterTable);
}
