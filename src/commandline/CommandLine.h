#pragma once
// What the user asked for on the command line: the windows, with or without a scene file, or an
// export without any window, or the help or version text. Usage errors are found here, before
// anything opens or is written.

#include "Scene.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CommandLine {
    enum Request { OpenWindows, Export, Worksheet, ShowHelp, ShowVersion, Refuse, PrintLink, Describe };
    Request What = OpenWindows;
    QString ScenePath;  // empty: the panel's initial scene
    QString OutputPath; // for Export: ends in .gif, .png, .svg or .pdf, or names a pipe or device
                        // (PNG); for Worksheet: ends in .pdf
    int Speed = 0;      // 1 to 10, or 0 for the scene's own speed
    int Frame = 0;      // for a PNG, SVG or PDF: picture 1 to 334, or 0 for the picture kept after the run
    std::vector<int> Frames; // for Worksheet: the pictures it shows
    QString Text;            // the help or version text, or what is wrong with the command line
    // The projection's overrides, each unset when not given; the eye and the normal as typed.
    std::optional<ProjectionChoice> Projection;
    std::optional<std::array<std::string, 3>> Eye;
    std::optional<std::array<std::string, 3>> Normal;
};

CommandLine ParseCommandLine(const QStringList& arguments);

// The scene with the command line's projection put over its own, as --speed is put over its
// speed. Keys the projection needs and neither gives refuse the command (an empty result and a
// problem); keys it does not use are dropped, each with a warning.
std::optional<Scene> WithProjectionOverrides(const CommandLine& command, Scene scene, QString& problem,
                                             QStringList& warnings);

// The exit codes of the program.
enum ExitCode { ExitSuccess = 0, ExitFailure = 1, ExitUsage = 2 };

// The scene file the command names, with the command line's speed and projection over its own;
// nothing, once standard error says why, for a bad file or a projection that lacks its eye or
// normal. Warnings go to standard error too.
std::optional<Scene> ReadCommandScene(const CommandLine& command);
// Writes the text to standard output and flushes it: the exit code, with standard error saying
// why it could not be written.
int PrintToStandardOutput(const std::string& text);

// Prints the page's address fragment for the scene file, with the command line's speed and
// projection over its own, on one line of standard output; returns the exit code.
int RunPrintLink(const CommandLine& command);

// Whether the request writes a PDF, which needs a GUI application for its fonts (on the
// "offscreen" platform, so still without any display).
bool NeedsGuiApplication(const CommandLine& command);

// Writes the worksheet the request asks for without any window; the exit code, as RunExport.
int RunWorksheet(const CommandLine& command);

// Runs an export request without any window and returns its exit code; errors go to standard
// error, one line each.
int RunExport(const CommandLine& command);
