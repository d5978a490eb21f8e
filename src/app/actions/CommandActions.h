#pragma once
// The table of commands on the desktop: actions made from its rows, named by their identifiers,
// with their words and keys, and the context menus laid out in the table's order.

#include "CommandTable.h"

#include <QKeySequence>
#include <QList>

#include <functional>

class QAction;
class QMenu;
class QObject;

// The row's keys as Qt reads them; the first is the one the menu shows.
QList<QKeySequence> KeysOf(const Command& command);
// An action for the row: named by its identifier, with its words and its keys, which answer
// wherever the window's focus is.
QAction* MakeCommandAction(CommandWindow window, const char* id, QObject* parent);
// The same for an action made elsewhere.
void TakeCommand(QAction& action, CommandWindow window, const char* id);

// Shows the row's status on its action: its words, enabled or not and why, its check mark.
void ShowStatus(QAction& action, const CommandStatus& status);

// The action of a row for the menu being filled: the window's own, or one made into the menu;
// nullptr leaves the row out.
using CommandActionOf = std::function<QAction*(const Command& command, QMenu& into)>;
// Adds the window's rows to the menu in the table's order: its submenus, a line between groups,
// each shown row's action with its status now.
void FillCommandMenu(QMenu& menu, CommandWindow window, const CommandState& state,
                     const CommandActionOf& actionOf);
