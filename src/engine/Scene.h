#pragma once
// A scene: the 34 numbers that the panel holds, as the user typed them, and the speed. The
// fields are numbered in the order the panel reads them: the eight corners' x, y and z, then
// i', j', k' and the visible window. The names are the ones the user reads on the panel.

#include "Geometry.h"

#include <array>
#include <cstddef>
#include <string>

class ViewEngine;

constexpr int SceneFieldCount = 34;
constexpr int FirstProjectionField = 24; // i', x; then i', y, j', x ... k', y
constexpr int FirstWindowField = 30;     // Scale x, from; x, to; y, from; y, to
constexpr int MinSpeed = 1;              // the speed bar's ends: 50 ms a frame ...
constexpr int MaxSpeed = 10;             // ... to 500 ms a frame
constexpr int MillisecondsPerSpeedStep = 50;

// One line of a scene file: a key as the panel labels its row, and the fields it holds.
struct SceneKey {
    const char* Key;
    int FirstField;
    int Count;
};
inline constexpr std::array<SceneKey, 13> SceneKeys{{
    {"A", 0, 3},
    {"B", 3, 3},
    {"C", 6, 3},
    {"D", 9, 3},
    {"A'", 12, 3},
    {"B'", 15, 3},
    {"C'", 18, 3},
    {"D'", 21, 3},
    {"i'", 24, 2},
    {"j'", 26, 2},
    {"k'", 28, 2},
    {"x", 30, 2},
    {"y", 32, 2},
}};

// The field's name as a failure report and a screen reader say it: «A, x», «B', z», «i', y»,
// «Scale x, from».
std::string SceneFieldName(int field);

struct Scene {
    std::array<std::string, SceneFieldCount> Texts; // each number as written
    int Speed = MinSpeed;

    // The panel's texts at start-up: a cube of edge 5 at the origin, seen from the front and
    // a little from the left, in a window from -20 to 20 both ways.
    static Scene Initial();
    bool operator==(const Scene&) const = default;
};

// A scene's numbers, read by the panel's number rule.
struct SceneNumbers {
    std::array<double, SceneFieldCount> Values{};
    int Speed = MinSpeed;

    // The corners as a box, each with W = 1.
    TBox Box() const;
    // Stores i', j', k' and the visible window into the engine's fields.
    void StoreSetting(ViewEngine& view) const;
};
