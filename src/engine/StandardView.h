#pragma once
// The parallel views a drawing course asks for, as the panel's i', j' and k' take them: x towards
// the viewer (down and left), y to the right, z up, as in the panel's initial scene.

#include <array>
#include <string>
#include <vector>

struct StandardView {
    std::string Name;                 // as the menu shows it
    std::array<std::string, 6> Texts; // i'.x, i'.y, j'.x, j'.y, k'.x, k'.y: each double's shortest text

    // Isometric, dimetric as DIN ISO 5456-3 draws it, military, cavalier, cabinet, then the views
    // along x (front), y (side) and z (top).
    static std::vector<StandardView> All();
};
