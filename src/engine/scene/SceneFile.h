#pragma once
// The scene file: plain UTF-8 text, one line for each row of the panel, as in
//
//     # Vexlar scene
//     A = 0 0 0
//     i' = -0.4 -0.4
//     x = -20 20
//     speed = 1
//     projection = central
//     eye = 25 2.5 2.5
//     normal = 1 0 0
//
// "#" starts a comment; blank lines, blanks around tokens, CRLF line ends and a leading
// byte-order mark are accepted. Every key comes at most once, with exactly its count of numbers;
// speed may be left out, and so may the projection, which is then parallel. A central
// projection needs the eye and the normal, a sphere projection the eye; either key given where
// the projection does not use it is read, ignored and warned about. A file that breaks any rule is refused
// whole, with its line and what is wrong there, so nothing of a bad file is ever applied. A file that is no
// text at all (a picture, an archive) or UTF-16 text is told as such, without a line.

#include "Scene.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Scene files are a few hundred bytes; a larger file is no scene, and reading no further keeps
// a mistaken path such as /dev/zero from filling the memory. The bound holds the longest scene
// the program writes, 40 numbers of MaxFieldCharacters each (1.25 MiB), so every saved scene
// opens again.
constexpr std::size_t MaxSceneFileSize = 2 << 20;

// Something in a scene file that is read but has no effect, told without refusing the file.
struct SceneFileWarning {
    int Line = 0;
    std::string Text; // printable, one line
};

struct SceneFileReading {
    bool IsScene = false;
    Scene Texts;          // as written, when IsScene
    SceneNumbers Numbers; // their values, when IsScene
    int Line = 0;         // 1-based line of the first fault; 0 when the fault is the whole file's
    std::string Problem;  // what is wrong there, naming the key; one line, no control but a tab
    std::vector<SceneFileWarning> Warnings; // for a scene, in the order of their lines
};

SceneFileReading ReadSceneFile(std::string_view content);

// A refused file's problem as a report says it, after the file's name or path:
// "cube.vexlar:3: «B, y» holds …", or "pic.png: not a scene file: …" for the whole file. The
// name is quoted as QuotedText::Path quotes it.
std::string SceneFileProblem(std::string_view name, const SceneFileReading& reading);
// "cube.vexlar:16: warning: «normal» is used by the central projection only; …"
std::string SceneFileWarningLine(std::string_view name, const SceneFileWarning& warning);
// A file that could not be read at all, with the system's reason: "cannot read cube.vexlar:
// Permission denied". The name is quoted as QuotedText::Path quotes it.
std::string SceneFileUnreadable(std::string_view name, std::string_view why);

// The scene as a file that ReadSceneFile reads back to the same texts, speed and projection.
// Each text must be a number by the panel's rule; blanks around it are left out. A parallel
// scene is written without any projection key, as files were before there was a choice.
std::string WriteSceneFile(const Scene& scene);
