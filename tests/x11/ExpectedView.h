#pragma once
// The pictures that the view window should show for the panel's initial scene, worked out
// without the program's engine: from the known pixels of the axis ends and of the cube's
// corners, with lines and NOT-XOR of our own on a white raster of 500 by 500.

#include "Picture.h"

// The raster after a run's set-up: the three red axes alone.
Picture ExpectedAxesAlone();
// The raster after a whole run: the axes and the blue cube at its start place.
Picture ExpectedAxesAndStartCube();
// The part of the raster that the window shows under its panel's bevel: all but the last
// column and the last row.
Picture ShownPart(const Picture& raster);
