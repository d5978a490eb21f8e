// The table of commands: one meaning per identifier, one command per key in a window, every
// submenu there, the rules that show, enable and word the rows, and the keys in the page's words.

#include "CommandTable.h"
#include "HelpText.h"

#include <QTest>

#include <map>
#include <set>

namespace {

// Checks the command table against its own rules, over both faces and both windows. Some tests
// walk the rows that CommandTable gives for a window and face, looking for clashing identifiers,
// texts, keys and submenus. Others build a CommandState by hand, ask a row for its status in it
// and compare whether it shows, is enabled, what it says and why it is off. The rest feed single
// strings through the translation of keys, the routing of keys, the mnemonics and the help text.
// The tests share no changing state: each builds what it needs from the helpers below.
const std::vector<CommandFaces> Faces{CommandFaces::Desktop, CommandFaces::Page};
const std::vector<CommandWindow> Windows{CommandWindow::View, CommandWindow::Panel};

// Used only in failure messages, to tell which of the four pairs of window and face broke a rule.
QString Name(CommandWindow window, CommandFaces face) {
    return QString(window == CommandWindow::View ? "view" : "panel") +
           (face == CommandFaces::Page ? " on the page" : " on the desktop");
}

// A run on its own, running or paused, or two runs with the inner one paused.
RunControls::Menu RunMenu(bool paused, int depth) {
    // The fields depend on each other as the rules expect: only a paused run can step, and only a
    // paused run at depth 1 can go to another picture. RunMenu(true, 2) therefore steps but does
    // not go to a picture, and carries the note that says so.
    RunControls::Menu menu;
    menu.Shown = true;
    menu.Line = paused ? "Paused at picture 12 of 334" : "Running at picture 12 of 334";
    menu.Pause = paused ? "Resume" : "Pause";
    menu.Step = "Step one frame";
    menu.Stop = "Stop";
    menu.CanPause = menu.CanStop = true;
    menu.CanStep = paused;
    menu.StepBack = "Step back one frame";
    menu.First = "First picture";
    menu.Last = "Last picture";
    menu.GoTo = "Go to picture…";
    menu.CanGoTo = paused && depth == 1;
    // The note stays empty for a running run and for a lone paused one. The rules tests rely on
    // this: the note's row hides without it, and a running run gives a different reason for being
    // unable to go to a picture.
    if (paused && depth > 1)
        menu.GoToNote = "Only a run on its own goes to another picture: 2 runs are under way";
    return menu;
}

// Every state the rules tell apart.
std::vector<CommandState> States() {
    // Yields 64 states: four run situations times sixteen combinations of four bits. Bit 1 is
    // undo, 2 is redo, 4 is the central projection, and 8 switches axis names and full screen
    // together. For example, runs 0 with flags 5 can undo, cannot redo and refuses to move the
    // axis ends because of the projection.
    std::vector<CommandState> states;
    for (int runs = 0; runs < 4; ++runs)
        for (int flags = 0; flags < 16; ++flags) {
            CommandState state;
            // With runs at 0 the menu keeps its defaults, which stand for no run. Otherwise 1 is
            // running, 2 is paused and 3 is paused at depth 2; rules() uses the same numbering.
            if (runs > 0)
                state.Runs = RunMenu(runs >= 2, runs == 3 ? 2 : 1);
            state.CanUndo = (flags & 1) != 0;
            state.CanRedo = (flags & 2) != 0;
            state.UndoEntry = state.CanUndo ? "&Undo axis drag" : "&Undo standard view";
            // A run takes precedence over the projection as the reason, so a central projection
            // during a run still gives the run's sentence. With neither, the refusal stays empty,
            // which means that the ends may move.
            if ((flags & 4) != 0 || runs > 0)
                state.AxisRefusal =
                    runs > 0 ? "The axis ends move only while no run is under way"
                             : "The axis ends move only under the parallel projection, not the central one";
            state.Projection = (flags & 4) != 0 ? ProjectionChoice::Central : ProjectionChoice::Parallel;
            state.AxisNamesShown = state.FullScreen = (flags & 8) != 0;
            states.push_back(state);
        }
    return states;
}

// The id must name a command of the given window, as the assertion states; the same id looked up
// in the other window may find nothing.
CommandStatus StatusOf(CommandWindow window, const char* id, const CommandState& state) {
    const Command* command = CommandTable::Find(window, id);
    Q_ASSERT(command != nullptr);
    return command->StatusIn(state);
}

} // namespace

