#pragma once
// The small dialog of the central and the sphere projection: the eye's x, y and z and, for the
// central one, the plane normal's, as ProjectionForm lays them out and reads them. A field that
// holds no number, or a projection no run could draw, is refused at OK with the report "Start"
// would give, and the field handed back; the dialog stays open.

#include "ProjectionForm.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

class ProjectionDialog : public QDialog {
    Q_OBJECT

public:
    // Told the projection as typed, once the user accepts it.
    using Chosen = std::function<void(const SceneProjection& projection)>;

    ProjectionDialog(QWidget* parent, const SceneProjection& prefill, Chosen chosen);

    // The edit box of a projection field (FirstEyeField to FirstNormalField + 2); nullptr for
    // the normal's of a sphere projection, which has none.
    QLineEdit* Field(int field) const;
    // A row's label and its boxes, which it names for a screen reader as the panel's rows do.
    QLabel* RowLabelOf(const QWidget* field) const;
    QList<QWidget*> RowOf(const QLabel* label) const;
    // Focuses a field and selects its text, as a failure hands it back.
    void HandBack(int field);

public slots:
    void accept() override;

private:
    ProjectionForm form_;
    Chosen chosen_;
    std::array<QLineEdit*, 6> fields_{}; // the eye's x, y, z, then the normal's
    std::array<QLabel*, 2> labels_{};    // the eye's row, the normal's
};
