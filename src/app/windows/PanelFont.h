#pragma once
// The font of the program's windows: "MS Sans Serif" where it exists, else a common sans face.

#include <QFont>
#include <QString>

QFont PanelFont(int pixelSize);

// The panel font for a label laid out for "MS Sans Serif": a wider stand-in face would cut off
// the end of the label, so its letters move closer together, down to 85 %, until the text fits
// the width.
QFont FittingPanelFont(int pixelSize, const QString& text, int width);
