#pragma once
// How segments are drawn. The values are the engine's ProjectionKind: a scene and the panel only
// ever hold the three named ones, but the engine takes any byte, and draws 1 as 0 and every value
// above 3 as 3. Central projects each end from the eye onto the plane through the origin with the
// given normal, sphere projects samples of the segment onto the sphere about the eye; both are
// then drawn under i', j', k'.

#include <cstdint>

enum class ProjectionChoice : uint8_t { Parallel = 0, Central = 2, Sphere = 3 };

// The path segment drawing takes for any value of the engine's field.
constexpr ProjectionChoice DrawnAs(ProjectionChoice kind) {
    const auto value = static_cast<uint8_t>(kind);
    if (value <= 1)
        return ProjectionChoice::Parallel;
    return value == 2 ? ProjectionChoice::Central : ProjectionChoice::Sphere;
}

// Central and sphere projections need the eye; only the central one needs the plane normal.
constexpr bool UsesEye(ProjectionChoice kind) {
    return DrawnAs(kind) != ProjectionChoice::Parallel;
}
constexpr bool UsesNormal(ProjectionChoice kind) {
    return DrawnAs(kind) == ProjectionChoice::Central;
}
