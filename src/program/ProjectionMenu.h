#pragma once
// The panel menu's projection entries as both faces show them; "&" marks the letter of an
// entry's shortcut ("&&" an ampersand).

#include "ProjectionChoice.h"

#include <array>

namespace ProjectionMenu {

inline constexpr const char* Projection = "&Projection";
struct KindEntry {
    const char* Text;
    ProjectionChoice Kind;
};
// Parallel takes effect at once; the others open their dialog.
inline constexpr std::array<KindEntry, 3> Kinds{{{"&Parallel", ProjectionChoice::Parallel},
                                                 {"&Central…", ProjectionChoice::Central},
                                                 {"&Sphere…", ProjectionChoice::Sphere}}};
// Whether choosing the kind opens its dialog, for the eye and the normal it needs.
inline constexpr bool OpensDialog(ProjectionChoice kind) {
    return kind != ProjectionChoice::Parallel;
}
inline constexpr const char* StandardViews = "Standard &views";
// Last in the standard views, after a line; Ctrl+Z in i', j' or k' does the same. It names the
// latest change the program made to i', j' and k': a standard view, or a drag of an axis end.
inline constexpr const char* UndoStandardView = "&Undo standard view";
inline constexpr const char* UndoAxisDrag = "&Undo axis drag";
// After the standard views: the orthogonal view seen from where the present one is seen from.
inline constexpr const char* MakeOrthogonal = "&Make orthogonal";
inline constexpr const char* UndoMakeOrthogonal = "&Undo make orthogonal";

} // namespace ProjectionMenu
