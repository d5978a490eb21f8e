#pragma once
// The dialog of "Go to picture…": the program's question, a box that takes the text as typed,
// and the program's sentence when the text names no picture of the run. The dialog stays open
// until the text names one or the user cancels.

#include <QDialog>

class QLabel;
class QLineEdit;

class GoToPictureDialog : public QDialog {
    Q_OBJECT

public:
    GoToPictureDialog(QWidget& window, const QString& caption, const QString& prompt, int picture);

signals:
    void PictureChosen(int picture);

public slots:
    void done(int result) override;

private:
    QLineEdit* number_ = nullptr;
    QLabel* refusal_ = nullptr;
};
