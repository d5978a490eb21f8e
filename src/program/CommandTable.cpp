// The table of commands: its rows, their rules, and the key texts in the page's words.

#include "CommandTable.h"

#include "ProjectionMenu.h"
#include "StandardView.h"
#include "Translation.h"

#include <cctype>

namespace {

using Window = CommandWindow;
using Faces = CommandFaces;
using Kind = CommandKind;

using Rule = CommandStatus (*)(const Command&, const CommandState&);

// A row; what it leaves out it has not: no keys, no words for Help of its own, no rule.
Command Row(std::string id, Window window, Faces faces, Kind kind, std::string submenu, int group,
            std::string text, std::vector<std::string> keys = {}, std::string help = {},
            Rule rule = nullptr) {
    // Row has no parameter for the command's Choice, so the projection rows set that field
    // themselves once they are in the table.
    Command command;
    command.Id = std::move(id);
    command.Window = window;
    command.Faces = faces;
    command.Kind = kind;
    command.Submenu = std::move(submenu);
    command.Group = group;
    command.Text = std::move(text);
    command.Keys = std::move(keys);
    command.Help = std::move(help);
    // A null rule is allowed: StatusIn then answers with AsWritten alone.
    command.Rule = rule;
    return command;
}

// The status the rules start from. Only the text is set, so the other fields keep the defaults of
// CommandStatus until a rule changes them. The text goes out as the table holds it, in English and
// with its "&".
CommandStatus AsWritten(const Command& command) {
    CommandStatus status;
    status.Text = command.Text;
    return status;
}

// Changes only Enabled and Why of the copy it is given, so a text or a Shown that the caller set
// before stays. A rule must therefore set its text first and turn the row off last.
CommandStatus Off(CommandStatus status, std::string why) {
    status.Enabled = false;
    status.Why = std::move(why);
    return status;
}

// The run controls show while a run is on, and only then.
CommandStatus WhileRunning(const Command& command, const CommandState& state, const std::string& text,
                           bool enabled, const std::string& why) {
    CommandStatus status = AsWritten(command);
    status.Shown = state.Runs.Shown;
    // An empty text from the state leaves the row's own, such as "Step one frame". The Line rows
    // have "" of their own, so there nothing is written.
    if (!text.empty())
        status.Text = text;
    // This comes before the caller's flag: with no run shown the row is off even if `enabled` came
    // in true, and the reason is the plain one. A Line row is only read, so it gets no reason.
    if (!state.Runs.Shown)
        return Off(status, command.Kind == CommandKind::Line ? std::string() : Tr("No run is under way"));
    // Callers work out `why` in any case; it is dropped here when the entry is enabled.
    return enabled ? status : Off(status, why);
}

// Held in English and put through Tr inside the rules, so the words are translated when a status
// is asked for.
const char* const RunsStopping = Marked("The runs are stopping");

// Passes false for `enabled`, so the line is off even during a run: it shows where the run stands
// and cannot be chosen.
CommandStatus PlaceLine(const Command& command, const CommandState& state) {
    CommandStatus status = WhileRunning(command, state, state.Runs.Line, false, {});
    return status;
}

// The state's text replaces "Pause" when there is one, so a single row can serve for both pausing
// and resuming.
CommandStatus PauseRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.Pause, state.Runs.CanPause, Tr(RunsStopping));
}

CommandStatus StepRule(const Command& command, const CommandState& state) {
    // CanStop tells the two reasons apart. With CanStep false and CanStop true the run goes on but
    // is not paused; with both false the runs are already stopping, and pausing would not help.
    return WhileRunning(command, state, state.Runs.Step, state.Runs.CanStep,
                        state.Runs.CanStop ? Tr("Only a paused run steps one frame") : Tr(RunsStopping));
}

CommandStatus StopRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.Stop, state.Runs.CanStop, Tr(RunsStopping));
}

// Why a run cannot go to another picture now: runs nested, or not paused.
std::string GoToWhy(const CommandState& state) {
    // The note is the more exact reason, so it wins over the two general ones below. GoToNoteLine
    // shows the same string in the menu, which keeps the line and the entries' reason alike.
    if (!state.Runs.GoToNote.empty())
        return state.Runs.GoToNote;
    return state.Runs.CanStop ? Tr("Only a paused run goes to another picture") : Tr(RunsStopping);
}

