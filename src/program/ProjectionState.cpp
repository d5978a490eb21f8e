// The panel's projection choice, its line, its hand-back and the standard views.

#include "ProjectionState.h"

#include "AxisDrag.h"
#include "NumberTextReport.h"
#include "ProjectionMenu.h"
#include "Translation.h"
#include "ViewAnalysis.h"

#include <algorithm>
#include <cassert>

// Holds the projection in force and, beside it, the last eye and normal chosen, so that a switch
// to a kind without them loses neither. Changes of projection go through Choose, also when a
// standard view makes it parallel. Standard views, axis drags and Make orthogonal share one
// history, where a step holds the six image texts from before the change and the name of its menu
// entry.
void ProjectionState::Choose(const SceneProjection& projection) {
    current_ = projection;
    if (UsesEye(current_.Kind))
        keptEye_ = current_.Eye;
    else
        current_.Eye = {};
    if (UsesNormal(current_.Kind))
        keptNormal_ = current_.Normal;
    else
        current_.Normal = {};
}

SceneProjection ProjectionState::Prefill(ProjectionChoice kind) const {
    if (current_.Kind == kind)
        return current_;
    SceneProjection prefill = SceneProjection::Example(kind);
    // The first text stands for all three: Choose is given texts that were read as numbers, so an
    // empty x means that no eye was kept. After Central and then Parallel, the Sphere dialog thus
    // opens with Central's eye.
    if (!keptEye_[0].empty() && UsesEye(kind))
        prefill.Eye = keptEye_;
    if (!keptNormal_[0].empty() && UsesNormal(kind))
        prefill.Normal = keptNormal_;
    return prefill;
}

ProjectionChoice ProjectionState::HandBackKind(int field) const {
    if (current_.Kind != ProjectionChoice::Parallel)
        return current_.Kind;
    // Under parallel no dialog is current: a normal field needs Central, the kind that has one,
    // and an eye field goes to Sphere.
    return field >= FirstNormalField ? ProjectionChoice::Central : ProjectionChoice::Sphere;
}

const ProjectionState::ImageTexts& ProjectionState::ChooseStandardView(std::size_t view,
                                                                       const ImageTexts& before) {
    assert(view < views_.size());
    FieldTextHistory::Step kept;
    for (std::size_t index = 0; index < before.size(); ++index)
        kept.push_back({FirstImageField + static_cast<int>(index), before[index]});
    history_.Record(std::move(kept), ProjectionMenu::UndoStandardView);
    ChooseParallel();
    return views_[view].Texts;
}

void ProjectionState::RecordImageTexts(const ImageTexts& before, const ImageTexts& after) {
    // A drag that ends where it began would otherwise leave an undo step that changes nothing.
    if (before == after)
        return;
    FieldTextHistory::Step kept;
    for (std::size_t index = 0; index < before.size(); ++index)
        kept.push_back({FirstImageField + static_cast<int>(index), before[index]});
    history_.Record(std::move(kept), ProjectionMenu::UndoAxisDrag);
}

std::string ProjectionState::UndoEntry() const {
    return history_.CanUndo() ? history_.UndoName() : ProjectionMenu::UndoStandardView;
}

namespace {

Scene WithImageTexts(const SceneProjection& projection, const ProjectionState::ImageTexts& texts) {
    Scene scene;
    scene.Projection = projection;
    std::copy(texts.begin(), texts.end(), scene.Texts.begin() + ProjectionState::FirstImageField);
    return scene;
}

} // namespace

std::string ProjectionState::StripLine(const ImageTexts& texts) const {
    return ViewLine(WithImageTexts(current_, texts));
}

std::string ProjectionState::StripSentence(const ImageTexts& texts) const {
    return ViewSentence(WithImageTexts(current_, texts));
}

std::string ProjectionState::MakeOrthogonalRefusal(const ImageTexts& texts) const {
    // The kind is judged before the texts, so under Central or Sphere they are not even parsed.
    switch (current_.Kind) {
    case ProjectionChoice::Central:
        return Tr("Only a parallel projection is made orthogonal, not the central one");
    case ProjectionChoice::Sphere:
        return Tr("Only a parallel projection is made orthogonal, not the sphere one");
    case ProjectionChoice::Parallel:
        break;
    }
    const std::optional<ViewAnalysis> analysis = ViewAnalysis::OfTexts(texts);
    if (!analysis)
        return Tr("i', j' and k' must all hold numbers to be made orthogonal");
    if (analysis->What() == ViewAnalysis::Kind::Degenerate)
        return Tr("i', j' and k' lie on one line: there is no direction to keep");
    if (analysis->What() == ViewAnalysis::Kind::Orthogonal)
        return Tr("The view is orthogonal already");
    return {};
}

std::optional<ProjectionState::ImageTexts> ProjectionState::MakeOrthogonal(const ImageTexts& before) {
    if (!MakeOrthogonalRefusal(before).empty())
        return std::nullopt;
    // The dereference relies on the check above: an empty refusal means that OfTexts found numbers
    // in these same texts.
    const ViewAnalysis::ImageValues images = ViewAnalysis::OfTexts(before)->Orthogonal();
    ImageTexts after;
    for (std::size_t index = 0; index < images.size(); ++index) {
        const double rounded = RoundToThousandths(images[index]);
        // Negative zero compares equal to 0.0, so the conditional replaces it with the positive
        // literal.
        after[index] = TypedText(rounded == 0.0 ? 0.0 : rounded); // never "-0"
    }
    FieldTextHistory::Step kept;
    for (std::size_t index = 0; index < before.size(); ++index)
        kept.push_back({FirstImageField + static_cast<int>(index), before[index]});
    // Recorded only when a new view is returned; current_ needs no change, as the refusal has
    // already ruled out every kind but parallel.
    history_.Record(std::move(kept), ProjectionMenu::UndoMakeOrthogonal);
    return after;
}
