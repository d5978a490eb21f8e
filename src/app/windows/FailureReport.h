#pragma once
// The failure report: a critical message box, owned by the application, that shows what went
// wrong and lets the program go on after OK.

#include <QString>

class QWidget;

// The executable's file name without folder, cut at its first ".", its first character kept
// as it is and the rest in lower case.
QString ApplicationTitle(const QString& executablePath);

// The message as the report shows it: a "." is added when the last character sorts after ".".
QString ReportText(const QString& message);

// Shows the report over the window that caused it and waits for OK, with the application's other
// windows disabled meanwhile. Without a window given, the report belongs to the window of the
// action under way (ReportOwner). A window that is not shown owns no report: one hidden parent
// would hide the report from the user too.
void ReportFailure(const QString& message, QWidget* cause = nullptr);
