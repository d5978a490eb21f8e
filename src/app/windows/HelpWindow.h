#pragma once
// The short help, shown beside the windows without holding them up: F1 in either window and
// "Help" in both context menus open it.

#include "CommandTable.h"

class QAction;
class QMessageBox;
class QWidget;

// Shows the help over the window, or brings the one already open to the front.
QMessageBox* ShowHelp(QWidget& over);
// The window's "Help" action, made on first use: F1 anywhere in the window opens the help.
QAction* HelpActionOf(QWidget& window, CommandWindow which);
