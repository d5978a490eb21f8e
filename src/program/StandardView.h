#pragma once
// The parallel views a drawing course asks for, as the panel's i', j' and k' take them: x towards
// the viewer (down and left), y to the right, z up, as in the panel's initial scene.

#include <array>
#include <string>
#include <vector>

struct StandardView {
    std::string Name;                 // as the menu shows it
    std::array<std::string, 6> Texts; // i'.x, i'.y, j'.x, j'.y, k'.x, k'.y: each double's shortest text

    // Isometric, dimetric as DIN ISO 5456-3 draws it, military, cavalier and cabinet. A view
    // straight along an axis is not among them: the box's front and back edges fall on the same
    // pixels there, and NOT-XOR drawing cancels them, so it would show no box.
    static std::vector<StandardView> All();
};
