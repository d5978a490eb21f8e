// Texts the program sets, shown from their start.

#include "FieldText.h"

#include <QLineEdit>

void ShowFieldText(QLineEdit& field, const QString& text) {
    field.setText(text);
    field.setCursorPosition(0); // setText leaves the cursor, and so the view, at the end
}
