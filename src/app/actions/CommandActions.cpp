// Actions, state and context menus from the table of commands.

#include "CommandActions.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace {

// Turns rows of the command table into Qt actions and menus. A row looked up by window and
// identifier gives an action its fixed parts: name, words, keys and checkability. What changes
// while the program runs is put on later from a CommandStatus, so an action is made once and can
// be refreshed at each menu opening. Filling a menu joins the two: it walks the rows in table
// order, gets each action from the caller's callback and shows its status.
const Command& RowOf(CommandWindow window, const char* id) {
    const Command* command = CommandTable::Find(window, id);
    Q_ASSERT_X(command != nullptr, "TakeCommand", id);
    return *command;
}

} // namespace

QList<QKeySequence> KeysOf(const Command& command) {
    QList<QKeySequence> keys;
    for (const std::string& key : command.Keys)
        keys.append(QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText));
    return keys;
}

// The identifier becomes the object name, by which PanelActions::ShowMenu finds the panel's action
// again. The identifier must name a row of this window, since the row is used without a further
// check.
void TakeCommand(QAction& action, CommandWindow window, const char* id) {
    const Command& command = RowOf(window, id);
    action.setObjectName(QString::fromStdString(command.Id));
    // A row without words leaves the action the text it already has.
    if (!command.Text.empty())
        action.setText(QString::fromStdString(command.Text));
    // Set here because ShowStatus puts a check mark only on checkable actions.
    action.setCheckable(command.Kind == CommandKind::Toggle || command.Kind == CommandKind::Choice);
    action.setShortcuts(KeysOf(command));
    action.setShortcutContext(Qt::WindowShortcut);
}

QAction* MakeCommandAction(CommandWindow window, const char* id, QObject* parent) {
    auto* action = new QAction(parent);
    TakeCommand(*action, window, id);
    return action;
}

void ShowStatus(QAction& action, const CommandStatus& status) {
    const QString text = QString::fromStdString(status.Text);
    // The words a menu's mnemonics gave stay while they are the same words.
    if (QString(action.text()).remove(QLatin1Char('&')) != QString(text).remove(QLatin1Char('&')))
        action.setText(text);
    action.setEnabled(status.Enabled);
    // A menu shows the tip over an entry: the sentence that says why it is off.
    action.setToolTip(status.Why.empty() ? QString(text).remove(QLatin1Char('&'))
                                         : QString::fromStdString(status.Why));
    if (action.isCheckable())
        action.setChecked(status.Checked);
}

void FillCommandMenu(QMenu& menu, CommandWindow window, const CommandState& state,
                     const CommandActionOf& actionOf) {
    // Keyed by the submenu row's Id, which its entries name in their Submenu; that row must
    // therefore come before them in the table.
    std::map<std::string, QMenu*> submenus;
    std::map<QMenu*, int> lastGroup;
    menu.setToolTipsVisible(true);
    for (const Command* command : CommandTable::Of(window, CommandFaces::Desktop)) {
        if (command->Kind == CommandKind::Keys)
            continue;
        const CommandStatus status = command->StatusIn(state);
        if (!status.Shown)
            continue;
        QMenu* into = &menu;
        if (!command->Submenu.empty()) {
            const auto found = submenus.find(command->Submenu);
            // The submenu's own row was not shown, so its entries go with it.
            if (found == submenus.end())
                continue;
            into = found->second;
        }
        const auto group = lastGroup.find(into);
        // The first row put into a menu that already has entries, such as an edit box's own, is
        // parted from them too, unless a line already ends the menu.
        const bool lineBefore = group != lastGroup.end()
                                    ? group->second != command->Group
                                    : !into->isEmpty() && !into->actions().back()->isSeparator();
        if (command->Kind == CommandKind::Submenu) {
            if (lineBefore)
                into->addSeparator();
            QMenu* submenu = into->addMenu(QString::fromStdString(status.Text));
            submenu->setObjectName(QString::fromStdString(command->Id));
            submenu->setToolTipsVisible(true);
            submenus[command->Id] = submenu;
            lastGroup[into] = command->Group;
            continue;
        }
        QAction* action = actionOf(*command, *into);
        if (action == nullptr)
            continue;
        // Added only once the row has an action, so a row left out leaves no stray line.
        if (lineBefore)
            into->addSeparator();
        ShowStatus(*action, status);
        into->addAction(action);
        // Only rows really added count: groups 1, 2, 1 with the middle row left out get no line.
        lastGroup[into] = command->Group;
    }
}