// This rule and the next three share CanGoTo and GoToWhy, so the four entries go on and off
// together with one reason and differ only in their texts.
CommandStatus StepBackRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.StepBack, state.Runs.CanGoTo, GoToWhy(state));
}

CommandStatus FirstRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.First, state.Runs.CanGoTo, GoToWhy(state));
}

CommandStatus LastRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.Last, state.Runs.CanGoTo, GoToWhy(state));
}

CommandStatus GoToRule(const Command& command, const CommandState& state) {
    return WhileRunning(command, state, state.Runs.GoTo, state.Runs.CanGoTo, GoToWhy(state));
}

CommandStatus GoToNoteLine(const Command& command, const CommandState& state) {
    CommandStatus status = WhileRunning(command, state, state.Runs.GoToNote, false, {});
    // WhileRunning shows the row for the whole run, and with an empty note it would be a blank
    // line in the menu. Both conditions must hold: a run is shown and there is a note.
    status.Shown = status.Shown && !state.Runs.GoToNote.empty();
    return status;
}

// Serves both the view's key row and the panel's entry. The state's text is taken before CanUndo
// is looked at, so the entry keeps that text while it is off.
CommandStatus UndoRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    if (!state.UndoEntry.empty())
        status.Text = state.UndoEntry;
    if (!state.CanUndo)
        return Off(status, Tr("Nothing that a standard view or a drag of an axis end set is left to undo"));
    return status;
}

CommandStatus RedoRule(const Command& command, const CommandState& state) {
    if (!state.CanRedo)
        return Off(AsWritten(command), Tr("Nothing undone is left to redo"));
    return AsWritten(command);
}

// The refusal is flag and reason in one: an empty string means the axis ends can be taken hold of,
// any other turns the row off and is shown as the reason.
CommandStatus AxisEndRule(const Command& command, const CommandState& state) {
    if (!state.AxisRefusal.empty())
        return Off(AsWritten(command), state.AxisRefusal);
    return AsWritten(command);
}

// Reads the refusal as AxisEndRule does. MakeOrthogonalNoteLine reads the same string, so the
// entry is off exactly while the note beneath it shows.
CommandStatus MakeOrthogonalRule(const Command& command, const CommandState& state) {
    if (!state.OrthogonalRefusal.empty())
        return Off(AsWritten(command), state.OrthogonalRefusal);
    return AsWritten(command);
}

// Under Make orthogonal while it is off, the sentence that says why, in the menu itself.
CommandStatus MakeOrthogonalNoteLine(const Command& command, const CommandState& state) {
    // Why stays empty because the line's text is itself the reason.
    CommandStatus status = Off(AsWritten(command), {});
    status.Text = state.OrthogonalRefusal;
    status.Shown = !state.OrthogonalRefusal.empty();
    return status;
}

// For this toggle and the three after it the check mark is read from the state on each call.
// Nothing is remembered here, so the face must put a changed setting into CommandState before it
// asks again.
CommandStatus AxisNamesRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    status.Checked = state.AxisNamesShown;
    return status;
}

CommandStatus FullScreenRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    status.Checked = state.FullScreen;
    return status;
}

CommandStatus PixelPictureRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    status.Checked = state.PixelPicture;
    return status;
}

CommandStatus StatusLineRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    status.Checked = state.StatusLineShown;
    return status;
}

// A Rule is a plain function pointer and can carry no captured value, so the kind is a template
// argument and each kind has a function of its own.
template <ProjectionChoice kind>
CommandStatus ProjectionRule(const Command& command, const CommandState& state) {
    CommandStatus status = AsWritten(command);
    status.Checked = state.Projection == kind;
    return status;
}

