#pragma once
// The control panel as a screen reader meets it: a frame whose children are the groups
// "Box", "Projection" and "Scale", each with its heading, row labels and boxes, and the
// controls that stand alone. The groups exist for the reader only: nothing moves on the screen.

#include <QAccessibleWidget>

class QWidget;
class TControl_Panel;

class PanelWindowAccessible : public QAccessibleWidget {
public:
    explicit PanelWindowAccessible(TControl_Panel* panel);

    // What a reader finds above a control of the panel: its group, or the panel itself.
    static QAccessibleInterface* ParentOf(const QWidget* control);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> Children() const;

    mutable QList<QAccessible::Id> groups_; // made once the panel's grouping exists
};
