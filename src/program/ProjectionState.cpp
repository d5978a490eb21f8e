// The panel's projection choice, its line, its hand-back and the standard views.

#include "ProjectionState.h"

#include "ProjectionMenu.h"

#include <cassert>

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
    if (!keptEye_[0].empty() && UsesEye(kind))
        prefill.Eye = keptEye_;
    if (!keptNormal_[0].empty() && UsesNormal(kind))
        prefill.Normal = keptNormal_;
    return prefill;
}

ProjectionChoice ProjectionState::HandBackKind(int field) const {
    if (current_.Kind != ProjectionChoice::Parallel)
        return current_.Kind;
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