// Parallel leaves the switch for the return at the end, so a value that matches no case gets the
// parallel id too. KindRule falls back in the same way, and the two must stay in step.
std::string KindId(ProjectionChoice kind) {
    switch (kind) {
    case ProjectionChoice::Central:
        return "ProjectionCentral";
    case ProjectionChoice::Sphere:
        return "ProjectionSphere";
    case ProjectionChoice::Parallel:
        break;
    }
    return "ProjectionParallel";
}

// Turns a kind known only at run time into the matching instance of ProjectionRule, since a
// template argument must be fixed at compile time. A new kind needs a case here and one in KindId.
Rule KindRule(ProjectionChoice kind) {
    switch (kind) {
    case ProjectionChoice::Central:
        return &ProjectionRule<ProjectionChoice::Central>;
    case ProjectionChoice::Sphere:
        return &ProjectionRule<ProjectionChoice::Sphere>;
    case ProjectionChoice::Parallel:
        break;
    }
    return &ProjectionRule<ProjectionChoice::Parallel>;
}

// The run controls of one window, with that window's keys. The picture's window takes no typing,
// so the keys a player uses are free there; the panel's boxes keep the printable keys, the
// arrows and Escape, so only the pause and Go to have keys in the panel.
void AddRunControls(std::vector<Command>& rows, Window window) {
    const bool view = window == Window::View;
    // Gives the keys back for the view and none for the panel: the step has "." and "Right" in the
    // view and an empty list in the panel. Pause and Go to pass their lists without it, which is
    // how they keep their keys in both windows.
    const auto keys = [view](std::vector<std::string> keys) {
        return view ? keys : std::vector<std::string>{};
    };
    // The text is empty because PlaceLine fills it from the state; the same holds for GoToNote at
    // the end, with its own rule.
    rows.push_back(Row("RunPlace", window, Faces::Both, Kind::Line, {}, 4, "", {}, {}, &PlaceLine));
    rows.push_back(Row("PauseRun", window, Faces::Both, Kind::Entry, {}, 4, MarkedIn("menu", "Pause"),
                       {"Ctrl+P", "Pause"}, Marked("Pause or resume the run"), &PauseRule));
    rows.push_back(Row("StepRun", window, Faces::Both, Kind::Entry, {}, 4, MarkedIn("menu", "Step one frame"),
                       keys({".", "Right"}), Marked("Step a paused run one frame"), &StepRule));
    rows.push_back(Row("StopRun", window, Faces::Both, Kind::Entry, {}, 4, MarkedIn("menu", "Stop"),
                       keys({"Esc"}), Marked("Stop the runs (in full screen, first leave it)"), &StopRule));
    rows.push_back(Row("StepBackRun", window, Faces::Both, Kind::Entry, {}, 5,
                       MarkedIn("menu", "Step back one frame"), keys({",", "Left"}),
                       Marked("Step a paused run back one frame"), &StepBackRule));
    rows.push_back(Row("FirstPicture", window, Faces::Both, Kind::Entry, {}, 5,
                       MarkedIn("menu", "First picture"), keys({"Home"}),
                       Marked("Put a paused run at its first picture"), &FirstRule));
    rows.push_back(Row("LastPicture", window, Faces::Both, Kind::Entry, {}, 5,
                       MarkedIn("menu", "Last picture"), keys({"End"}),
                       Marked("Put a paused run at its last picture"), &LastRule));
    rows.push_back(Row("GoToPicture", window, Faces::Both, Kind::Entry, {}, 5,
                       MarkedIn("menu", "Go to picture…"), {"Ctrl+G"},
                       Marked("Put a paused run at the picture you name"), &GoToRule));
    rows.push_back(Row("GoToNote", window, Faces::Both, Kind::Line, {}, 5, "", {}, {}, &GoToNoteLine));
}

