#pragma once
// Scene files on disk: read whole with a bound on their size, written whole or not at all.

#include "SceneFile.h"

#include <QString>

// Reads and checks the scene file at path. On failure the result is no scene and `problem` says,
// in one line, what is wrong and where: "PATH:LINE: what" for a bad scene, "PATH: what" for a
// file that is no scene file at all, or the path with the system's reason when the file cannot
// be read.
SceneFileReading ReadSceneFromFile(const QString& path, QString& problem);

// Prints each warning of a scene that was read, one line each on standard error, as
// "vexlar: PATH:LINE: warning: what".
void PrintSceneWarnings(const QString& path, const SceneFileReading& reading);

// Writes the scene; returns an empty text on success, else the path and the system's reason.
QString WriteSceneToFile(const QString& path, const Scene& scene);
