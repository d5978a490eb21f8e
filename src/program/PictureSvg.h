#pragma once
// The picture as an SVG document: its view box is the raster, each piece of the picture as lines
// is one line element in its colour, and the axes' names stand as text when the view shows them.
// Browsers, Inkscape and librsvg open it at any size with even lines.

#include "AxisNames.h"
#include "LinePieces.h"
#include "ViewEngine.h"

#include <string>

std::string PictureSvg(const ViewEngine& view, bool axisNames);

// "#rrggbb"
std::string ColorText(Color color);