// Builds the rows in the order that Of and KeyLines give them back. An id may stand once in each
// window, as "Help" does, but not twice in one, since Find stops at the first match.
std::vector<Command> MakeTable() {
    std::vector<Command> rows;
    // The view window. Its last entries are the way back to the panel, the names and Help, so
    // that Up from an opened menu reaches Help first.
    const Window view = Window::View;
    rows.push_back(Row("CopyPicture", view, Faces::Both, Kind::Entry, {}, 1,
                       MarkedIn("menu", "&Copy picture"), {"Ctrl+C", "Ctrl+Ins"}));
    rows.push_back(Row("SavePicture", view, Faces::Both, Kind::Entry, {}, 1,
                       MarkedIn("menu", "&Save picture…"), {"Ctrl+S"}));
    rows.push_back(Row("ExportAnimation", view, Faces::Both, Kind::Entry, {}, 1,
                       MarkedIn("menu", "&Export animation…"), {}));
    // The desktop's Save picture… takes .svg and .pdf by their names; the page downloads each kind.
    rows.push_back(Row("SavePictureSvg", view, Faces::Page, Kind::Entry, {}, 1,
                       MarkedIn("menu", "Save picture as S&VG"), {}));
    rows.push_back(Row("PrintWorksheet", view, Faces::Both, Kind::Entry, {}, 1,
                       MarkedIn("menu", "Print &worksheet…"), {}));
    // The page has no panel menu on a phone's narrow screen in sight: the scene's files are here too.
    rows.push_back(Row("OpenScene", view, Faces::Page, Kind::Entry, {}, 2, MarkedIn("menu", "&Open scene…"),
                       {"Ctrl+O"}));
    // The same id and key as the panel's row for the page, so that ForKey can also find it for
    // KeyPlace::Outside, where both windows must agree.
    rows.push_back(Row("SaveScene", view, Faces::Page, Kind::Entry, {}, 2, MarkedIn("menu", "S&ave scene"),
                       {"Ctrl+Shift+S"}));
    rows.push_back(Row("CopyLink", view, Faces::Both, Kind::Entry, {}, 2,
                       MarkedIn("menu", "Copy &link to this scene"), {}));
    // A key that starts a run from the picture, for full screen at a projector, where the panel
    // is out of sight. F5 starts in presentation programs; Ctrl+Return sends a form.
    rows.push_back(Row("StartRun", view, Faces::Both, Kind::Entry, {}, 3, MarkedIn("menu", "Start"),
                       {"F5", "Ctrl+Return"},
                       Marked("Start a run, as Start in the panel does (during a run, one inside it)")));
    rows.push_back(Row("FullScreen", view, Faces::Both, Kind::Toggle, {}, 3, MarkedIn("menu", "&Full screen"),
                       {"F11"}, Marked("Full screen on and off (Esc leaves it)"), &FullScreenRule));
    // Larger than its own size the picture is drawn as lines; this shows the raster's pixels
    // instead, enlarged by whole numbers, for whoever counts them.
    rows.push_back(Row("PixelPicture", view, Faces::Both, Kind::Toggle, {}, 3, MarkedIn("menu", "P&ixels"), {},
                       Marked("The picture's pixels, enlarged by whole numbers, instead of its lines"),
                       &PixelPictureRule));
    rows.push_back(Row("StatusLine", view, Faces::Both, Kind::Toggle, {}, 3, MarkedIn("menu", "S&tatus line"),
                       {}, Marked("Where the run stands, in a corner of the full screen, on and off"),
                       &StatusLineRule));
    // Closing the panel only hides it; this brings it back. F9 shows a side panel in the
    // desktops' file managers and viewers. The page's panel cannot be closed.
    rows.push_back(Row("ShowControlPanel", view, Faces::Desktop, Kind::Entry, {}, 3,
                       MarkedIn("menu", "Show control &panel"), {"F9"}));
    rows.push_back(Row("AxisNames", view, Faces::Both, Kind::Toggle, {}, 3, MarkedIn("menu", "A&xis names"),
                       {}, Marked("The names x, y and z beside the axes, on and off"), &AxisNamesRule));
    rows.push_back(Row("Help", view, Faces::Both, Kind::Entry, {}, 3, MarkedIn("menu", "&Help"), {"F1"},
                       Marked("This help")));
    AddRunControls(rows, view);
    // Rows of kind Keys have no entry in the menu but still get their line from KeyLines. ForKey
    // passes over them, so a face has to act on these keys by its own means.
    rows.push_back(Row("OpenMenu", view, Faces::Both, Kind::Keys, {}, 9,
                       MarkedIn("menu", "Open this window's menu"), {"Menu", "Shift+F10"}));
    rows.push_back(
        Row("HoldAxisEnd", view, Faces::Both, Kind::Keys, {}, 9, MarkedIn("menu", "Take hold of an axis end"),
            {"X", "Y", "Z"},
            Marked("Take hold of the end of the x, y or z axis; the arrows then move it, Shift+arrow ten "
                   "pixels at a time, and Return lets it go"),
            &AxisEndRule));
    // A Keys row here and a submenu entry in the panel: ForKey skips both, so it gives nothing for
    // Ctrl+Z in either window.
    rows.push_back(Row("UndoFieldTexts", view, Faces::Both, Kind::Keys, {}, 9,
                       ProjectionMenu::UndoStandardView, {"Ctrl+Z"},
                       Marked("Undo the last standard view or drag of an axis end"), &UndoRule));
    rows.push_back(Row("RedoFieldTexts", view, Faces::Both, Kind::Keys, {}, 9, MarkedIn("menu", "&Redo"),
                       {"Ctrl+Shift+Z", "Ctrl+Y"}, Marked("Redo what the undo took back"), &RedoRule));

    // The panel: the projection and the standard views, then the scene's files and Help.
    const Window panel = Window::Panel;
    // The id "Projection" is also the Submenu value of the choices below; the two strings must
    // stay equal, or the choices lose their parent. "StandardViews" is tied to its entries in the
    // same way.
    rows.push_back(
        Row("Projection", panel, Faces::Both, Kind::Submenu, {}, 1, ProjectionMenu::Projection, {}));
    // Parallel takes effect at once; the others open their dialog.
    for (const ProjectionMenu::KindEntry& entry : ProjectionMenu::Kinds) {
        rows.push_back(Row(KindId(entry.Kind), panel, Faces::Both, Kind::Choice, "Projection", 1, entry.Text,
                           {}, {}, KindRule(entry.Kind)));
        // Must follow the push_back directly, while back() is still this row. The number is the
        // enumerator's own value, so it can be cast back to a ProjectionChoice.
        rows.back().Choice = static_cast<int>(entry.Kind);
    }
    rows.push_back(
        Row("StandardViews", panel, Faces::Both, Kind::Submenu, {}, 1, ProjectionMenu::StandardViews, {}));
    // The ids come from the places in this list, "StandardView0" for the first, so a change of its
    // order gives the ids to other views. Inside the loop `view` is the index and hides the window
    // of that name.
    const std::vector<StandardView> views = StandardView::All();
    for (std::size_t view = 0; view < views.size(); ++view)
        rows.push_back(Row("StandardView" + std::to_string(view), panel, Faces::Both, Kind::Entry,
                           "StandardViews", 1, views[view].Name, {}));
    // The boxes i', j' and k' take these keys once their own typing has nothing to undo.
    rows.push_back(Row("UndoFieldTexts", panel, Faces::Both, Kind::Entry, "StandardViews", 2,
                       ProjectionMenu::UndoStandardView, {"Ctrl+Z"},
                       Marked("In i', j' or k': undo the last standard view or drag of an axis end"),
                       &UndoRule));
    rows.push_back(Row("RedoFieldTexts", panel, Faces::Both, Kind::Entry, "StandardViews", 2,
                       MarkedIn("menu", "&Redo"), {"Ctrl+Shift+Z", "Ctrl+Y"},
                       Marked("In i', j' or k': redo what the undo took back"), &RedoRule));
    rows.push_back(
        Row("MakeOrthogonal", panel, Faces::Both, Kind::Entry, {}, 1, ProjectionMenu::MakeOrthogonal, {},
            Marked("Make the parallel view orthogonal, seen from the same direction"), &MakeOrthogonalRule));
    // Stands right after its entry and in the same group, so that the reason is read directly
    // beneath what it explains.
    rows.push_back(Row("MakeOrthogonalNote", panel, Faces::Both, Kind::Line, {}, 1, "", {}, {},
                       &MakeOrthogonalNoteLine));
    rows.push_back(Row("OpenScene", panel, Faces::Both, Kind::Entry, {}, 2, MarkedIn("menu", "&Open scene…"),
                       {"Ctrl+O"}));
    rows.push_back(Row("SaveScene", panel, Faces::Page, Kind::Entry, {}, 2, MarkedIn("menu", "S&ave scene"),
                       {"Ctrl+Shift+S"}));
    rows.push_back(Row("SaveSceneAs", panel, Faces::Desktop, Kind::Entry, {}, 2,
                       MarkedIn("menu", "Save scene &as…"), {"Ctrl+Shift+S"}));
    rows.push_back(Row("Help", panel, Faces::Both, Kind::Entry, {}, 2, MarkedIn("menu", "&Help"), {"F1"},
                       Marked("This help")));
    AddRunControls(rows, panel);
    // The view's StartRun is an entry with F5 and Ctrl+Return, this one a Keys row with Return.
    // ForKey skips this row, so F5 starts a run by ForKey only in the view.
    rows.push_back(Row("StartRun", panel, Faces::Both, Kind::Keys, {}, 9, MarkedIn("menu", "Start"),
                       {"Return"}, Marked("In a box: start a run, as Start does")));
    rows.push_back(Row("OpenMenu", panel, Faces::Both, Kind::Keys, {}, 9,
                       MarkedIn("menu", "Open this window's menu"), {"Menu", "Shift+F10"}));
    return rows;
}

} // namespace

