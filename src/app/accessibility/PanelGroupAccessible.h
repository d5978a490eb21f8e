#pragma once
// One group of the panel ("Box", "Projection", "Scale") for a screen reader: named by its
// heading, holding the heading, the rows' labels and their boxes. It has no widget: the
// panel's interface lists it in place of its controls.

#include <QAccessibleInterface>
#include <QPointer>

class TControl_Panel;

class PanelGroupAccessible : public QAccessibleInterface {
public:
    PanelGroupAccessible(TControl_Panel* panel, int group);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override;

private:
    QList<QWidget*> Members() const;

    QPointer<TControl_Panel> panel_;
    int group_;
};
