#pragma once
// The panel's projection: which of the engine's three the run draws with, and the eye and normal
// it takes, chosen from the panel's context menu. The strip below the box's corners names the
// central and sphere projections, and under the parallel one says what the view is as i', j' and
// k' change. Also the standard views, which fill i', j' and k', Make orthogonal, and their undo.
// What these mean is ProjectionState's; this lays it onto the panel. The panel's form stays as
// designed: the strip is the only control added.

#include "ProjectionState.h"

#include <QObject>
#include <QPointer>

#include <array>

struct Command;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class ProjectionDialog;
class TControl_Panel;

class PanelProjection : public QObject {
    Q_OBJECT

public:
    explicit PanelProjection(TControl_Panel& panel);

    const SceneProjection& Current() const { return state_.Current(); }
    // Takes a projection whose eye and normal texts are numbers by the panel's rule, as the
    // command line and the dialog give them.
    void Choose(const SceneProjection& projection);
    // A scene put over the panel: its projection, and no undo of a standard view, whose texts
    // belonged to what the scene replaced.
    void SceneOpened(const SceneProjection& projection);

    // Opens the dialog of a central or sphere projection: with the current eye and normal when
    // that kind is chosen, else with those typed last, else with the kind's example. Returns at
    // once.
    ProjectionDialog* OpenDialog(ProjectionChoice kind);
    // Opens the dialog that has a fault's field, with the field focused and selected.
    ProjectionDialog* OpenDialog(int field);

    // Fills i', j' and k' with a standard view, shown from their first characters; the
    // projection becomes parallel.
    void ChooseStandardView(std::size_t view);
    // Puts back the six texts a standard view replaced; false when there is nothing to undo.
    bool UndoStandardView();
    // The undo of texts the program set in the panel's fields: standard views and axis drags.
    FieldTextHistory& History() { return state_.History(); }
    // One step of the undo for a drag of an axis end that changed i', j' or k'.
    void RecordImageTexts(const ProjectionState::ImageTexts& before,
                          const ProjectionState::ImageTexts& after) {
        state_.RecordImageTexts(before, after);
    }
    // Puts back the texts the last undo took away; false when there is nothing to redo.
    bool RedoFieldTexts();

    // Replaces i', j' and k' with the orthogonal view seen from the same direction, one step of
    // the undo; false, changing nothing, when the menu says why not.
    bool MakeOrthogonal();

    // Why Make orthogonal is off for the texts of i', j' and k' now; empty when it is on.
    std::string MakeOrthogonalRefusal() const { return state_.MakeOrthogonalRefusal(ImageTexts()); }

    // The menu's undo entry, named for what it undoes.
    std::string UndoEntry() const { return state_.UndoEntry(); }

    // The entry of the "Projection" and "Standard views" submenus that the row of the table of
    // commands names, made into the submenu as it opens; nullptr for a row that is none of them.
    QAction* ActionFor(const Command& command, QMenu& into);

    // The strip below the box's corners: what the parallel view is, or the other projection's
    // name; hidden while i', j' or k' holds no number under the parallel projection.
    QLabel* Line() const { return line_; }

signals:
    // The program itself changed the panel's scene: a standard view, an undo or redo of the
    // texts it set, another projection chosen, a scene opened. The view follows it.
    void SceneSetByProgram();

protected:
    // Ctrl+Z in i', j' or k', once the box has no typing of its own to undo, undoes the last
    // standard view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLineEdit*, 6> ImageFields() const;
    ProjectionState::ImageTexts ImageTexts() const;
    void ShowLine();

    TControl_Panel& panel_;
    ProjectionState& state_; // the program object's
    QLabel* line_ = nullptr;
    QPointer<ProjectionDialog> dialog_;
};

// The panel's projection, made on first use.
PanelProjection& ProjectionOf(TControl_Panel& panel);
