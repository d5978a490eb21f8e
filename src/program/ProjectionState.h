#pragma once
// The panel's projection as both faces keep it: the projection chosen, the eye and the normal
// kept for the next time a dialog opens, the line that names the choice below the speed bar, the
// field a fault hands back, and the standard views with their undo.
//
// A standard view is a parallel view: choosing one fills i', j' and k' and switches the
// projection to parallel, whose picture those fields make. The eye and the normal typed before
// stay for the next Central… or Sphere….

#include "FieldTextHistory.h"
#include "Scene.h"
#include "StandardView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class ProjectionState {
public:
    // The texts of i', j' and k' in scene order, as the standard views fill them.
    using ImageTexts = std::array<std::string, 6>;
    static constexpr int FirstImageField = FirstProjectionField;

    const SceneProjection& Current() const { return current_; }
    // Takes a projection whose eye and normal texts were read as numbers, as a scene file, the
    // command line and the dialog give them. Texts the kind does not use are dropped.
    void Choose(const SceneProjection& projection);
    void ChooseParallel() { Choose(SceneProjection{}); }
    // The texts a kind's dialog opens with: the current ones when that kind is chosen, else the
    // eye and normal typed last, else the kind's example.
    SceneProjection Prefill(ProjectionChoice kind) const;
    // "Central projection from (25, 2.5, 2.5) onto the plane with normal (1, 0, 0)"; empty for
    // the parallel projection, whose panel shows no line.
    std::string Line() const { return current_.Description(); }
    // The panel's strip for the fields' texts of i', j' and k': under the parallel projection what
    // the view is ("Oblique, rays at 60.5° to the plane; …"), empty while one of them holds no
    // number; under the others the line that names them. The sentence says the same for a screen
    // reader.
    std::string StripLine(const ImageTexts& texts) const;
    std::string StripSentence(const ImageTexts& texts) const;
    // The dialog a fault that names the eye or the normal opens at that field: the current
    // projection's, or under the parallel projection the one that has the field.
    ProjectionChoice HandBackKind(int field) const;

    const std::vector<StandardView>& StandardViews() const { return views_; }
    // Chooses a standard view over the fields' present texts, which the history keeps for one
    // undo; returns the texts to show. The projection becomes parallel.
    const ImageTexts& ChooseStandardView(std::size_t view, const ImageTexts& before);
    // Keeps the texts i', j' and k' held before a drag of an axis end changed them: one step of
    // the same undo. Unchanged texts make no step.
    void RecordImageTexts(const ImageTexts& before, const ImageTexts& after);
    // Why Make orthogonal is off for these texts, as a sentence for the menu; empty when it is on.
    std::string MakeOrthogonalRefusal(const ImageTexts& texts) const;
    // The orthogonal view seen from where the texts' view is seen from, each number rounded to
    // thousandths as a drag rounds it; the texts before are one step of the undo. Nothing, and
    // no step, when MakeOrthogonalRefusal says why not.
    std::optional<ImageTexts> MakeOrthogonal(const ImageTexts& before);
    // The undo of standard views and drags; a face puts back the texts Undo() returns.
    FieldTextHistory& History() { return history_; }
    const FieldTextHistory& History() const { return history_; }
    // The menu's undo entry, named for what it undoes: "&Undo standard view" or "&Undo axis
    // drag"; the standard view's name when there is nothing to undo.
    std::string UndoEntry() const;

private:
    SceneProjection current_;
    std::array<std::string, 3> keptEye_;    // empty until an eye was chosen
    std::array<std::string, 3> keptNormal_; // empty until a normal was chosen
    std::vector<StandardView> views_ = StandardView::All();
    FieldTextHistory history_;
};
