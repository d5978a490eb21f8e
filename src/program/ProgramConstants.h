#pragma once
// Numbers and words both faces show alike: the view's picture and the pacing timer's start.

#include <string_view>

// The view's raster is a square of this many pixels a side, on the desktop, on the page and in
// the exported pictures.
inline constexpr int PictureSize = 500;

// The pacing timer ticks first after this many milliseconds; from its first tick on it follows
// the speed bar.
inline constexpr int FirstTimerInterval = 1000;

// What the picture shows before any run has drawn on it.
inline constexpr std::string_view EmptyPictureDescription = "Empty picture";
