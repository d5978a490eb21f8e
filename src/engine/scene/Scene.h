#pragma once
// A scene: the 34 numbers that the panel holds, as the user typed them, the speed and the
// projection. The fields are numbered in the order the panel reads them: the eight corners' x,
// y and z, then i', j', k' and the visible window; the eye's and the plane normal's x, y and z
// follow them. The names are the ones the user reads on the panel and in its dialogs.

#include "Geometry.h"
#include "ProjectionChoice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ViewEngine;

constexpr int SceneFieldCount = 34;
constexpr int FirstProjectionField = 24; // i', x; then i', y, j', x ... k', y
constexpr int FirstWindowField = 30;     // Scale x, from; x, to; y, from; y, to
constexpr int FirstEyeField = 34;        // eye, x; y; z: not on the panel, in its projection dialog
constexpr int FirstNormalField = 37;     // normal, x; y; z
constexpr int AllSceneFieldCount = 40;   // the panel's fields and the projection's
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
// «Scale x, from», «eye, z», «normal, x».
std::string SceneFieldName(int field);

// The word a scene file and the command line use for a projection, and back; nullopt for a word
// that names none.
const char* ProjectionWord(ProjectionChoice kind);
std::optional<ProjectionChoice> ProjectionOfWord(std::string_view word);

// A scene's projection as typed. The parallel projection uses neither the eye nor the normal,
// whose texts are then left empty.
struct SceneProjection {
    ProjectionChoice Kind = ProjectionChoice::Parallel;
    std::array<std::string, 3> Eye;    // x, y, z as written
    std::array<std::string, 3> Normal; // x, y, z as written

    // The example the panel offers for each kind: a one-point perspective of the initial box
    // from (25, 2.5, 2.5) onto the plane x = 0, or a sphere whose eye no point of the initial
    // scene's run comes near.
    static SceneProjection Example(ProjectionChoice kind);
    // The line the panel shows for it: "Central projection from (25, 2.5, 2.5) onto the plane
    // with normal (1, 0, 0)", "Sphere projection from (25, 2.5, 2.5)", nothing for parallel.
    std::string Description() const;
    // The eye and the normal as numbers, zero where the kind does not use them. Their texts were
    // read as numbers before they were taken.
    TPoint3D EyePoint() const;
    TPoint3D NormalPoint() const;
    bool operator==(const SceneProjection&) const = default;
};

struct Scene {
    std::array<std::string, SceneFieldCount> Texts; // each number as written
    int Speed = MinSpeed;
    SceneProjection Projection;

    // The panel's texts at start-up: a cube of edge 5 at the origin, seen from the front and
    // a little from the left, in a window from -20 to 20 both ways.
    static Scene Initial();
    bool operator==(const Scene&) const = default;
};

// A scene's numbers, read by the panel's number rule.
struct SceneNumbers {
    std::array<double, SceneFieldCount> Values{};
    int Speed = MinSpeed;
    ProjectionChoice Projection = ProjectionChoice::Parallel;
    TPoint3D Eye;         // zero unless the projection uses it
    TPoint3D PlaneNormal; // zero unless the projection uses it

    // The corners as a box, each with W = 1.
    TBox Box() const;
    // Stores the projection, i', j', k' and the visible window into the engine's fields.
    void StoreSetting(ViewEngine& view) const;
};

// The first field that holds no number, in the order "Start" reads them (i', j', k' and the
// window, then the corners), with its report.
struct SceneFieldFailure {
    int Field = -1;
    std::string Report;
};

// Reads the scene's 34 texts by the number rule, and its projection, whose texts were read as
// numbers before they were taken. Nothing is read past the first failure.
std::optional<SceneFieldFailure> ReadSceneNumbers(const Scene& scene, SceneNumbers& numbers);
