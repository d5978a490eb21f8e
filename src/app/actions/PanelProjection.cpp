// The panel's projection and standard views: the line, the dialog, the submenus and the undo.

#include "PanelProjection.h"

#include "CommandActions.h"
#include "ControlPanel.h"
#include "FieldText.h"
#include "PanelFont.h"
#include "PanelTable.h"
#include "ProjectionDialog.h"
#include "ProjectionMenu.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// The line's place, as the panel's table gives it to both faces.
constexpr QRect LineGeometry(ProjectionLineRect.Left, ProjectionLineRect.Top, ProjectionLineRect.Width,
                             ProjectionLineRect.Height);

} // namespace

PanelProjection::PanelProjection(TControl_Panel& panel)
    : QObject(&panel), panel_(panel), state_(panel.Program().Projections()) {
    setObjectName(QStringLiteral("PanelProjection"));
    // A fault's report hands back the eye's or the normal's field in the dialog that holds it.
    connect(&panel_, &TControl_Panel::ProjectionFieldHandedBack, this,
            [this](int field) { OpenDialog(field); });
    for (QLineEdit* field : ImageFields()) {
        field->installEventFilter(this);
        // The strip says what the view is as the numbers change: typed, set by a standard view,
        // an undo or a drag alike.
        connect(field, &QLineEdit::textChanged, this, &PanelProjection::ShowLine);
    }
    ShowLine();
}

PanelProjection& ProjectionOf(TControl_Panel& panel) {
    if (auto* projection = panel.findChild<PanelProjection*>(QString(), Qt::FindDirectChildrenOnly))
        return *projection;
    return *new PanelProjection(panel);
}

std::array<QLineEdit*, 6> PanelProjection::ImageFields() const {
    return {panel_.EditI1, panel_.EditI2, panel_.EditJ1, panel_.EditJ2, panel_.EditK1, panel_.EditK2};
}

void PanelProjection::Choose(const SceneProjection& projection) {
    state_.Choose(projection);
    ShowLine();
}

void PanelProjection::SceneOpened(const SceneProjection& projection) {
    state_.History().Clear();
    Choose(projection);
}

ProjectionState::ImageTexts PanelProjection::ImageTexts() const {
    const std::array<QLineEdit*, 6> fields = ImageFields();
    ProjectionState::ImageTexts texts;
    for (std::size_t index = 0; index < fields.size(); ++index)
        texts[index] = fields[index]->text().toStdString();
    return texts;
}

