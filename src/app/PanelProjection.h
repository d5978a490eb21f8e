#pragma once
// The panel's projection: which of the engine's three the run draws with, and the eye and normal
// it takes, chosen from the panel's context menu and shown in one line below the box's corners while
// it is not the parallel one. Also the standard views, which fill i', j' and k'. The panel's form
// stays as designed: the line is the only control added, and only while it says something.

#include "Scene.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QMenu;
class ProjectionDialog;
class TControl_Panel;
class ViewEngine;

class PanelProjection : public QObject {
    Q_OBJECT

public:
    explicit PanelProjection(TControl_Panel& panel);

    const SceneProjection& Current() const { return current_; }
    // Takes a projection whose eye and normal texts are numbers by the panel's rule, as a scene
    // file, the command line and the dialog give them.
    void Choose(const SceneProjection& projection);
    // Stores the kind, the eye and the normal into the engine's fields.
    void Store(ViewEngine& view) const;

    // Opens the dialog of a central or sphere projection: with the current eye and normal when
    // that kind is chosen, else with the kind's example. Returns at once.
    ProjectionDialog* OpenDialog(ProjectionChoice kind);
    // Opens the current projection's dialog with one of its fields focused and selected.
    ProjectionDialog* OpenDialog(int field);

    // The "Projection" and "Standard views" submenus, added to the menu.
    void AddMenus(QMenu& menu);

    // The line below the box's corners; nullptr until a projection other than parallel was chosen.
    QLabel* Line() const { return line_; }
    // What the line says: "Central projection from (25, 2.5, 2.5) onto the plane with normal
    // (1, 0, 0)"; empty for the parallel projection.
    static QString Description(const SceneProjection& projection);

private:
    TControl_Panel& panel_;
    SceneProjection current_;
    TPoint3D eye_;
    TPoint3D normal_;
    QLabel* line_ = nullptr;
    QPointer<ProjectionDialog> dialog_;
};

// The panel's projection, made on first use.
PanelProjection& ProjectionOf(TControl_Panel& panel);
