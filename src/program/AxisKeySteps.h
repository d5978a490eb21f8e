#pragma once
// How far an arrow key moves a held axis end, in pixels; with Shift held, further.

inline constexpr int AxisKeyStep = 1;
inline constexpr int AxisShiftKeyStep = 10;
