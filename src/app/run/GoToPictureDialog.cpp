// The Go to dialog: the program reads the text and words the refusal; the dialog shows it.

#include "GoToPictureDialog.h"

#include "RunControls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

GoToPictureDialog::GoToPictureDialog(QWidget& window, const QString& caption, const QString& prompt,
                                     int picture)
    : QDialog(&window) {
    setObjectName(QStringLiteral("GoToPicture"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(prompt, this);
    // No mask, length or validator: a number is never cut, only read whole or refused.
    number_ = new QLineEdit(QString::number(picture), this);
    number_->setObjectName(QStringLiteral("GoToNumber"));
    number_->selectAll();
    question->setBuddy(number_);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("GoToRefusal"));
    refusal_->setWordWrap(true);
    refusal_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(question);
    layout->addWidget(number_);
    layout->addWidget(refusal_);
    layout->addWidget(buttons);
}

void GoToPictureDialog::done(int result) {
    if (result == Accepted) {
        const RunControls::PictureAnswer answer = RunControls::ReadPicture(number_->text().toStdString());
        if (!answer.Refusal.empty()) {
            // The sentence stays in the dialog, and the box keeps the text to mend.
            refusal_->setText(QString::fromStdString(answer.Refusal));
            refusal_->show();
            number_->setAccessibleDescription(refusal_->text());
            number_->setFocus();
            return;
        }
        QDialog::done(result);
        emit PictureChosen(answer.Picture);
        return;
    }
    QDialog::done(result);
}
