#pragma once
// A text the program puts into an edit box, shown from its first character: a long number set
// by a standard view or a scene shows its sign and leading digits, as the user reads it, and not
// the tail where the cursor of a typed text would be.

class QLineEdit;
class QString;

void ShowFieldText(QLineEdit& field, const QString& text);
