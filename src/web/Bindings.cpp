// The program as the page's script sees it: plain objects, arrays and byte arrays in, the same
// out, through embind.

#include "AxisKeySteps.h"
#include "CharacterTable.h"
#include "HelpText.h"
#include "NumberTextReport.h"
#include "PanelTable.h"
#include "PictureScale.h"
#include "PictureSvg.h"
#include "ProgramConstants.h"
#include "ProgramModel.h"
#include "ProjectionMenu.h"
#include "RunControls.h"
#include "SceneFile.h"
#include "SceneLink.h"
#include "SpeedWords.h"
#include "TimerPacing.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

// The program object, as the page's script knows it.
using WebProgram = ProgramModel;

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

int MaxSceneBytes() {
    return static_cast<int>(MaxSceneFileSize);
}

// The interval to give the pacing timer at an expiry, or 0 while it keeps its own.
int NewTimerInterval(int current, int speed) {
    return TimerPacing::NewInterval(current, speed).value_or(0);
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

// The character table, which the page loads after its first picture and inflates; a damaged one
// throws.
void InstallCharacterTable(const std::string& table) {
    CharacterTable::Install(table);
}

// ---- The projection menu, its dialog and the standard views ----

template <std::size_t Count> val Strings(const std::array<std::string, Count>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

template <std::size_t Count> std::array<std::string, Count> StringsOf(const val& texts) {
    std::array<std::string, Count> strings;
    const auto length = texts["length"].as<unsigned>();
    for (unsigned index = 0; index < Count && index < length; ++index)
        strings[index] = texts[index].as<std::string>();
    return strings;
}

// The menu's entries, "&" before each shortcut's letter.
val ProjectionMenuTexts() {
    val menu = val::object();
    menu.set("projection", std::string(ProjectionMenu::Projection));
    val kinds = val::array();
    for (const ProjectionMenu::KindEntry& entry : ProjectionMenu::Kinds) {
        val kind = val::object();
        kind.set("text", std::string(entry.Text));
        kind.set("kind", static_cast<int>(entry.Kind));
        kinds.call<void>("push", kind);
    }
    menu.set("kinds", kinds);
    menu.set("standardViews", std::string(ProjectionMenu::StandardViews));
    menu.set("firstImageField", ProjectionState::FirstImageField);
    menu.set("imageFieldCount", static_cast<int>(std::tuple_size_v<ProjectionState::ImageTexts>));
    return menu;
}

// The dialog of a kind as it opens: its words, its rows and the texts in its six boxes.
val ProjectionDialogOf(WebProgram& program, int kind) {
    const ProjectionForm form(static_cast<ProjectionChoice>(kind));
    val dialog = val::object();
    dialog.set("kind", kind);
    dialog.set("title", form.Title());
    dialog.set("about", form.About());
    val rows = val::array();
    for (const ProjectionForm::Row& row : form.Rows()) {
        val entry = val::object();
        entry.set("label", row.Label);
        entry.set("firstField", row.FirstField);
        rows.call<void>("push", entry);
    }
    dialog.set("rows", rows);
    dialog.set("texts",
               Strings(ProjectionForm::TextsOf(program.DialogTexts(static_cast<ProjectionChoice>(kind)))));
    return dialog;
}

val ChooseProjection(WebProgram& program, int kind, const val& texts) {
    const ProjectionForm::Outcome outcome =
        program.ChooseProjection(static_cast<ProjectionChoice>(kind), StringsOf<6>(texts));
    val object = val::object();
    object.set("ok", outcome.Taken);
    object.set("message", outcome.Report);
    object.set("field", outcome.Field);
    object.set("projectionLine", program.ProjectionLine());
    return object;
}

void ChooseParallel(WebProgram& program) {
    program.ChooseParallel();
}

int HandBackKind(WebProgram& program, int field) {
    return static_cast<int>(program.HandBackKind(field));
}

val ChooseStandardView(WebProgram& program, int view, const val& before) {
    if (view < 0 || static_cast<std::size_t>(view) >= program.StandardViews().size())
        return val::array();
    return Strings(program.ChooseStandardView(static_cast<std::size_t>(view), StringsOf<6>(before)));
}

val FieldTexts(const FieldTextHistory::Step& step) {
    val texts = val::array();
    for (const FieldTextHistory::FieldText& text : step) {
        val entry = val::object();
        entry.set("field", text.Field);
        entry.set("text", text.Text);
        texts.call<void>("push", entry);
    }
    return texts;
}

// The panel's undo of a standard view or a drag, and its redo, over the fields' present texts:
// the texts to put back, each with its field; empty when there is nothing to undo or redo.
val UndoFieldTexts(WebProgram& program, const val& texts) {
    return FieldTexts(program.UndoFieldTexts(TypedScene(texts, 1)));
}

val RedoFieldTexts(WebProgram& program, const val& texts) {
    return FieldTexts(program.RedoFieldTexts(TypedScene(texts, 1)));
}

// The picture after the program itself changed the panel's scene: whether it was drawn anew,
// and what it shows now in words.
val FollowScene(WebProgram& program, const val& texts, int speed) {
    val object = val::object();
    object.set("drawn", program.FollowScene(TypedScene(texts, speed)));
    object.set("description", program.Description());
    return object;
}

bool CanRedoFieldTexts(WebProgram& program) {
    return program.StandardViewHistory().CanRedo();
}

// Whether an undo is there; for a field, whether its Ctrl+Z reaches the latest one.
bool CanUndoStandardView(WebProgram& program, int field) {
    return field < 0 ? program.StandardViewHistory().CanUndo() : program.StandardViewHistory().CanUndo(field);
}

// ---- The axes under the hand ----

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

// Lets go: the six texts before the drag and after it. A drag that changed them is a step of the
// panel's undo.
val EndAxisDrag(WebProgram& program) {
    val object = val::object();
    const auto texts = program.EndAxisDrag();
    object.set("held", texts.has_value());
    if (texts) {
        object.set("before", Strings(texts->Before));
        object.set("after", Strings(texts->After));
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

// How the names beside the axis ends look over the picture, as the picture's SVG has them.
val AxisNameLook() {
    val look = val::object();
    look.set("color", ColorText(AxisNameColor));
    look.set("pixelSize", AxisNamePixelSize);
    return look;
}

// How far an arrow key moves a held axis end, with Shift held or not.
int AxisEndKeyStep(bool shift) {
    return shift ? AxisShiftKeyStep : AxisKeyStep;
}

bool ProjectionOpensDialog(int kind) {
    return ProjectionMenu::OpensDialog(static_cast<ProjectionChoice>(kind));
}

// The picture as lines, and the worksheet's page for the page's print view.
std::string PictureSvgOf(WebProgram& program, bool axisNames) {
    return program.SvgOfPicture(axisNames);
}

val Box(const WorksheetBox& box) {
    val object = val::object();
    object.set("x", box.X);
    object.set("y", box.Y);
    object.set("width", box.Width);
    object.set("height", box.Height);
    return object;
}

val WorksheetPageOf(const WorksheetPage& page) {
    val object = val::object();
    object.set("width", page.Width);
    object.set("height", page.Height);
    object.set("lineWidth", page.LineWidth);
    object.set("note", Box(page.NoteLine));
    val texts = val::array();
    for (const WorksheetText& text : page.Texts) {
        val item = Box(text.Box);
        item.set("text", text.Text);
        item.set("points", text.Points);
        item.set("bold", text.Bold);
        item.set("centre", text.Align == WorksheetText::Centre);
        texts.call<void>("push", item);
    }
    object.set("texts", texts);
    val frames = val::array();
    for (const WorksheetBox& frame : page.Frames)
        frames.call<void>("push", Box(frame));
    object.set("frames", frames);
    val lines = val::array();
    for (const WorksheetLine& line : page.Lines) {
        val item = val::object();
        item.set("x1", line.X1);
        item.set("y1", line.Y1);
        item.set("x2", line.X2);
        item.set("y2", line.Y2);
        item.set("color", ColorText(line.Colour));
        lines.call<void>("push", item);
    }
    object.set("lines", lines);
    return object;
}

// The worksheet of the typed scene at the typed pictures, on the paper of the browser's region.
val WorksheetOf(WebProgram& program, const val& texts, int speed, const std::string& pictures,
                const std::string& region) {
    val object = val::object();
    const std::optional<std::vector<int>> chosen = ReadWorksheetPictures(pictures);
    if (!chosen) {
        object.set("ok", false);
        object.set("message", WithFullStop(WorksheetPicturesRefusal(pictures)));
        object.set("field", -1);
        return object;
    }
    const WebProgram::WorksheetResult result =
        program.Worksheet(TypedScene(texts, speed), *chosen, PaperOfRegion(region));
    object.set("ok", result.Made);
    object.set("message", result.Message);
    object.set("field", result.Field);
    object.set("pictures", WorksheetPicturesText(*chosen));
    if (result.Made)
        object.set("page", WorksheetPageOf(result.Page));
    return object;
}

std::string WorksheetPicturesKey() {
    return WorksheetPicturesSetting;
}

std::string WorksheetPicturesAtFirst() {
    return WorksheetPicturesText(WorksheetFirstPictures);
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

std::string AxisNamesKey() {
    return AxisNamesSetting;
}

bool AxisNamesFirst() {
    return AxisNamesAtFirst;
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
        .function("projectionDialog", &ProjectionDialogOf)
        .function("chooseProjection", &ChooseProjection)
        .function("chooseParallel", &ChooseParallel)
        .function("handBackKind", &HandBackKind)
        .function("chooseStandardView", &ChooseStandardView)
        .function("undoFieldTexts", &UndoFieldTexts)
        .function("redoFieldTexts", &RedoFieldTexts)
        .function("canRedoFieldTexts", &CanRedoFieldTexts)
        .function("followScene", &FollowScene)
        .function("canUndoStandardView", &CanUndoStandardView)
        .class_function("projectionMenu", &ProjectionMenuTexts)
        .function("axisRefusal", &WebProgram::AxisRefusal)
        .function("axisEndNear", &AxisEndNear)
        .function("beginAxisDrag", &BeginAxisDrag)
        .function("axisHold", &AxisHoldNow)
        .function("moveAxisEnd", &MoveAxisEnd)
        .function("moveAxisEndBy", &MoveAxisEndBy)
        .function("endAxisDrag", &EndAxisDrag)
        .function("axisNames", &AxisNames)
        .function("pictureSvg", &PictureSvgOf)
        .function("worksheet", &WorksheetOf)
        .class_function("worksheetSetting", &WorksheetPicturesKey)
        .class_function("worksheetPicturesAtFirst", &WorksheetPicturesAtFirst)
        .class_function("worksheetPrompt", &WorksheetPicturesPrompt)
        .class_function("helpParagraphs", &HelpParagraphList)
        .class_function("helpTitle", &HelpCaption)
        .class_function("axisNamesSetting", &AxisNamesKey)
        .class_function("axisNamesAtFirst", &AxisNamesFirst)
        .class_function("axisNameLook", &AxisNameLook)
        .class_function("axisKeyStep", &AxisEndKeyStep)
        .class_function("projectionOpensDialog", &ProjectionOpensDialog)
        .class_function("fieldName", &FieldName)
        .class_function("newTimerInterval", &NewTimerInterval)
        .class_function("maxSceneFileSize", &MaxSceneBytes)
        .class_function("pictureScale", &PictureScaleIn);
}

// Free functions on the program, so that the address' part of the page stays apart.
EMSCRIPTEN_BINDINGS(vexlar_links) {
    emscripten::function("openLink", &OpenLink);
    emscripten::function("sceneLink", &Link);
    emscripten::function("holdsSceneLink", &HoldsSceneLink);
}

namespace {

// A file the browser would not hand over, named in the report as the desktop names a path.
std::string UnreadableFile(const std::string& name, const std::string& why) {
    return SceneFileUnreadable(name, why);
}

} // namespace

namespace {

// "Go to picture…"'s text, read by the program: the picture, or the sentence that refuses it.
val ReadPicture(const std::string& typed) {
    const RunControls::PictureAnswer answer = RunControls::ReadPicture(typed);
    val object = val::object();
    object.set("picture", answer.Picture);
    object.set("refusal", answer.Refusal);
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar_pictures) {
    emscripten::function("readPicture", &ReadPicture);
}

EMSCRIPTEN_BINDINGS(vexlar_files) {
    emscripten::function("unreadableFile", &UnreadableFile);
}

EMSCRIPTEN_BINDINGS(vexlar_characters) {
    emscripten::function("installCharacterTable", &InstallCharacterTable);
}

// ---- The panel's words, numbers and text rules, as the desktop's panel has them ----

namespace {

val ProjectionLinePlace() {
    val rect = val::object();
    rect.set("left", ::ProjectionLineRect.Left);
    rect.set("top", ::ProjectionLineRect.Top);
    rect.set("width", ::ProjectionLineRect.Width);
    rect.set("height", ::ProjectionLineRect.Height);
    rect.set("pixelSize", ::ProjectionLinePixelSize);
    return rect;
}

int FirstInterval() {
    return FirstTimerInterval;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar_panel) {
    emscripten::function("speedWords", &SpeedWords);
    emscripten::function("firstTimerInterval", &FirstInterval);
    emscripten::function("projectionLineRect", &ProjectionLinePlace);
    emscripten::function("withFullStop", &WithFullStop);
}
