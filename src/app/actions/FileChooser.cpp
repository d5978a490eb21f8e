// The windows' file dialogs, shown window-modal and deleted once closed.

#include "FileChooser.h"

#include <QFileDialog>
#include <QRegularExpression>

void ChooseFile(QWidget& window, const FileChoice& choice, std::function<void(const QString& path)> chosen) {
    // An empty folder lets the dialog start where the user last chose a file.
    auto* dialog = new QFileDialog(&window, choice.Caption, QString(), choice.Filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(choice.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(choice.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(choice.DefaultSuffix);
    // A name typed without an ending gets the one of the type of file chosen in the dialog.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QRegularExpressionMatch ending =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        if (ending.hasMatch())
            dialog->setDefaultSuffix(ending.captured(1));
    });
    if (!choice.SuggestedName.isEmpty())
        dialog->selectFile(choice.SuggestedName);
    // Queued: the dialog emits its choice before it hides, and a failure report shown from
    // within the signal would open over a dialog still on the screen.
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &window,
        [chosen = std::move(chosen)](const QString& path) { chosen(path); }, Qt::QueuedConnection);
    // open() returns at once; exec() would hold a run under way until the dialog closed.
    dialog->open();
}
