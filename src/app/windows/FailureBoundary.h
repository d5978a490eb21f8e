#pragma once
// The boundary every handler of the windows keeps: no exception may cross Qt's event dispatch,
// so each action's failure is reported where the action was asked for, and a field that caused
// it is handed back to the user. What may be thrown across an action: FieldFailure for a field
// to hand back, and any other exception, whose text is reported.

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <stdexcept>
#include <string>

class QWidget;

// A field of the panel whose text is not a number, or whose number is too large for a double.
// It names the field so the panel can hand it back to the user; a field that lives in a dialog
// is handed back by reopening the dialog at it.
class FieldFailure : public std::runtime_error {
public:
    FieldFailure(QLineEdit* field, const std::string& message) : std::runtime_error(message), field_(field) {}
    FieldFailure(std::function<void()> handBack, const std::string& message)
        : std::runtime_error(message), handBack_(std::move(handBack)) {}
    QLineEdit* Field() const { return field_; }
    const std::function<void()>& HandBack() const { return handBack_; }

private:
    QPointer<QLineEdit> field_;
    std::function<void()> handBack_;
};

// Reads an edit box by the program's number rule, as the panel reads its fields: a text that is
// no number, or too large a number, throws the FieldFailure that names the field by fieldName.
double ReadNumberField(QLineEdit* field, const std::string& fieldName);

// Runs action, and reports what it throws over owner's window: a field that failed gets the
// focus with its text selected after OK, or is handed back as its failure says. Nothing goes
// further.
void HandleFailures(QWidget* owner, const std::function<void()>& action);