// Inside this member function `Rule` is the command's field, not the alias of that name above. The
// rule gets the command itself, which is how one function can serve several rows.
CommandStatus Command::StatusIn(const CommandState& state) const {
    if (Rule != nullptr)
        return Rule(*this, state);
    return AsWritten(*this);
}

namespace CommandTable {

const std::vector<Command>& All() {
    // Built at the first call and then constant until the program ends. The pointers that Of, Find
    // and ForKey give out point into this vector and stay valid because it never grows or moves.
    static const std::vector<Command> table = MakeTable();
    return table;
}

// The pointers keep the table's order, on which the order of Help's lines and the first match in
// ForKey rest.
std::vector<const Command*> Of(CommandWindow window, CommandFaces face) {
    std::vector<const Command*> rows;
    for (const Command& command : All())
        if (command.Window == window && command.ShownOn(face))
            rows.push_back(&command);
    return rows;
}

// Looks at the window and the id but not at the face, so it also finds a row that the asking face
// does not show. Gives null when no row matches.
const Command* Find(CommandWindow window, const std::string& id) {
    for (const Command& command : All())
        if (command.Window == window && command.Id == id)
            return &command;
    return nullptr;
}

std::string PlainText(const std::string& text) {
    std::string plain;
    // An "&" at the very end has no letter to mark and is kept. "S&ave scene" becomes "Save
    // scene", and "A && B" becomes "A & B".
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && at + 1 < text.size())
            ++at; // "&&" leaves one ampersand, "&x" the letter
        plain += text[at];
    }
    return plain;
}

