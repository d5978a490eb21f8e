#pragma once
// The dialog of the central and the sphere projection as both faces show it: its title, the
// sentence on what the projection does, its rows (a label, then x, y and z), and what OK makes of
// the texts typed there. OK reads each field as the panel reads its own, and refuses what every
// run would refuse at once: a zero normal, or an eye on the drawing plane, with the report a run
// gives and the field it hands back.

#include "Scene.h"

#include <array>
#include <string>
#include <vector>

class ProjectionForm {
public:
    // A row: its label, with "&" before the letter of its shortcut, and the field of its x; the
    // fields of y and z follow it.
    struct Row {
        std::string Label;
        int FirstField = -1;
    };
    // The eye's x, y and z, then the normal's, as typed; the sphere projection's dialog has no
    // normal and leaves those three alone.
    using Texts = std::array<std::string, 6>;
    // What OK found: the projection taken, or the report that refuses it and the field to hand
    // back, focused and selected.
    struct Outcome {
        bool Taken = false;
        SceneProjection Projection;
        std::string Report;
        int Field = -1;
    };

    // The dialog of the central or the sphere projection.
    explicit ProjectionForm(ProjectionChoice kind);

    ProjectionChoice Kind() const { return kind_; }
    std::string Title() const;
    std::string About() const;
    std::vector<Row> Rows() const;
    // The texts to show as the dialog opens with a projection of this kind.
    static Texts TextsOf(const SceneProjection& projection);
    // The box of a field in Texts: eye, x is 0 ... normal, z is 5.
    static std::size_t IndexOf(int field) { return static_cast<std::size_t>(field - FirstEyeField); }

    Outcome Read(const Texts& texts) const;

private:
    ProjectionChoice kind_;
};
