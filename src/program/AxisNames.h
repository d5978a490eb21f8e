#pragma once
// The names x, y and z beside the ends of the axes on the picture. Each face writes them over
// the picture it shows, never into the raster, so what is copied, saved and exported stays the
// picture alone. They are off until the user turns them on, and each face remembers the choice.

#include "AxisDrag.h"
#include "Color.h"

#include <array>
#include <optional>
#include <vector>

// The key each face keeps the choice under; the menu's entry is the table of commands' "AxisNames".
inline constexpr const char* AxisNamesSetting = "axisNames";
inline constexpr bool AxisNamesAtFirst = false;

// The names' look at the picture's own size, which both faces give them over the picture too.
inline constexpr int AxisNamePixelSize = 13;
inline constexpr Color AxisNameColor{160, 0, 0};

struct AxisNamePlace {
    const char* Letter = "x";
    double X = 0.0; // the middle of the name, in the raster's pixels
    double Y = 0.0;
};

// The picture as a screen shows it: its place and size in device pixels, its lines' width and
// the names' letters' size.
struct AxisNameArea {
    double Scale = 1.0; // device pixels per picture pixel
    double Left = 0.0;
    double Top = 0.0;
    double Width = 0.0;
    double Height = 0.0;
    int LineWidth = 1;
    double NamePixelSize = AxisNamePixelSize;
};

// Where the names stand for the axes the engine drew last, their middles in the area's device
// pixels: a little beyond each end along its axis, the letter's box clear of the line; where that
// would leave the picture, beside the axis as near its end as fits. Empty while the engine has no
// window, as before its first run, or when an end cannot be drawn.
std::vector<AxisNamePlace> AxisNamesIn(const ViewEngine& view, const AxisNameArea& area);

// The same at the picture's own size, in the raster's pixels.
std::optional<std::array<AxisNamePlace, 3>> AxisNamePlaces(const ViewEngine& view);
