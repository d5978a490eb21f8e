// A path in a report goes through the quoting module, as everything else the user typed does.

#include "ReportedPath.h"

#include "QuotedText.h"

QString ReportedPath(const QString& path) {
    return QString::fromStdString(QuotedText::Path(path.toStdString()));
}
