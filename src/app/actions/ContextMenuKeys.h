#pragma once
// The keyboard's way to a window's context menus: the Menu key and Shift+F10, as the table of
// commands gives them.

#include "CommandTable.h"

class QWidget;

// Makes the Menu key and Shift+F10 send the window's focused control, or the window itself, the
// context menu event that a right click would send, placed at its text cursor or its middle.
// The event climbs to the parents as a right click's does, until a control answers it.
void AddContextMenuKeys(QWidget& window, CommandWindow which);
