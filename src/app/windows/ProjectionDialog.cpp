// The projection dialog, laid out in a grid like the panel's rows: a label, then x, y and z.
// Its words, its fields and what OK does with them come from ProjectionForm.

#include "ProjectionDialog.h"

#include "FailureReport.h"
#include "FieldAccessible.h"
#include "FieldText.h"
#include "PanelControlAccessible.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A box of the dialog, labelled by its row's label whichever of x, y and z it is.
class DialogFieldAccessible : public FieldAccessible {
public:
    using FieldAccessible::FieldAccessible;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const auto* dialog = qobject_cast<const ProjectionDialog*>(widget()->window());
        QLabel* label = dialog != nullptr ? dialog->RowLabelOf(widget()) : nullptr;
        if (label != nullptr && (match & QAccessible::Label))
            found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        return found;
    }
};

// A label of the dialog; a row's label names its three boxes.
class RowLabelAccessible : public PanelControlAccessible {
public:
    explicit RowLabelAccessible(QLabel* label) : PanelControlAccessible(label, QAccessible::StaticText) {}
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const auto* dialog = qobject_cast<const ProjectionDialog*>(widget()->window());
        if (dialog == nullptr || !(match & QAccessible::Labelled))
            return found;
        for (QWidget* field : dialog->RowOf(static_cast<const QLabel*>(widget())))
            found.append({QAccessible::queryAccessibleInterface(field), QAccessible::Labelled});
        return found;
    }
};

// The dialog's boxes, row labels and buttons. OK and Cancel are read by their text and press,
// as the panel's buttons are, not as controllers of the button box their clicks reach.
QAccessibleInterface* DialogInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto* dialog = qobject_cast<const ProjectionDialog*>(widget->window());
    if (dialog == nullptr || widget == dialog)
        return nullptr;
    if (className == QLatin1String("QLineEdit"))
        return new DialogFieldAccessible(static_cast<QLineEdit*>(widget));
    // Asked for as soon as a label gets its text, before it is known as a row's: every label of
    // the dialog takes this interface, and the words above the rows name nothing.
    if (className == QLatin1String("QLabel"))
        return new RowLabelAccessible(static_cast<QLabel*>(widget));
    if (className == QLatin1String("QPushButton"))
        return new PanelControlAccessible(widget, QAccessible::PushButton);
    return nullptr;
}

} // namespace

ProjectionDialog::ProjectionDialog(QWidget* parent, const SceneProjection& prefill, Chosen chosen)
    : QDialog(parent), form_(prefill.Kind), chosen_(std::move(chosen)) {
    static const bool accessible = [] {
        QAccessible::installFactory(DialogInterface);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("ProjectionDialog"));
    setWindowTitle(QString::fromStdString(form_.Title()));
    auto* layout = new QGridLayout(this);
    auto* about = new QLabel(QString::fromStdString(form_.About()), this);
    about->setWordWrap(true);
    layout->addWidget(about, 0, 0, 1, 4);

    const ProjectionForm::Texts texts = ProjectionForm::TextsOf(prefill);
    int line = 1;
    for (const ProjectionForm::Row& row : form_.Rows()) {
        auto* label = new QLabel(QString::fromStdString(row.Label), this);
        labels_[static_cast<std::size_t>(line - 1)] = label;
        layout->addWidget(label, line, 0);
        for (int axis = 0; axis < 3; ++axis) {
            const int field = row.FirstField + axis;
            auto* edit = new QLineEdit(this);
            ShowFieldText(*edit, QString::fromStdString(texts[ProjectionForm::IndexOf(field)]));
            const QString name = QString::fromStdString(SceneFieldName(field));
            edit->setObjectName(name);
            edit->setAccessibleName(name); // "eye, x", as a failure report names it
            layout->addWidget(edit, line, axis + 1);
            fields_[ProjectionForm::IndexOf(field)] = edit;
        }
        label->setBuddy(fields_[ProjectionForm::IndexOf(row.FirstField)]);
        ++line;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProjectionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProjectionDialog::reject);
    layout->addWidget(buttons, line, 0, 1, 4);
}

QLineEdit* ProjectionDialog::Field(int field) const {
    if (field < FirstEyeField || field >= AllSceneFieldCount)
        return nullptr;
    return fields_[ProjectionForm::IndexOf(field)];
}

QLabel* ProjectionDialog::RowLabelOf(const QWidget* field) const {
    for (std::size_t index = 0; index < fields_.size(); ++index)
        if (fields_[index] != nullptr && fields_[index] == field)
            return labels_[index / 3];
    return nullptr;
}

QList<QWidget*> ProjectionDialog::RowOf(const QLabel* label) const {
    QList<QWidget*> row;
    for (std::size_t index = 0; index < fields_.size(); ++index)
        if (label != nullptr && labels_[index / 3] == label)
            row.append(fields_[index]);
    return row;
}

void ProjectionDialog::HandBack(int field) {
    if (QLineEdit* edit = Field(field)) {
        activateWindow();
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void ProjectionDialog::accept() {
    ProjectionForm::Texts texts;
    for (std::size_t index = 0; index < fields_.size(); ++index)
        if (fields_[index] != nullptr)
            texts[index] = fields_[index]->text().toStdString();
    const ProjectionForm::Outcome outcome = form_.Read(texts);
    if (!outcome.Taken) {
        // Refused as "Start" refuses a field: reported, then handed back; the dialog stays.
        ReportFailure(QString::fromStdString(outcome.Report), this);
        HandBack(outcome.Field);
        return;
    }
    chosen_(outcome.Projection);
    QDialog::accept();
}
