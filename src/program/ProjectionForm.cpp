// The projection dialog's words and the reading of its fields.

#include "ProjectionForm.h"

#include "NumberTextReport.h"
#include "RunFaultCause.h"
#include "Translation.h"

#include <cassert>

// Supplies the title, explanation and rows of one kind's dialog, the kind being fixed at
// construction, and turns the typed texts into a projection or a refusal. UsesNormal(kind_)
// decides both which rows are shown and which fields Read checks, so the two stay in step. The
// outcome carries the texts as typed; the parsed numbers serve only the check at the end of Read.
ProjectionForm::ProjectionForm(ProjectionChoice kind) : kind_(kind) {
    assert(UsesEye(kind));
}

std::string ProjectionForm::Title() const {
    return UsesNormal(kind_) ? Tr("Central projection") : Tr("Sphere projection");
}

std::string ProjectionForm::About() const {
    return UsesNormal(kind_)
               ? Tr("Each point is projected from the eye onto the plane through the origin with this "
                    "normal, then drawn with i', j' and k'.")
               : Tr("Each edge is projected from the eye onto the sphere about it that touches the "
                    "unit sphere, then drawn with i', j' and k'.");
}

std::vector<ProjectionForm::Row> ProjectionForm::Rows() const {
    std::vector<Row> rows{{TrIn("projection dialog", "&Eye ="), FirstEyeField}};
    if (UsesNormal(kind_))
        rows.push_back({TrIn("projection dialog", "&Normal ="), FirstNormalField});
    return rows;
}

ProjectionForm::Texts ProjectionForm::TextsOf(const SceneProjection& projection) {
    return {projection.Eye[0],    projection.Eye[1],    projection.Eye[2],
            projection.Normal[0], projection.Normal[1], projection.Normal[2]};
}

ProjectionForm::Outcome ProjectionForm::Read(const Texts& texts) const {
    Outcome outcome;
    outcome.Projection.Kind = kind_;
    TPoint3D eye;
    TPoint3D normal;
    // Without a normal the loop ends after the eye's three fields, so whatever the normal's texts
    // hold is never read and cannot refuse the input.
    const int end = UsesNormal(kind_) ? FirstNormalField + 3 : FirstEyeField + 3;
    // In the order of the boxes, so the first that holds no number is the one reported.
    for (int field = FirstEyeField; field < end; ++field) {
        const std::string& text = texts[IndexOf(field)];
        const FieldNumber number = ReadFieldNumber(text, SceneFieldName(field));
        if (!number.IsNumber) {
            outcome.Report = number.Report;
            outcome.Field = field;
            return outcome;
        }
        // Offsets 0 to 2 are the eye's and 3 to 5 the normal's: offset 4 gives axis 1, the
        // normal's y.
        const int axis = (field - FirstEyeField) % 3;
        if (field < FirstNormalField) {
            eye[axis] = number.Value;
            outcome.Projection.Eye[static_cast<std::size_t>(axis)] = text;
        } else {
            normal[axis] = number.Value;
            outcome.Projection.Normal[static_cast<std::size_t>(axis)] = text;
        }
    }
    if (UsesNormal(kind_)) {
        // Reached only once all six texts have parsed, since the check needs the eye and the
        // normal together.
        if (const auto refusal = RunFaultCause::OfCentralProjection(eye, normal)) {
            outcome.Report = refusal->Message;
            outcome.Field = refusal->Field;
            return outcome;
        }
    }
    outcome.Taken = true;
    return outcome;
}
