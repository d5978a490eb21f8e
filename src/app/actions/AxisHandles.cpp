// The drag of the axis ends on the view window, its keys, and the names over the picture.

#include "AxisHandles.h"

#include "AxisKeySteps.h"
#include "AxisNames.h"
#include "AxisOverlay.h"
#include "CommandActions.h"
#include "ControlPanel.h"
#include "FieldText.h"
#include "Graph3d_2005.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "PictureNarrator.h"
#include "RasterView.h"
#include "RunControl.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>

#include <cmath>

namespace {

// The raster pixel under a point of the image control, which shows the raster pixel for pixel.
// The raster pixel under a point of the picture's widget, which shows the raster 1:1 at its corner,
// or enlarged and centred when the view fills the screen.
PixelPoint PixelAt(const RasterView& picture, int rasterWidth, const QPointF& place) {
    const QRectF area = picture.PictureArea();
    const double scale = area.width() > 0 && rasterWidth > 0 ? area.width() / rasterWidth : 1.0;
    const QPointF pixel = (place - area.topLeft()) / scale;
    return {static_cast<int32_t>(std::floor(pixel.x())), static_cast<int32_t>(std::floor(pixel.y()))};
}

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"));
}

} // namespace

AxisHandles::AxisHandles(TDraw3D& view, TControl_Panel& panel)
    : QObject(&view), view_(view), panel_(panel), drag_(view.Bitmap().Width(), view.Bitmap().Height()) {
    setObjectName(QStringLiteral("AxisHandles"));
    overlay_ = new AxisOverlay(*view_.Image, view_);
    view_.Image->setMouseTracking(true); // the hand shows before a button is pressed
    view_.Image->installEventFilter(this);

    names_ = MakeCommandAction(CommandWindow::View, "AxisNames", this);
    names_->setChecked(ProgramSettings().value(NamesSettingKey(), AxisNamesAtFirst).toBool());
    overlay_->SetNamesShown(names_->isChecked());
    connect(names_, &QAction::toggled, this, [this](bool shown) {
        overlay_->SetNamesShown(shown);
        ProgramSettings().setValue(NamesSettingKey(), shown);
    });
    // A whole drag is one step of the panel's undo, beside the standard views: Ctrl+Z in the
    // view or in i', j', k' puts back all six texts, Ctrl+Shift+Z sets them again.
    connect(this, &AxisHandles::DragEnded, this,
            [this](const std::array<std::string, 6>& before, const std::array<std::string, 6>& after) {
                ProjectionOf(panel_).RecordImageTexts(before, after);
            });
    QAction* undo = MakeCommandAction(CommandWindow::View, "UndoFieldTexts", this);
    connect(undo, &QAction::triggered, this, [this] {
        Finish();
        ProjectionOf(panel_).UndoStandardView();
    });
    QAction* redo = MakeCommandAction(CommandWindow::View, "RedoFieldTexts", this);
    connect(redo, &QAction::triggered, this, [this] {
        Finish();
        ProjectionOf(panel_).RedoFieldTexts();
    });
    for (QAction* action : {undo, redo})
        view_.addAction(action);
    for (int field = FirstProjectionField; field < FirstWindowField; ++field)
        panel_.SceneFields()[static_cast<std::size_t>(field)]->installEventFilter(this);

    // A run moves the names with its axes: they are placed anew at each of its pictures.
    connect(&panel_.Runs(), &RunControl::Changed, this, [this] {
        if (overlay_->NamesShown())
            overlay_->update();
    });
}

AxisHandles* AxisHandles::Of(const TDraw3D& view) {
    return view.findChild<AxisHandles*>(QString(), Qt::FindDirectChildrenOnly);
}

QString AxisHandles::NamesSettingKey() {
    return QStringLiteral("view/") + QLatin1String(AxisNamesSetting);
}

bool AxisHandles::NamesShown() const {
    return names_->isChecked();
}

void AxisHandles::SetNamesShown(bool shown) {
    names_->setChecked(shown);
}

void AxisHandles::AddRefusalTo(QMenu& menu) {
    if (refused_.isEmpty())
        return;
    // Said once, in the menu the refused drag opened.
    QAction* line = menu.addAction(refused_);
    line->setEnabled(false);
    menu.addSeparator();
    refused_.clear();
}

QString AxisHandles::Refusal() const {
    const Scene typed = TypedScene(panel_);
    return QString::fromStdString(AxisDrag::Refusal(panel_.RunDepth() > 0, typed.Projection.Kind));
}

