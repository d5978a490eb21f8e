#pragma once
// Numbers and words both faces show alike: the view's picture and the pacing timer's start.

#include "PictureSize.h"

#include <string_view>

// The pacing timer ticks first after this many milliseconds; from its first tick on it follows
// the speed bar.
inline constexpr int FirstTimerInterval = 1000;

// What the picture shows before any run has drawn on it.
inline constexpr std::string_view EmptyPictureDescription = "Empty picture";
