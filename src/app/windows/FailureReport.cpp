// The failure report and the two text rules that shape it.

#include "FailureReport.h"

#include "NumberTextReport.h"
#include "ReportOwner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString ReportText(const QString& message) {
    return QString::fromStdString(WithFullStop(message.toStdString()));
}

void ReportFailure(const QString& message, QWidget* cause) {
    QWidget* owner = cause != nullptr ? cause : ReportOwner::Current();
    if (owner != nullptr)
        owner = owner->window();
    if (owner != nullptr && !owner->isVisible())
        owner = nullptr;
    // Its parent keeps the report over that window, and tells the window manager so: it is
    // transient for it, placed over it and raised with it.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ReportText(message), QMessageBox::Ok, owner);
    // The message may quote what the user typed; "<b>5" must read as typed, not as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
