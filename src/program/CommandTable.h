#pragma once
// Every menu entry and key of both windows, on both faces, as one table: what each is called and
// its mnemonic, its keys, the window and submenu it belongs to, and the rule that says whether it
// is shown and enabled now and, when it is not enabled, why. The desktop makes its menus, actions
// and shortcuts from it, the page its menus and key maps, and Help its list of keys. A command is
// named by its identifier, never by its words, which a translation changes.

#include "ProjectionChoice.h"
#include "RunControls.h"

#include <string>
#include <vector>

enum class CommandWindow { View, Panel };

// The faces that show a row: some entries exist on one face only (the desktop's panel can be
// closed and needs a way back; the page saves a scene by downloading it).
enum class CommandFaces { Both, Desktop, Page };

enum class CommandKind {
    Entry,   // an item of the window's menu that does something
    Toggle,  // an item with a check mark
    Choice,  // one of its submenu's exclusive choices
    Submenu, // a submenu: the rows that name it as their Submenu are its entries
    Line,    // words in the menu that do nothing, such as where a run stands
    Keys,    // keys without an entry in the menu; Help lists them
};

// How things stand when a menu opens or a key comes: each face gathers it from its program.
struct CommandState {
    RunControls::Menu Runs; // the run controls' menu, as RunControls::RunMenu gives it
    ProjectionChoice Projection = ProjectionChoice::Parallel;
    std::string UndoEntry; // what the panel's undo would take back, "&Undo standard view" …
    bool CanUndo = false;  // the undo of texts the program set: standard views and drags
    bool CanRedo = false;
    std::string AxisRefusal;       // why the axis ends stay put; empty when they move
    std::string OrthogonalRefusal; // why Make orthogonal is off; empty when it is on
    bool AxisNamesShown = false;
    bool FullScreen = false;
    bool PixelPicture = false; // the raster enlarged by whole numbers instead of the lines
    bool StatusLineShown = false;
};

// A row as it stands now.
struct CommandStatus {
    bool Shown = true;
    bool Enabled = true;
    bool Checked = false;
    std::string Text; // "&" marks the mnemonic's letter, "&&" is an ampersand
    std::string Why;  // the sentence that says why it is off; empty while it is enabled
};

struct Command {
    std::string Id; // one command: the same identifier in both windows is the same command
    CommandWindow Window = CommandWindow::View;
    CommandFaces Faces = CommandFaces::Both;
    CommandKind Kind = CommandKind::Entry;
    std::string Submenu; // the identifier of its submenu's row; empty at the menu's top
    int Group = 0;       // a line stands between two entries of different groups
    std::string Text;    // as it stands when the rule gives no other
    // Portable key texts as Qt's QKeySequence reads and writes them ("Ctrl+Shift+S", "Right",
    // "Esc"); the first is the one the menu shows. PageKey gives each in the browser's words.
    std::vector<std::string> Keys;
    // What a Choice stands for: the projection's kind as the engine numbers it.
    int Choice = 0;
    // What Help says it does, when the entry's own words would not say it; empty: its text.
    std::string Help;
    // Whether it is shown and enabled now, and its words; nullptr: always, as written.
    CommandStatus (*Rule)(const Command& command, const CommandState& state) = nullptr;

    CommandStatus StatusIn(const CommandState& state) const;
    bool ShownOn(CommandFaces face) const { return Faces == CommandFaces::Both || Faces == face; }
};

namespace CommandTable {

// Every row, in menu order: the view window's rows, then the panel's.
const std::vector<Command>& All();
// The rows of one window on one face, in menu order.
std::vector<const Command*> Of(CommandWindow window, CommandFaces face);
// The row of that identifier in that window, or nullptr.
const Command* Find(CommandWindow window, const std::string& id);

// The text without its mnemonic's marker: "Save scene as…" for "Save scene &as…".
std::string PlainText(const std::string& text);
// The letter after "&", lower case; empty without one.
std::string Mnemonic(const std::string& text);

// A portable key text in the words of the browser's KeyboardEvent and of aria-keyshortcuts:
// "Control+Enter" for "Ctrl+Return", "ArrowRight" for "Right", "Escape" for "Esc". Letters are
// upper case, as aria-keyshortcuts writes them.
std::string PageKey(const std::string& portable);

// Where a key comes from: inside one window, or outside both (a dialog beside them, the page's
// ground).
enum class KeyPlace { View, Panel, Outside };

// The command a key (in PageKey's words) gives from that place on that face, or nullptr. In a
// window, its own entry with that key; outside both windows, only a command both windows give the
// key, so that a key never does what one window alone means by it. The keys of a submenu's entries
// belong to the boxes they serve, which take them themselves, and rows without an entry only
// list keys that their window handles on its own.
const Command* ForKey(const std::string& pageKey, KeyPlace place, CommandFaces face);

// Help's list of the window's keys on that face: one line per command that has keys, its keys
// then what it does ("F5, Ctrl+Return: Start").
std::vector<std::string> KeyLines(CommandWindow window, CommandFaces face);

} // namespace CommandTable
