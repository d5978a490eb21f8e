#pragma once
// `vexlar --describe FILE`: what the scene's view is, for scripts and worksheets, one fact a line.

#include "CommandLine.h"

#include <string>

// The facts, each line "name: value": the strip's line, the projection with its eye and normal,
// and what the parallel view of i', j' and k' is. Empty when i', j' or k' holds no number.
std::string SceneDescription(const Scene& scene);

// Prints the description of the command's scene file, with the command line's speed and
// projection over its own; returns the exit code.
int RunDescribe(const CommandLine& command);
