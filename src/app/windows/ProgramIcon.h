#pragma once
// The program's icon, red axes and a blue box, for the title bars and task bars of its windows.

#include <QIcon>

// The icon in the sizes rendered from its SVG, read from the program's resources when first
// drawn, so neither the SVG plug-in nor any file is needed at start-up.
QIcon ProgramIcon();
