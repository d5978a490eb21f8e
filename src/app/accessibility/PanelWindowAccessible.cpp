// The panel's accessible interface: its children with the grouped controls gathered into
// their groups, at the place of each group's first control.

#include "PanelWindowAccessible.h"

#include "ControlPanel.h"
#include "PanelGroupAccessible.h"
#include "PanelGrouping.h"

// Gives a screen reader the panel's children, with one group interface standing in for the
// controls that belong to it. childCount, child and indexOfChild all go through Children, which
// builds the list anew at each call, so an index holds only while the panel's widgets stay as they
// are. The group interfaces are made once, at the first call that finds a PanelGrouping, and
// ParentOf answers from the same ids.
PanelWindowAccessible::PanelWindowAccessible(TControl_Panel* panel)
    : QAccessibleWidget(panel, QAccessible::Window) {}

QAccessibleInterface* PanelWindowAccessible::ParentOf(const QWidget* control) {
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(control->parentWidget());
    const PanelGrouping* grouping = PanelGrouping::Of(control);
    auto* window = dynamic_cast<PanelWindowAccessible*>(panel);
    const int group = grouping != nullptr ? grouping->GroupOf(control) : -1;
    if (window == nullptr || group < 0)
        return panel;
    // A control may be asked for its parent before the panel's children were ever listed, when
    // groups_ is still empty.
    window->Children(); // makes the groups
    return group < window->groups_.size() ? QAccessible::accessibleInterface(window->groups_[group]) : panel;
}

QList<QAccessibleInterface*> PanelWindowAccessible::Children() const {
    const PanelGrouping* grouping = PanelGrouping::Of(widget());
    if (grouping != nullptr && groups_.isEmpty()) {
        for (int group = 0; group < grouping->Groups().size(); ++group)
            groups_.append(QAccessible::registerAccessibleInterface(
                new PanelGroupAccessible(static_cast<TControl_Panel*>(widget()), group)));
        // The groups belong to Qt's registry of interfaces, which keeps them until told; they
        // go with the panel, whichever of the panel's interface and the registry goes first.
        QObject::connect(widget(), &QObject::destroyed, [groups = groups_] {
            // The ids are captured by copy, so this can run after the interface that made them is
            // gone.
            for (const QAccessible::Id group : groups)
                if (QAccessible::accessibleInterface(group) != nullptr)
                    QAccessible::deleteAccessibleInterface(group);
        });
    }
    QList<QAccessibleInterface*> children;
    QList<int> placed;
    for (QObject* object : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (control == nullptr || control->isWindow())
            continue;
        const int group = grouping != nullptr ? grouping->GroupOf(control) : -1;
        if (group < 0) {
            if (QAccessibleInterface* child = QAccessible::queryAccessibleInterface(control))
                children.append(child);
        } else if (!placed.contains(group)) {
            // Only the first control met of a group places it: controls of groups 0, none, 0, 1
            // give group 0, the lone control, group 1.
            placed.append(group);
            children.append(QAccessible::accessibleInterface(groups_[group]));
        }
    }
    return children;
}

int PanelWindowAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* PanelWindowAccessible::child(int index) const {
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

// Compares pointers among the direct children, so a control inside a group gives -1.
int PanelWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}
