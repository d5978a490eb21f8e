#pragma once
// The small dialog of the central and the sphere projection: the eye's x, y and z and, for the
// central one, the plane normal's. It reads them as the panel reads its fields and refuses a
// text that is no number the same way, with the field handed back.

#include "Scene.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class TControl_Panel;

class ProjectionDialog : public QDialog {
    Q_OBJECT

public:
    // Told the projection as typed and its eye and normal as numbers, once the user accepts.
    using Chosen =
        std::function<void(const SceneProjection& texts, const TPoint3D& eye, const TPoint3D& normal)>;

    ProjectionDialog(TControl_Panel& panel, const SceneProjection& prefill, Chosen chosen);

    // The edit box of a projection field (FirstEyeField to FirstNormalField + 2); nullptr for
    // the normal's of a sphere projection, which has none.
    QLineEdit* Field(int field) const;

public slots:
    void accept() override;

private:
    TControl_Panel& panel_;
    ProjectionChoice kind_;
    Chosen chosen_;
    std::array<QLineEdit*, 6> fields_{}; // the eye's x, y, z, then the normal's
};
