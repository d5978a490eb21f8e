// The failure boundary of the windows' handlers.

#include "FailureBoundary.h"

#include "FailureReport.h"
#include "NumberTextReport.h"
#include "ReportOwner.h"

#include <QLineEdit>
#include <QString>

// A text that is no number, or a number too large for a double, stops the reading with a failure
// naming the field and its text.
double ReadNumberField(QLineEdit* field, const std::string& fieldName) {
    const FieldNumber number = ReadFieldNumber(field->text().toStdString(), fieldName);
    if (!number.IsNumber)
        throw FieldFailure(field, number.Report);
    return number.Value;
}

void HandleFailures(QWidget* owner, const std::function<void()>& action) {
    const ReportOwner reports(owner);
    try {
        action();
    } catch (const FieldFailure& failure) {
        ReportFailure(QString::fromStdString(failure.what()));
        if (QLineEdit* field = failure.Field()) {
            if (field->window()->isVisible())
                field->window()->activateWindow();
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        } else if (failure.HandBack()) {
            failure.HandBack()();
        }
    } catch (const std::exception& failure) {
        ReportFailure(QString::fromStdString(failure.what()));
    } catch (...) {
        ReportFailure(QStringLiteral("Unexpected failure"));
    }
}
