// The table of commands as the page's script sees it: every row of both windows on the page,
// with its status now, for the menus and the keys, and Help's list of keys.

#include "CommandTable.h"
#include "HelpText.h"
#include "ProgramModel.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

const char* KindWord(CommandKind kind) {
    switch (kind) {
    case CommandKind::Toggle:
        return "toggle";
    case CommandKind::Choice:
        return "choice";
    case CommandKind::Submenu:
        return "submenu";
    case CommandKind::Line:
        return "line";
    case CommandKind::Keys:
        return "keys";
    case CommandKind::Entry:
        break;
    }
    return "entry";
}

val Texts(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// The page's program as the rules read it; the names, the full screen and the screen's choices
// are the page's own.
CommandState PageState(ProgramModel& program, bool axisNamesShown, bool fullScreen, const val& imageTexts,
                       const val& screenChoices) {
    CommandState state;
    state.Runs = program.RunMenu();
    state.Projection = program.Projection().Kind;
    state.UndoEntry = program.UndoEntry();
    state.CanUndo = program.StandardViewHistory().CanUndo();
    state.CanRedo = program.StandardViewHistory().CanRedo();
    state.AxisRefusal = program.AxisRefusal();
    state.AxisNamesShown = axisNamesShown;
    state.FullScreen = fullScreen;
    state.PixelPicture = screenChoices["pixels"].as<bool>();
    state.StatusLineShown = screenChoices["statusLine"].as<bool>();
    // Make orthogonal is judged on the texts i', j' and k' hold now, which are the page's.
    ProjectionState::ImageTexts texts;
    const auto length = imageTexts["length"].as<unsigned>();
    for (unsigned index = 0; index < texts.size() && index < length; ++index)
        texts[index] = imageTexts[index].as<std::string>();
    state.OrthogonalRefusal = program.MakeOrthogonalRefusal(texts);
    return state;
}

// Every row of the page's face, the view window's first, in menu order.
val Commands(ProgramModel& program, bool axisNamesShown, bool fullScreen, const val& imageTexts,
             const val& screenChoices) {
    const CommandState state = PageState(program, axisNamesShown, fullScreen, imageTexts, screenChoices);
    val rows = val::array();
    for (const CommandWindow window : {CommandWindow::View, CommandWindow::Panel})
        for (const Command* command : CommandTable::Of(window, CommandFaces::Page)) {
            const CommandStatus status = command->StatusIn(state);
            std::vector<std::string> pageKeys;
            for (const std::string& key : command->Keys)
                pageKeys.push_back(CommandTable::PageKey(key));
            val row = val::object();
            row.set("id", command->Id);
            row.set("window", std::string(window == CommandWindow::View ? "view" : "panel"));
            row.set("kind", std::string(KindWord(command->Kind)));
            row.set("submenu", command->Submenu);
            row.set("group", command->Group);
            row.set("choice", command->Choice);
            row.set("text", status.Text);
            row.set("keys", Texts(command->Keys));
            row.set("pageKeys", Texts(pageKeys));
            row.set("shown", status.Shown);
            row.set("enabled", status.Enabled);
            row.set("checked", status.Checked);
            row.set("why", status.Why);
            rows.call<void>("push", row);
        }
    return rows;
}

// The command a key gives from where it came ("view", "panel", or anything else: outside both
// windows), when that command can do something now; else "", and the key is the browser's.
std::string CommandForKey(ProgramModel& program, bool axisNamesShown, bool fullScreen, const val& imageTexts,
                          const val& screenChoices, const std::string& key, const std::string& place) {
    const CommandTable::KeyPlace where = place == "view"    ? CommandTable::KeyPlace::View
                                         : place == "panel" ? CommandTable::KeyPlace::Panel
                                                            : CommandTable::KeyPlace::Outside;
    const Command* command = CommandTable::ForKey(key, where, CommandFaces::Page);
    if (command == nullptr)
        return {};
    const CommandStatus status =
        command->StatusIn(PageState(program, axisNamesShown, fullScreen, imageTexts, screenChoices));
    return status.Enabled ? command->Id : std::string();
}

// Help's keys on the page: a heading and its lines for each window.
val HelpKeyList() {
    val sections = val::array();
    for (const HelpKeySection& section : HelpKeys(CommandFaces::Page)) {
        val object = val::object();
        object.set("heading", section.Heading);
        object.set("lines", Texts(section.Lines));
        sections.call<void>("push", object);
    }
    return sections;
}

} // namespace

EMSCRIPTEN_BINDINGS(vexlar_commands) {
    emscripten::function("commands", &Commands);
    emscripten::function("commandForKey", &CommandForKey);
    emscripten::function("helpKeys", &HelpKeyList);
}
