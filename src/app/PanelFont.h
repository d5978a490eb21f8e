#pragma once
// The font of the program's windows: "MS Sans Serif" where it exists, else a common sans face.

#include <QFont>

QFont PanelFont(int pixelSize);
