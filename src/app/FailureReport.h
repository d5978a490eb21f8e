#pragma once
// The failure report: a critical message box, owned by the application, that shows what went
// wrong and lets the program go on after OK.

#include <QString>

// The executable's file name without folder, cut at its first ".", its first character kept
// as it is and the rest in lower case.
QString ApplicationTitle(const QString& executablePath);

// The message as the report shows it: a "." is added when the last character sorts after ".".
QString ReportText(const QString& message);

// Shows the report and waits for OK, with the application's other windows disabled meanwhile.
void ReportFailure(const QString& message);
