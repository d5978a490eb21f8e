// The accessible interface of the panel's labels and buttons.

#include "PanelControlAccessible.h"

#include "PanelGrouping.h"
#include "PanelWindowAccessible.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// What a control shows as its text, without the "&" that marks a shortcut.
QString ShownText(const QWidget* control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

PanelControlAccessible::PanelControlAccessible(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

QAccessibleInterface* PanelControlAccessible::parent() const {
    return PanelWindowAccessible::ParentOf(widget());
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
PanelControlAccessible::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    const auto* label = qobject_cast<const QLabel*>(widget());
    if (label == nullptr || !(match & QAccessible::Labelled))
        return found;
    // A row's label names all its boxes; another label names the control it is the buddy of.
    const PanelGrouping* grouping = PanelGrouping::Of(widget());
    QList<QWidget*> named = grouping != nullptr ? grouping->RowOf(label) : QList<QWidget*>();
    if (named.isEmpty() && label->buddy() != nullptr)
        named.append(label->buddy());
    for (QWidget* control : named)
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
}

QString PanelControlAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return ShownText(widget());
    return QAccessibleWidget::text(kind);
}

QAccessible::State PanelControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto* button = qobject_cast<const QPushButton*>(widget())) {
        state.pressed = button->isDown();
        state.defaultButton = button->isDefault();
    }
    return state;
}

QStringList PanelControlAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (qobject_cast<const QAbstractButton*>(widget()) != nullptr && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void PanelControlAccessible::doAction(const QString& actionName) {
    auto* button = qobject_cast<QAbstractButton*>(widget());
    // Queued: "Start" runs a whole animation, and the reader's call must not wait for its end.
    if (actionName == pressAction() && button != nullptr && button->isEnabled())
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}
