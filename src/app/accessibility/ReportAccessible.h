#pragma once
// The failure report as a screen reader meets it: a modal alert, named by its caption, whose
// description and value are the report's message.

#include <QAccessibleWidget>

class QMessageBox;

class ReportAccessible : public QAccessibleWidget {
public:
    explicit ReportAccessible(QMessageBox* box);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};
