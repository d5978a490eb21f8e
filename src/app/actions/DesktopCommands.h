#pragma once
// How the desktop's program stands, as the rules of the table of commands read it.

#include "CommandTable.h"

class TControl_Panel;
class TDraw3D;

// The runs, the projection, the undo, the axes and the view's screen now; the view is left out
// while it is not made.
CommandState DesktopCommandState(TControl_Panel& panel, TDraw3D* view);
