#pragma once
// Opening the display: the application object on the display that the environment names, or
// one line that says why there is none.

#include <QApplication>

#include <memory>

// Creates the application on its display. When no display is named, or the one named cannot be
// reached (no X server at DISPLAY; no Wayland socket, no XDG_RUNTIME_DIR or no Wayland plug-in),
// says so in one line on standard error and ends the program with code 1, where Qt would abort
// with its platform plug-in's long message.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv);
