#pragma once
// The size of the picture every run draws.

// The view's raster is a square of this many pixels a side, on the desktop, on the page and in
// the exported pictures.
inline constexpr int PictureSize = 500;
