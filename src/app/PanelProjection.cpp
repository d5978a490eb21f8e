// The panel's projection and standard views: the state, its line, the dialog and the submenus.

#include "PanelProjection.h"

#include "ControlPanel.h"
#include "NumberText.h"
#include "PanelFont.h"
#include "ProjectionDialog.h"
#include "StandardView.h"
#include "ViewEngine.h"

#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// The line's place: the panel's empty strip between the corners and the headings below them,
// clear of both. The strip under the speed bar is not the panel's to give: a window manager's
// frame inside the panel's fixed outer size leaves the client area 259 pixels high under
// openbox, and 251 under Wayland's decorations drawn by the client.
constexpr QRect LineGeometry(7, 127, 353, 13);

} // namespace

PanelProjection::PanelProjection(TControl_Panel& panel) : QObject(&panel), panel_(panel) {
    setObjectName(QStringLiteral("PanelProjection"));
}

PanelProjection& ProjectionOf(TControl_Panel& panel) {
    if (auto* projection = panel.findChild<PanelProjection*>(QString(), Qt::FindDirectChildrenOnly))
        return *projection;
    return *new PanelProjection(panel);
}

QString PanelProjection::Description(const SceneProjection& projection) {
    return QString::fromStdString(projection.Description());
}

void PanelProjection::Choose(const SceneProjection& projection) {
    current_ = projection;
    if (!UsesEye(current_.Kind))
        current_.Eye = {};
    if (!UsesNormal(current_.Kind))
        current_.Normal = {};
    eye_ = current_.EyePoint();
    normal_ = current_.NormalPoint();

    const QString text = Description(current_);
    if (text.isEmpty()) {
        // With the parallel projection the panel is as it always was.
        if (line_ != nullptr)
            line_->hide();
        return;
    }
    if (line_ == nullptr) {
        line_ = new QLabel(&panel_);
        line_->setObjectName(QStringLiteral("ProjectionLine"));
        line_->setGeometry(LineGeometry);
        line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Typed texts can be long: the line is cut with an ellipsis, and says it all to a tool tip and
    // a screen reader.
    line_->setFont(FittingPanelFont(9, text, LineGeometry.width()));
    line_->setText(line_->fontMetrics().elidedText(text, Qt::ElideMiddle, LineGeometry.width()));
    line_->setToolTip(text);
    line_->setAccessibleName(text);
    line_->show();
}

void PanelProjection::Store(ViewEngine& view) const {
    view.ProjectionKind = static_cast<uint8_t>(current_.Kind);
    view.Eye = eye_;
    view.PlaneNormal = normal_;
}

ProjectionDialog* PanelProjection::OpenDialog(ProjectionChoice kind) {
    if (dialog_ != nullptr)
        dialog_->close();
    const SceneProjection prefill = current_.Kind == kind ? current_ : SceneProjection::Example(kind);
    dialog_ = new ProjectionDialog(
        panel_, prefill,
        [this](const SceneProjection& texts, const TPoint3D&, const TPoint3D&) { Choose(texts); });
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once; a run under way goes on while the dialog is shown.
    dialog_->open();
    return dialog_;
}

ProjectionDialog* PanelProjection::OpenDialog(int field) {
    ProjectionChoice kind = current_.Kind;
    if (kind == ProjectionChoice::Parallel)
        kind = field >= FirstNormalField ? ProjectionChoice::Central : ProjectionChoice::Sphere;
    ProjectionDialog* dialog = OpenDialog(kind);
    if (QLineEdit* edit = dialog->Field(field)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    return dialog;
}

void PanelProjection::AddMenus(QMenu& menu) {
    QMenu* projections = menu.addMenu(tr("&Projection"));
    auto* group = new QActionGroup(projections);
    const struct {
        QString Text;
        ProjectionChoice Kind;
    } kinds[] = {{tr("&Parallel"), ProjectionChoice::Parallel},
                 {tr("&Central…"), ProjectionChoice::Central},
                 {tr("&Sphere…"), ProjectionChoice::Sphere}};
    for (const auto& [text, kind] : kinds) {
        QAction* action = projections->addAction(text);
        action->setCheckable(true);
        action->setChecked(current_.Kind == kind);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, kind = kind] {
            if (kind == ProjectionChoice::Parallel)
                Choose(SceneProjection{});
            else
                OpenDialog(kind);
        });
    }

    QMenu* views = menu.addMenu(tr("Standard &views"));
    for (const StandardView& view : StandardView::All()) {
        QAction* action = views->addAction(QString::fromStdString(view.Name));
        connect(action, &QAction::triggered, this, [this, texts = view.Texts] {
            QLineEdit* const fields[] = {panel_.EditI1, panel_.EditI2, panel_.EditJ1,
                                         panel_.EditJ2, panel_.EditK1, panel_.EditK2};
            for (std::size_t index = 0; index < texts.size(); ++index)
                fields[index]->setText(QString::fromStdString(texts[index]));
        });
    }
}
