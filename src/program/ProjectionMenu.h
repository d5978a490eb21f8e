#pragma once
// The panel menu's projection entries as both faces show them, in English: each face translates
// them in the context "menu" where it shows them. "&" marks the letter of an entry's shortcut
// ("&&" an ampersand).

#include "ProjectionChoice.h"
#include "Translation.h"

#include <array>

namespace ProjectionMenu {

inline constexpr const char* Projection = MarkedIn("menu", "&Projection");
struct KindEntry {
    const char* Text;
    ProjectionChoice Kind;
};
// Parallel takes effect at once; the others open their dialog.
inline constexpr std::array<KindEntry, 3> Kinds{{{MarkedIn("menu", "&Parallel"), ProjectionChoice::Parallel},
                                                 {MarkedIn("menu", "&Central…"), ProjectionChoice::Central},
                                                 {MarkedIn("menu", "&Sphere…"), ProjectionChoice::Sphere}}};
// Whether choosing the kind opens its dialog, for the eye and the normal it needs.
inline constexpr bool OpensDialog(ProjectionChoice kind) {
    return kind != ProjectionChoice::Parallel;
}
inline constexpr const char* StandardViews = MarkedIn("menu", "Standard &views");
// Last in the standard views, after a line; Ctrl+Z in i', j' or k' does the same. It names the
// latest change the program made to i', j' and k': a standard view, or a drag of an axis end.
inline constexpr const char* UndoStandardView = MarkedIn("menu", "&Undo standard view");
inline constexpr const char* UndoAxisDrag = MarkedIn("menu", "&Undo axis drag");
// After the standard views: the orthogonal view seen from where the present one is seen from.
inline constexpr const char* MakeOrthogonal = MarkedIn("menu", "&Make orthogonal");
inline constexpr const char* UndoMakeOrthogonal = MarkedIn("menu", "&Undo make orthogonal");

} // namespace ProjectionMenu
