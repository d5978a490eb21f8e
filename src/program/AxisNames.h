#pragma once
// The names x, y and z beside the ends of the axes on the picture. Each face writes them over
// the picture it shows, never into the raster, so what is copied, saved and exported stays the
// picture alone. They are off until the user turns them on, and each face remembers the choice.

#include "AxisDrag.h"

#include <array>
#include <optional>

// The key each face keeps the choice under; the menu's entry is the table of commands' "AxisNames".
inline constexpr const char* AxisNamesSetting = "axisNames";
inline constexpr bool AxisNamesAtFirst = false;

struct AxisNamePlace {
    const char* Letter = "x";
    double X = 0.0; // the middle of the name, in the raster's pixels
    double Y = 0.0;
};

// Where the names stand for the axes the engine drew last: a little beyond each end, in the
// axis's own direction, and inside the picture. Nothing while the engine has no window, as
// before its first run, or when an end cannot be drawn.
std::optional<std::array<AxisNamePlace, 3>> AxisNamePlaces(const ViewEngine& view);
