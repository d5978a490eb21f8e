#pragma once
// The program body's steps: the two windows' creation and destruction, and the whole run of
// the program between them.

#include "Scene.h"

#include <QString>

#include <optional>

// Creates the control panel, which creates the view window, and shows the panel last.
void CreateWindows();
// Hides and destroys both windows, as the application does at the program's end.
void DestroyWindows();
// Creates the windows, loads the scene into the panel when one is given, runs the event loop
// until the program is asked to end, destroys the windows and returns the exit code, always 0.
// A scene file's problem, when given, is reported over the panel once the windows are up.
// Needs the QApplication to exist.
int RunProgram(const std::optional<Scene>& scene = std::nullopt, const QString& sceneProblem = QString());