// Gives the marked letter in lower case, "a" for "S&ave scene", or an empty string when none is
// marked. The loop stops one short of the end, so there is always a character after the "&" to
// look at.
std::string Mnemonic(const std::string& text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '&')
            continue;
        // The cast to unsigned char is needed because tolower is undefined for the negative values
        // a plain char can hold.
        if (text[at + 1] != '&')
            return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1]))));
        // Steps over the second "&" of a pair. Without this "&&x" would be read again from its
        // second "&" and give "x" as the mnemonic.
        ++at;
    }
    return {};
}

std::string PageKey(const std::string& portable) {
    // The last "+" that follows another character parts the modifiers from the key, so that
    // "Ctrl++" keeps its "+".
    const std::size_t split =
        portable.size() > 1 ? portable.rfind('+', portable.size() - 2) : std::string::npos;
    // Both parts come from the one split: "Ctrl+Shift+Z" parts at its second "+" into
    // "Ctrl+Shift+" and "Z". A key without modifiers, or a lone "+", has no split and is the key
    // as a whole.
    const std::string modifiers = split == std::string::npos ? "" : portable.substr(0, split + 1);
    const std::string key = split == std::string::npos ? portable : portable.substr(split + 1);
    // The order of this list is the order in the result, whatever order the input has:
    // "Shift+Ctrl+Z" also gives "Control+Shift+Z". A caller of ForKey must put its modifiers in
    // this order, since the texts are compared as they stand.
    static const std::vector<std::pair<std::string, std::string>> modifierWords{
        {"Ctrl+", "Control+"}, {"Alt+", "Alt+"}, {"Shift+", "Shift+"}, {"Meta+", "Meta+"}};
    static const std::vector<std::pair<std::string, std::string>> keyWords{
        {"Return", "Enter"},   {"Enter", "Enter"},    {"Esc", "Escape"},       {"Ins", "Insert"},
        {"Del", "Delete"},     {"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"Up", "ArrowUp"},
        {"Down", "ArrowDown"}, {"PgUp", "PageUp"},    {"PgDown", "PageDown"},  {"Menu", "ContextMenu"},
        {"Space", " "}};
    std::string page;
    for (const auto& [qt, browser] : modifierWords)
        if (modifiers.find(qt) != std::string::npos)
            page += browser;
    // The whole key must match here, while a modifier is only looked for within its part.
    // "Ctrl+Return" gives "Control+Enter".
    for (const auto& [qt, browser] : keyWords)
        if (key == qt)
            return page + browser;
    // Letters go to upper case so that "x" and "X" are one key; signs such as "." stay as they
    // are.
    if (key.size() == 1)
        return page + static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return page + key; // F1 … F35, Home, End, Pause: the same word
}

const Command* ForKey(const std::string& pageKey, KeyPlace place, CommandFaces face) {
    // The first row in table order that has the key wins. The state is not asked, so the command
    // found may be off at the moment; the caller learns that from StatusIn.
    const auto keyed = [&pageKey, face](CommandWindow window) -> const Command* {
        for (const Command* command : Of(window, face)) {
            // Leaves only entries and toggles at the menu's top level. Lines, submenus, choices,
            // Keys rows and whatever stands in a submenu are passed over, even when they list the
            // key.
            if (!command->Submenu.empty() ||
                (command->Kind != CommandKind::Entry && command->Kind != CommandKind::Toggle))
                continue;
            for (const std::string& key : command->Keys)
                if (PageKey(key) == pageKey)
                    return command;
        }
        return nullptr;
    };
    switch (place) {
    case KeyPlace::View:
        return keyed(CommandWindow::View);
    case KeyPlace::Panel:
        return keyed(CommandWindow::Panel);
    case KeyPlace::Outside:
        break;
    }
    // Outside both windows a key counts only when it means the same command in each. F1 is Help in
    // both, so the view's row is returned; Ctrl+C is found in the view alone, so the answer is
    // null.
    const Command* inView = keyed(CommandWindow::View);
    const Command* inPanel = keyed(CommandWindow::Panel);
    return inView != nullptr && inPanel != nullptr && inView->Id == inPanel->Id ? inView : nullptr;
}

std::vector<std::string> KeyLines(CommandWindow window, CommandFaces face) {
    std::vector<std::string> lines;
    for (const Command* command : Of(window, face)) {
        // Rows without keys get no line. Rows of every kind that have some do, those in submenus
        // and the Keys rows included, so Help tells more keys than ForKey answers to.
        if (command->Keys.empty())
            continue;
        std::string keys;
        // The keys stand as the table spells them, not in the page's words: "Ctrl+C, Ctrl+Ins:
        // Copy picture" is the line for the first row when the words stay English.
        for (const std::string& key : command->Keys)
            keys += (keys.empty() ? "" : ", ") + key;
        // The table holds English; Help shows the user's language.
        const std::string words =
            command->Help.empty() ? PlainText(TrIn("menu", command->Text)) : Tr(command->Help);
        // Without words for Help the menu's text serves. It is translated first and loses its "&"
        // after that, because the translation is looked up by the marked text and may mark another
        // letter.
        lines.push_back(keys + ": " + words);
    }
    return lines;
}

} // namespace CommandTable
