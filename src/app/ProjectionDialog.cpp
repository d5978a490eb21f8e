// The projection dialog, laid out in a grid like the panel's rows: a label, then x, y and z.

#include "ProjectionDialog.h"

#include "ControlPanel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// Builds a modal form for one kind of projection and hands its contents to a callback on OK. The
// kind is fixed by the prefill and decides the title, the explanation and whether a row for the
// normal exists. The edit boxes are kept in fields_, which Field looks up by the scene's field
// number and accept reads back. The callback runs only after every shown box was read as a number.
ProjectionDialog::ProjectionDialog(TControl_Panel& panel, const SceneProjection& prefill, Chosen chosen)
    : QDialog(&panel), panel_(panel), kind_(prefill.Kind), chosen_(std::move(chosen)) {
    const bool central = kind_ == ProjectionChoice::Central;
    setObjectName(QStringLiteral("ProjectionDialog"));
    setWindowTitle(central ? tr("Central projection") : tr("Sphere projection"));
    auto* layout = new QGridLayout(this);
    auto* about = new QLabel(central ? tr("Each point is projected from the eye onto the plane through the "
                                          "origin with this normal, then drawn with i', j' and k'.")
                                     : tr("Each edge is projected from the eye onto the sphere about it that "
                                          "touches the unit sphere, then drawn with i', j' and k'."),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about, 0, 0, 1, 4);

    // Fills one grid line: the caption in column 0, then x, y and z in columns 1 to 3.
    const auto row = [&](int line, const QString& caption, int firstField,
                         const std::array<std::string, 3>& texts) {
        auto* label = new QLabel(caption, this);
        layout->addWidget(label, line, 0);
        for (int axis = 0; axis < 3; ++axis) {
            auto* field = new QLineEdit(QString::fromStdString(texts[static_cast<std::size_t>(axis)]), this);
            const QString name = QString::fromStdString(SceneFieldName(firstField + axis));
            field->setObjectName(name);
            field->setAccessibleName(name); // "eye, x", as a failure report names it
            layout->addWidget(field, line, axis + 1);
            // The scene's field numbers are shifted to start at 0, so the eye takes places 0 to 2
            // and the normal 3 to 5.
            fields_[static_cast<std::size_t>(firstField - FirstEyeField + axis)] = field;
        }
        // The buddy makes the caption's mnemonic, such as Alt+E, move the focus to the x box.
        label->setBuddy(fields_[static_cast<std::size_t>(firstField - FirstEyeField)]);
    };
    row(1, tr("&Eye ="), FirstEyeField, prefill.Eye);
    // For a sphere the normal's places in fields_ keep the nullptr they were initialised with, and
    // Field returns that.
    if (central)
        row(2, tr("&Normal ="), FirstNormalField, prefill.Normal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProjectionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProjectionDialog::reject);
    layout->addWidget(buttons, 3, 0, 1, 4);
}

QLineEdit* ProjectionDialog::Field(int field) const {
    if (field < FirstEyeField || field >= AllSceneFieldCount)
        return nullptr;
    return fields_[static_cast<std::size_t>(field - FirstEyeField)];
}

void ProjectionDialog::accept() {
    // Read as the panel reads a field: a text that is no number is reported, and the box gets
    // the focus after OK; the dialog stays open.
    bool read = false;
    // The texts are kept beside the numbers, so the boxes can later be prefilled with what the
    // user typed.
    SceneProjection texts;
    TPoint3D eye;
    TPoint3D normal;
    // The flag read is set by the last statement of the lambda, so a reading that breaks off at a
    // bad field leaves it false.
    panel_.ReportFailuresOf([&] {
        texts.Kind = kind_;
        for (int axis = 0; axis < 3; ++axis) {
            QLineEdit* eyeField = Field(FirstEyeField + axis);
            eye[axis] = ReadNumberField(eyeField, SceneFieldName(FirstEyeField + axis));
            texts.Eye[static_cast<std::size_t>(axis)] = eyeField->text().toStdString();
        }
        // This must agree with the constructor's choice of rows: without a normal row, Field would
        // give nullptr here.
        if (UsesNormal(kind_)) {
            for (int axis = 0; axis < 3; ++axis) {
                QLineEdit* normalField = Field(FirstNormalField + axis);
                normal[axis] = ReadNumberField(normalField, SceneFieldName(FirstNormalField + axis));
                texts.Normal[static_cast<std::size_t>(axis)] = normalField->text().toStdString();
            }
        }
        read = true;
    });
    if (!read)
        return;
    // The callback gets its values while the dialog is still open; the base class's accept then
    // closes it with the accepted result.
    chosen_(texts, eye, normal);
    QDialog::accept();
}
