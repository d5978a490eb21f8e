#pragma once
// Mnemonics for the entries of a context menu that come without one: the standard views, the run
// controls, whatever the menu gathers from several owners. Each entry gets a letter of its own
// text that no other entry of that menu uses, so a key in the open menu always picks one entry.

#include <QList>

class QAction;
class QMenu;

// Gives each enabled entry of the menu and of its submenus that has no mnemonic the first letter
// of one of its words, or else any of its letters, that no other entry of its menu has taken.
// Entries that bring their own mnemonic keep it, unless an earlier entry of the menu has the same
// letter; then they choose anew. An entry this gave a mnemonic before, in
// another menu, is given one afresh, so a shared action fits each menu it is shown in. The
// entries in leftAlone, such as an edit box's own, get none, and what they have counts as taken.
void GiveMnemonics(QMenu& menu, const QList<QAction*>& leftAlone = {});