void PanelProjection::ShowLine() {
    const ProjectionState::ImageTexts texts = ImageTexts();
    const QString text = QString::fromStdString(state_.StripLine(texts));
    if (text.isEmpty()) {
        // While i', j' or k' holds no number there is no view to speak of.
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
    // a screen reader, which also gets it in full sentences.
    line_->setFont(FittingPanelFont(ProjectionLinePixelSize, text, LineGeometry.width()));
    line_->setText(line_->fontMetrics().elidedText(text, Qt::ElideMiddle, LineGeometry.width()));
    line_->setToolTip(text);
    line_->setAccessibleName(text);
    line_->setAccessibleDescription(QString::fromStdString(state_.StripSentence(texts)));
    line_->show();
}

ProjectionDialog* PanelProjection::OpenDialog(ProjectionChoice kind) {
    if (dialog_ != nullptr)
        dialog_->close();
    dialog_ = new ProjectionDialog(&panel_, state_.Prefill(kind), [this](const SceneProjection& projection) {
        Choose(projection);
        emit SceneSetByProgram();
    });
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once; a run under way goes on while the dialog is shown.
    dialog_->open();
    return dialog_;
}

ProjectionDialog* PanelProjection::OpenDialog(int field) {
    ProjectionDialog* dialog = OpenDialog(state_.HandBackKind(field));
    dialog->HandBack(field);
    return dialog;
}

bool PanelProjection::MakeOrthogonal() {
    const std::optional<ProjectionState::ImageTexts> texts = state_.MakeOrthogonal(ImageTexts());
    if (!texts)
        return false;
    const std::array<QLineEdit*, 6> fields = ImageFields();
    for (std::size_t index = 0; index < fields.size(); ++index)
        ShowFieldText(*fields[index], QString::fromStdString((*texts)[index]));
    emit SceneSetByProgram();
    return true;
}

void PanelProjection::ChooseStandardView(std::size_t view) {
    const std::array<QLineEdit*, 6> fields = ImageFields();
    ProjectionState::ImageTexts before;
    for (std::size_t index = 0; index < fields.size(); ++index)
        before[index] = fields[index]->text().toStdString();
    const ProjectionState::ImageTexts& texts = state_.ChooseStandardView(view, before);
    for (std::size_t index = 0; index < fields.size(); ++index)
        ShowFieldText(*fields[index], QString::fromStdString(texts[index]));
    ShowLine();
    emit SceneSetByProgram();
}

bool PanelProjection::UndoStandardView() {
    const auto fields = panel_.SceneFields();
    const FieldTextHistory::Step step = state_.History().Undo(
        [&fields](int field) { return fields[static_cast<std::size_t>(field)]->text().toStdString(); });
    for (const FieldTextHistory::FieldText& text : step)
        ShowFieldText(*fields[static_cast<std::size_t>(text.Field)], QString::fromStdString(text.Text));
    if (step.empty())
        return false;
    emit SceneSetByProgram();
    return true;
}

bool PanelProjection::RedoFieldTexts() {
    const auto fields = panel_.SceneFields();
    const FieldTextHistory::Step step = state_.History().Redo(
        [&fields](int field) { return fields[static_cast<std::size_t>(field)]->text().toStdString(); });
    for (const FieldTextHistory::FieldText& text : step)
        ShowFieldText(*fields[static_cast<std::size_t>(text.Field)], QString::fromStdString(text.Text));
    if (step.empty())
        return false;
    emit SceneSetByProgram();
    return true;
}

bool PanelProjection::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride as well: the box claims Ctrl+Z for itself before it sees the key.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return false;
    const std::array<QLineEdit*, 6> fields = ImageFields();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (fields[index] != watched)
            continue;
        const int field = ProjectionState::FirstImageField + static_cast<int>(index);
        if (fields[index]->isUndoAvailable() || !state_.History().CanUndo(field))
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            UndoStandardView();
        return true;
    }
    return false;
}

QAction* PanelProjection::ActionFor(const Command& command, QMenu& into) {
    // Made for each opening, parented to its submenu, and gone with it.
    auto* action = new QAction(QString::fromStdString(command.Text), &into);
    action->setObjectName(QString::fromStdString(command.Id));
    if (command.Kind == CommandKind::Choice) {
        auto* group = into.findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (group == nullptr)
            group = new QActionGroup(&into);
        action->setCheckable(true);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this,
                [this, kind = static_cast<ProjectionChoice>(command.Choice)] {
                    if (!ProjectionMenu::OpensDialog(kind)) {
                        Choose(SceneProjection{});
                        emit SceneSetByProgram();
                    } else
                        OpenDialog(kind);
                });
        return action;
    }
    const std::string viewPrefix = "StandardView";
    if (command.Id.rfind(viewPrefix, 0) == 0 && command.Id.size() > viewPrefix.size()) {
        const std::size_t view = std::stoul(command.Id.substr(viewPrefix.size()));
        connect(action, &QAction::triggered, this, [this, view] { ChooseStandardView(view); });
        return action;
    }
    if (command.Id == "MakeOrthogonal") {
        connect(action, &QAction::triggered, this, [this] { MakeOrthogonal(); });
        return action;
    }
    if (command.Id == "MakeOrthogonalNote")
        return action; // its words are the table's, the sentence that says why
    // Shown beside them, the keys go to the boxes i', j' and k', which take them once their own
    // typing has nothing to undo.
    action->setShortcuts(KeysOf(command));
    action->setShortcutContext(Qt::WidgetShortcut);
    if (command.Id == "UndoFieldTexts") {
        connect(action, &QAction::triggered, this, [this] { UndoStandardView(); });
        return action;
    }
    if (command.Id == "RedoFieldTexts") {
        connect(action, &QAction::triggered, this, [this] { RedoFieldTexts(); });
        return action;
    }
    delete action;
    return nullptr;
}
