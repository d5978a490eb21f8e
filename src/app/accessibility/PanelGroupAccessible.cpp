// A panel group's accessible interface, read from the panel's grouping.

#include "PanelGroupAccessible.h"

#include "ControlPanel.h"
#include "PanelGrouping.h"

#include <QLabel>

// Presents one group of the panel as an accessible object whose children are the group's widgets.
// It holds just the panel and the group's index; the members are read afresh through Members() on
// each call, and name, label, children and rectangle all follow from that list. Its first member
// serves as the heading, so the order of the list matters.
PanelGroupAccessible::PanelGroupAccessible(TControl_Panel* panel, int group) : panel_(panel), group_(group) {}

QList<QWidget*> PanelGroupAccessible::Members() const {
    const PanelGrouping* grouping = panel_ != nullptr ? PanelGrouping::Of(panel_) : nullptr;
    // A panel that is gone, a missing grouping and an index past the last group all give an empty
    // list, which isValid() reports as an invalid interface.
    if (grouping == nullptr || group_ >= grouping->Groups().size())
        return {};
    return grouping->Groups()[group_].Members;
}

bool PanelGroupAccessible::isValid() const {
    return !Members().isEmpty();
}

QWindow* PanelGroupAccessible::window() const {
    return panel_ != nullptr ? panel_->windowHandle() : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
PanelGroupAccessible::relations(QAccessible::Relation match) const {
    // The heading labels the group.
    const QList<QWidget*> members = Members();
    // front() must not be called on an empty list, so that is ruled out first.
    if (!(match & QAccessible::Label) || members.isEmpty())
        return {};
    return {{QAccessible::queryAccessibleInterface(members.front()), QAccessible::Label}};
}

QAccessibleInterface* PanelGroupAccessible::focusChild() const {
    for (QWidget* member : Members())
        if (member->hasFocus())
            return QAccessible::queryAccessibleInterface(member);
    return nullptr;
}

QAccessibleInterface* PanelGroupAccessible::childAt(int x, int y) const {
    // Compared in screen coordinates. A point in the gap between two members finds none, though
    // rect() covers it.
    for (QWidget* member : Members())
        if (member->isVisible() && QRect(member->mapToGlobal(QPoint(0, 0)), member->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(member);
    return nullptr;
}

QAccessibleInterface* PanelGroupAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(panel_.data());
}

QAccessibleInterface* PanelGroupAccessible::child(int index) const {
    const QList<QWidget*> members = Members();
    // Indexes follow the member list, as in indexOfChild, so the heading is child 0.
    return index >= 0 && index < members.size() ? QAccessible::queryAccessibleInterface(members[index])
                                                : nullptr;
}

int PanelGroupAccessible::childCount() const {
    return static_cast<int>(Members().size());
}

int PanelGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr ? static_cast<int>(Members().indexOf(qobject_cast<QWidget*>(child->object())))
                            : -1;
}

QString PanelGroupAccessible::text(QAccessible::Text kind) const {
    const QList<QWidget*> members = Members();
    if (kind != QAccessible::Name || members.isEmpty())
        return QString();
    // The cast relies on the grouping putting a QLabel first in every group.
    return static_cast<QLabel*>(members.front())->text();
}

QRect PanelGroupAccessible::rect() const {
    QRect covered;
    // The union starts from a null rectangle, which adds nothing: members at (10, 10) sized 50 by
    // 20 and at (10, 40) sized 80 by 20 give (10, 10) sized 80 by 50.
    for (QWidget* member : Members())
        if (member->isVisible())
            covered |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
    return covered;
}

QAccessible::State PanelGroupAccessible::state() const {
    QAccessible::State state;
    // Follows the panel alone; hidden members do not make the group invisible.
    state.invisible = panel_ == nullptr || !panel_->isVisible();
    return state;
}