bool AxisHandles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_.Image)
        return RedoInField(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return MousePressed(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return MouseMoved(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return MouseReleased(static_cast<QMouseEvent&>(*event));
    case QEvent::ShortcutOverride:
        // Arrows and Escape go to the held end, not to the run controls' shortcuts.
        if (KeyHeld(static_cast<QKeyEvent&>(*event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        return KeyPressed(static_cast<QKeyEvent&>(*event));
    case QEvent::FocusOut:
        if (byKeys_)
            Finish();
        break;
    case QEvent::Leave:
        if (!drag_.Holding())
            view_.Image->unsetCursor();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool AxisHandles::MousePressed(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    if (byKeys_)
        Finish();
    const auto axis = drag_.EndNear(TypedScene(panel_), PixelAt(*view_.Image, view_.Bitmap().Width(), event.position()));
    if (!axis)
        return false;
    if (!Refusal().isEmpty()) {
        Refuse(event.globalPosition().toPoint());
        return true;
    }
    if (Take(*axis))
        view_.Image->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool AxisHandles::MouseMoved(QMouseEvent& event) {
    const PixelPoint pixel = PixelAt(*view_.Image, view_.Bitmap().Width(), event.position());
    if (drag_.Holding() && !byKeys_) {
        if (panel_.RunDepth() > 0)
            Finish(); // a run took the picture over
        else if (event.buttons() & Qt::LeftButton)
            Moved(drag_.MoveTo(pixel, view_));
        return true;
    }
    // Over an end that would move, the hand.
    const bool over = Refusal().isEmpty() && drag_.EndNear(TypedScene(panel_), pixel).has_value();
    if (over)
        view_.Image->setCursor(Qt::OpenHandCursor);
    else
        view_.Image->unsetCursor();
    return false;
}

bool AxisHandles::MouseReleased(QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !drag_.Holding() || byKeys_)
        return false;
    Finish();
    view_.Image->setCursor(Qt::OpenHandCursor);
    return true;
}

bool AxisHandles::KeyHeld(const QKeyEvent& event) const {
    if (!byKeys_ || !drag_.Holding())
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    default:
        return false;
    }
}

bool AxisHandles::KeyPressed(QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The table's keys for the x, y and z ends, in that order.
    static const QList<QKeySequence> holdKeys =
        KeysOf(*CommandTable::Find(CommandWindow::View, "HoldAxisEnd"));
    const qsizetype held = modifiers == Qt::NoModifier ? holdKeys.indexOf(QKeySequence(event.key())) : -1;
    if (held >= 0) {
        const Axis axis = held == 0 ? Axis::X : held == 1 ? Axis::Y : Axis::Z;
        if (drag_.Holding())
            Finish();
        if (!Refusal().isEmpty()) {
            Refuse(view_.Image->mapToGlobal(view_.Image->rect().center()));
            return true;
        }
        if (Take(axis)) {
            byKeys_ = true;
            overlay_->SetMarker(drag_.Cursor());
        }
        return true;
    }
    if (!KeyHeld(event))
        return false;
    if (panel_.RunDepth() > 0) {
        Finish(); // a run took the picture over
        return false;
    }
    const int step = (modifiers & Qt::ShiftModifier) ? AxisShiftKeyStep : AxisKeyStep;
    switch (event.key()) {
    case Qt::Key_Left:
        Moved(drag_.MoveBy(-step, 0, view_));
        break;
    case Qt::Key_Right:
        Moved(drag_.MoveBy(step, 0, view_));
        break;
    case Qt::Key_Up:
        Moved(drag_.MoveBy(0, -step, view_));
        break;
    case Qt::Key_Down:
        Moved(drag_.MoveBy(0, step, view_));
        break;
    default:
        Finish(); // Escape and Enter let go of the end
        return true;
    }
    overlay_->SetMarker(drag_.Cursor());
    return true;
}

void AxisHandles::Refuse(const QPoint& globalPlace) {
    refused_ = Refusal();
    // The window's own menu, asked for as a right click asks for it, so the handles need not
    // know who builds it.
    emit view_.customContextMenuRequested(view_.mapFromGlobal(globalPlace));
    Announce(refused_);
}

bool AxisHandles::Take(Axis axis) {
    if (!drag_.Begin(TypedScene(panel_), axis, view_))
        return false;
    view_.RepaintChanged();
    overlay_->update();
    Announce(QString::fromStdString(drag_.Announcement()));
    return true;
}

void AxisHandles::Moved(bool changed) {
    if (!changed)
        return;
    // The panel's fields follow the end as it moves; the others keep what the user typed.
    const std::array<std::string, 6> texts = drag_.Texts();
    const auto fields = panel_.SceneFields();
    for (std::size_t index = 0; index < texts.size(); ++index) {
        QLineEdit* field = fields[FirstProjectionField + index];
        const QString text = QString::fromStdString(texts[index]);
        if (field->text() != text)
            ShowFieldText(*field, text);
    }
    view_.RepaintChanged();
    overlay_->update();
    Announce(QString::fromStdString(drag_.Announcement()));
}

void AxisHandles::Finish() {
    if (!drag_.Holding())
        return;
    const std::array<std::string, 6> before = drag_.TextsAtBegin();
    const std::array<std::string, 6> after = drag_.Texts();
    drag_.End();
    byKeys_ = false;
    overlay_->SetMarker(std::nullopt);
    if (before != after)
        emit DragEnded(before, after);
}

void AxisHandles::Announce(const QString& words) {
    if (PictureNarrator* narrator = PictureNarrator::OfView())
        narrator->Describe(words);
}

bool AxisHandles::RedoInField(QObject* watched, QEvent* event) {
    // Ctrl+Shift+Z in i', j' or k', once the box has no typing of its own to redo, sets again what
    // the last undo of the panel's history took away. ShortcutOverride as well: the box claims
    // the key for itself before it sees it.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (field == nullptr || !key->matches(QKeySequence::Redo) || field->isRedoAvailable() ||
        !ProjectionOf(panel_).History().CanRedo())
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        ProjectionOf(panel_).RedoFieldTexts();
    return true;
}