// Qt Test calls each private slot in turn, and one with a matching _data slot once per row of that
// table. A failed check returns from the slot at once, so in the looping tests only the first
// offending row is reported.
class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    // An identifier is unique in its window, and one identifier in both windows is one command,
    // said in the same words.
    void anIdentifierNamesOneCommand() {
        // Kept outside both loops, so texts are compared across windows and faces, while the set
        // of ids below starts afresh for each pair.
        std::map<std::string, std::string> texts;
        for (const CommandFaces face : Faces)
            for (const CommandWindow window : Windows) {
                std::set<std::string> ids;
                for (const Command* command : CommandTable::Of(window, face)) {
                    QVERIFY2(!command->Id.empty(), qPrintable(Name(window, face)));
                    QVERIFY2(ids.insert(command->Id).second,
                             qPrintable(QString::fromStdString(command->Id) + " twice in the " +
                                        Name(window, face)));
                    // emplace leaves an existing entry alone, so the first text met for an id is
                    // the one that later rows are held to; added is true only on that first
                    // meeting.
                    const auto [known, added] = texts.emplace(command->Id, command->Text);
                    QVERIFY2(added || known->second == command->Text,
                             qPrintable(QString::fromStdString(command->Id)));
                }
            }
    }

    // A key does one thing in a window, also once the page has put it in its own words.
    void aKeyDoesOneThingInAWindow() {
        for (const CommandFaces face : Faces)
            for (const CommandWindow window : Windows) {
                // Both maps start empty for each window and face, because the same key may mean
                // different things in different windows.
                std::map<std::string, std::string> owners;
                std::map<std::string, std::string> pageOwners;
                for (const Command* command : CommandTable::Of(window, face))
                    for (const std::string& key : command->Keys) {
                        // A key listed twice by one and the same command fails here as well, since
                        // emplace refuses any second entry whoever owns the first.
                        const auto [owner, added] = owners.emplace(key, command->Id);
                        QVERIFY2(added, qPrintable(QString::fromStdString(key + ": " + owner->second +
                                                                          " and " + command->Id) +
                                                   " in the " + Name(window, face)));
                        // Checked apart from the portable spelling, because two different portable
                        // keys could be translated to one page key and would then clash only
                        // there.
                        const auto [pageOwner, pageAdded] =
                            pageOwners.emplace(CommandTable::PageKey(key), command->Id);
                        QVERIFY2(pageAdded, qPrintable(QString::fromStdString(key + ": " + pageOwner->second +
                                                                              " and " + command->Id)));
                    }
            }
    }

    // Every row's submenu is a submenu of its window on its faces, and only entries have one.
    void everySubmenuIsThere() {
        for (const CommandFaces face : Faces)
            for (const CommandWindow window : Windows)
                for (const Command* command : CommandTable::Of(window, face)) {
                    if (command->Submenu.empty())
                        continue;
                    // Find looks by window alone, so whether the submenu appears on this face has
                    // to be asked separately.
                    const Command* submenu = CommandTable::Find(window, command->Submenu);
                    QVERIFY2(submenu != nullptr && submenu->Kind == CommandKind::Submenu &&
                                 submenu->ShownOn(face),
                             qPrintable(QString::fromStdString(command->Id)));
                }
    }

    // Whatever is off says why, and whatever is on says nothing; a line of words is never a
    // command; a shown entry has words.
    void whatIsOffSaysWhy() {
        for (const CommandState& state : States())
            for (const Command& command : CommandTable::All()) {
                const CommandStatus status = command.StatusIn(state);
                const QString id = QString::fromStdString(command.Id);
                // Lines of words are left out of the check that follows: they are off without
                // giving a reason, as the place line is in rules_data.
                if (command.Kind == CommandKind::Line) {
                    QVERIFY2(!status.Enabled, qPrintable(id));
                    continue;
                }
                // The comparison works both ways: a disabled row without a reason fails, and so
                // does an enabled row with one. It covers hidden rows too, so even a command that
                // does not show must say why it is off.
                QVERIFY2(status.Enabled == status.Why.empty(),
                         qPrintable(id + ": " + QString::fromStdString(status.Why)));
                QVERIFY2(!status.Shown || !CommandTable::PlainText(status.Text).empty(), qPrintable(id));
            }
    }

    // Each row gives the run situation, the undo flag and the refusal as input, then the window
    // and id to look up, then the four expected parts of the status. The refusal is not derived
    // from the run number, so a row with a run has to pass both consistently.
    void rules_data() {
        QTest::addColumn<int>("runs"); // 0 none, 1 running, 2 paused, 3 two runs, the inner paused
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        // The windows travel through the table as int and are cast back in rules().
        const int view = static_cast<int>(CommandWindow::View),
                  panel = static_cast<int>(CommandWindow::Panel);
        const QString noRun = "The axis ends move only while no run is under way";
        // The row is hidden but still has its word and its reason, as whatIsOffSaysWhy demands of
        // hidden commands.
        QTest::newRow("no run controls without a run")
            << 0 << false << "" << view << "PauseRun" << false << false << "Pause"
            << "No run is under way";
        QTest::newRow("pause while running")
            << 1 << false << noRun << view << "PauseRun" << true << true << "Pause"
            << "";
        QTest::newRow("resume while paused")
            << 2 << false << noRun << panel << "PauseRun" << true << true << "Resume"
            << "";
        QTest::newRow("no step while running")
            << 1 << false << noRun << view << "StepRun" << true << false << "Step one frame"
            << "Only a paused run steps one frame";
        QTest::newRow("step while paused")
            << 2 << false << noRun << view << "StepRun" << true << true << "Step one frame"
            << "";
        QTest::newRow("go to while paused")
            << 2 << false << noRun << view << "GoToPicture" << true << true << "Go to picture…"
            << "";
        // No note is set while a run is running, so the reason is the general one, unlike in the
        // next row, where the menu's own note becomes the reason.
        QTest::newRow("no go to while running")
            << 1 << false << noRun << view << "FirstPicture" << true << false << "First picture"
            << "Only a paused run goes to another picture";
        QTest::newRow("no go to with runs nested")
            << 3 << false << noRun << view << "LastPicture" << true << false << "Last picture"
            << "Only a run on its own goes to another picture: 2 runs are under way";
        // The same sentence that is the reason for LastPicture above is here the text of a line,
        // and its own reason stays empty.
        QTest::newRow("the note with runs nested")
            << 3 << false << noRun << panel << "GoToNote" << true << false
            << "Only a run on its own goes to another picture: 2 runs are under way"
            << "";
        QTest::newRow("no note otherwise")
            << 2 << false << noRun << panel << "GoToNote" << false << false << ""
            << "";
        QTest::newRow("the place line")
            << 2 << false << noRun << view << "RunPlace" << true << false << "Paused at picture 12 of 334"
            << "";
        QTest::newRow("start without a run")
            << 0 << false << "" << view << "StartRun" << true << true << "Start"
            << "";
        QTest::newRow("start inside a run")
            << 1 << false << noRun << view << "StartRun" << true << true << "Start"
            << "";
        QTest::newRow("undo names its step")
            << 0 << true << "" << panel << "UndoFieldTexts" << true << true << "&Undo axis drag"
            << "";
        // The entry's words come from the state even when there is nothing to undo, so the text
        // stays filled while the row is off.
        QTest::newRow("nothing to undo")
            << 0 << false << "" << panel << "UndoFieldTexts" << true << false << "&Undo standard view"
            << "Nothing that a standard view or a drag of an axis end set is left to undo";
        // rules() never sets CanRedo, so this row rests on the default of CommandState.
        QTest::newRow("nothing to redo")
            << 0 << false << "" << panel << "RedoFieldTexts" << true << false << "&Redo"
            << "Nothing undone is left to redo";
        // The refusal handed in must come back unchanged as the reason; an empty one, as in the
        // next row, enables the command.
        QTest::newRow("the ends stay put in a run") << 1 << false << noRun << view << "HoldAxisEnd" << true
                                                    << false << "Take hold of an axis end" << noRun;
        QTest::newRow("the ends move")
            << 0 << false << "" << view << "HoldAxisEnd" << true << true << "Take hold of an axis end"
            << "";
    }

    void rules() {
        QFETCH(int, runs);
        QFETCH(bool, canUndo);
        QFETCH(QString, refusal);
        QFETCH(int, window);
        QFETCH(QString, id);
        CommandState state;
        // Runs 3 becomes RunMenu(true, 2), the nested case; runs 2 becomes RunMenu(true, 1).
        if (runs > 0)
            state.Runs = RunMenu(runs >= 2, runs == 3 ? 2 : 1);
        state.CanUndo = canUndo;
        state.UndoEntry = canUndo ? "&Undo axis drag" : "&Undo standard view";
        state.AxisRefusal = refusal.toStdString();
        const CommandStatus status = StatusOf(static_cast<CommandWindow>(window), qPrintable(id), state);
        // QTEST compares with the named column of the current row. A mismatch ends the row, so a
        // wrong Shown hides what the later columns would have said.
        QTEST(status.Shown, "shown");
        QTEST(status.Enabled, "enabled");
        QTEST(QString::fromStdString(status.Text), "text");
        QTEST(QString::fromStdString(status.Why), "why");
    }

    // The projection's choice and the switches carry their check marks.
    void checkMarks() {
        CommandState state;
        state.Projection = ProjectionChoice::Sphere;
        state.AxisNamesShown = true;
        QVERIFY(StatusOf(CommandWindow::Panel, "ProjectionSphere", state).Checked);
        QVERIFY(!StatusOf(CommandWindow::Panel, "ProjectionParallel", state).Checked);
        QVERIFY(StatusOf(CommandWindow::View, "AxisNames", state).Checked);
        QVERIFY(!StatusOf(CommandWindow::View, "FullScreen", state).Checked);
        // These two switches are seen off by default and then on after the state changes, which
        // shows that the mark follows the state.
        for (const char* id : {"PixelPicture", "StatusLine"})
            QVERIFY(!StatusOf(CommandWindow::View, id, state).Checked);
        state.PixelPicture = state.StatusLineShown = true;
        for (const char* id : {"PixelPicture", "StatusLine"})
            QVERIFY(StatusOf(CommandWindow::View, id, state).Checked);
    }

    // The page spellings are the names a browser gives keys in its keyboard events, such as
    // ArrowRight, with Ctrl written out as Control. Names that agree in both, such as F10 and
    // Pause, must pass through unchanged.
    void pageKeys_data() {
        QTest::addColumn<QString>("portable");
        QTest::addColumn<QString>("page");
        QTest::newRow("a letter with Ctrl") << "Ctrl+C"
                                            << "Control+C";
        QTest::newRow("two modifiers") << "Ctrl+Shift+Z"
                                       << "Control+Shift+Z";
        QTest::newRow("Return") << "Ctrl+Return"
                                << "Control+Enter";
        QTest::newRow("Escape") << "Esc"
                                << "Escape";
        QTest::newRow("an arrow") << "Right"
                                  << "ArrowRight";
        QTest::newRow("Insert") << "Ctrl+Ins"
                                << "Control+Insert";
        QTest::newRow("the menu key") << "Menu"
                                      << "ContextMenu";
        QTest::newRow("a function key") << "Shift+F10"
                                        << "Shift+F10";
        QTest::newRow("a full stop") << "."
                                     << ".";
        // Here the plus is both the separator and the key itself. Splitting at every plus would
        // lose the key, so the last one has to survive.
        QTest::newRow("a plus with Ctrl") << "Ctrl++"
                                          << "Control++";
        QTest::newRow("Pause") << "Pause"
                               << "Pause";
    }

    void pageKeys() {
        QFETCH(QString, portable);
        QTEST(QString::fromStdString(CommandTable::PageKey(portable.toStdString())), "page");
    }

    // A key does what the focused window gives it; outside both windows only what both give it
    // alike; never a submenu's entry or a row that only lists keys.
    void keyRouting_data() {
        // Keys are given in the page's spelling for both faces, even in the desktop row. An empty
        // command means that the key leads to nothing.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("command");
        const int view = static_cast<int>(CommandTable::KeyPlace::View);
        const int panel = static_cast<int>(CommandTable::KeyPlace::Panel);
        const int outside = static_cast<int>(CommandTable::KeyPlace::Outside);
        const int page = static_cast<int>(CommandFaces::Page);
        const int desktop = static_cast<int>(CommandFaces::Desktop);
        QTest::newRow("the view's own key in the view") << "Control+C" << view << page << "CopyPicture";
        QTest::newRow("the view's own key in the panel") << "Control+C" << panel << page << "";
        QTest::newRow("the view's own key outside") << "Control+C" << outside << page << "";
        QTest::newRow("a toggle in the view") << "F11" << view << page << "FullScreen";
        QTest::newRow("a player's key in the view") << "." << view << page << "StepRun";
        QTest::newRow("a player's key in the panel") << "." << panel << page << "";
        QTest::newRow("a shared key in the panel") << "Control+G" << panel << page << "GoToPicture";
        QTest::newRow("a shared key outside") << "Control+G" << outside << page << "GoToPicture";
        QTest::newRow("Help outside") << "F1" << outside << page << "Help";
        // Same key and same place as in the next row, but another face: the page finds SaveScene,
        // while on the desktop only the panel gives the key, so outside the windows it does
        // nothing.
        QTest::newRow("a page-only entry outside") << "Control+Shift+S" << outside << page << "SaveScene";
        QTest::newRow("on the desktop, a key only the panel gives, outside")
            << "Control+Shift+S" << outside << desktop << "";
        // Control+Z gives nothing in either window, for two reasons: in the panel it belongs to an
        // entry of a submenu, and in the view to a row that only lists keys.
        QTest::newRow("a submenu's entry in the panel") << "Control+Z" << panel << page << "";
        QTest::newRow("keys without an entry in the view") << "Control+Z" << view << page << "";
        QTest::newRow("keys without an entry in the panel") << "Enter" << panel << page << "";
        QTest::newRow("a key no row has") << "Control+Q" << view << page << "";
    }

    void keyRouting() {
        QFETCH(QString, key);
        QFETCH(int, place);
        QFETCH(int, face);
        const Command* command = CommandTable::ForKey(
            key.toStdString(), static_cast<CommandTable::KeyPlace>(place), static_cast<CommandFaces>(face));
        // A null result becomes a null QString, which compares equal to the empty text in the
        // table.
        QTEST(command != nullptr ? QString::fromStdString(command->Id) : QString(), "command");
    }

    // A single ampersand marks the next character and is dropped from the plain text; a doubled
    // one stands for a real ampersand. The mnemonic comes back in lower case, so "&Copy picture"
    // gives "c".
    void mnemonics_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("mnemonic");
        QTest::newRow("inside a word") << "Save scene &as…"
                                       << "Save scene as…"
                                       << "a";
        QTest::newRow("first") << "&Copy picture"
                               << "Copy picture"
                               << "c";
        // The doubled ampersand must be taken as a pair: "Drag && &drop" keeps one ampersand in
        // its words, and the mnemonic is the d after the third, not the blank after the second.
        QTest::newRow("an ampersand") << "Drag && &drop"
                                      << "Drag & drop"
                                      << "d";
        QTest::newRow("none") << "Stop"
                              << "Stop"
                              << "";
    }

    void mnemonics() {
        QFETCH(QString, text);
        QTEST(QString::fromStdString(CommandTable::PlainText(text.toStdString())), "plain");
        QTEST(QString::fromStdString(CommandTable::Mnemonic(text.toStdString())), "mnemonic");
    }

    // Help names the key that starts a run from the picture on both faces, the way back to the
    // panel on the desktop only, and says what the other projections are.
    void helpListsTheKeys() {
        for (const CommandFaces face : Faces) {
            const QString text = QString::fromStdString(HelpText(face));
            // The leading line break in the searched text makes the key stand at the start of a
            // line, so a mention within a sentence does not count.
            QVERIFY2(text.contains("\nF5, Ctrl+Return: Start a run"), qPrintable(text));
            QVERIFY(text.contains("\nCtrl+P, Pause: Pause or resume the run"));
            QVERIFY(text.contains("\nReturn: In a box: start a run"));
            // Comparing the two truth values checks both faces in one line: the entry must be
            // there on the desktop and must be absent on the page.
            QCOMPARE(text.contains("\nF9: Show control panel"), face == CommandFaces::Desktop);
            QVERIFY(text.contains("Central projects each point from an eye"));
            QVERIFY(text.contains("Sphere projects each edge"));
        }
    }
};

// The main function made here creates no application object, so tests added to this class must not
// need widgets or an event loop. The moc file is included below because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_APPLESS_MAIN(CommandTableTest)
#include "CommandTableTest.moc"
