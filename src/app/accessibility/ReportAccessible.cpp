// The report's accessible interface: the message is what the alert says, not only a label's name.

#include "ReportAccessible.h"

#include <QMessageBox>

ReportAccessible::ReportAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

QString ReportAccessible::text(QAccessible::Text kind) const {
    const auto* box = static_cast<const QMessageBox*>(widget());
    if (kind == QAccessible::Value ||
        (kind == QAccessible::Description && box->accessibleDescription().isEmpty()))
        return box->text();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ReportAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = widget()->isModal();
    return state;
}
