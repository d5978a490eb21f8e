#pragma once
// A label or a push button of the panel as a screen reader meets it: a row's label names every
// box of its row, a heading sits in its group, and a button says what it does by its text and
// its press, not by claiming to control the panel whose routines its click runs. The failure
// report's OK button is read the same way.

#include <QAccessibleWidget>

class PanelControlAccessible : public QAccessibleWidget {
public:
    // A label (role StaticText) or a push button (role PushButton).
    PanelControlAccessible(QWidget* control, QAccessible::Role role);

    QAccessibleInterface* parent() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
