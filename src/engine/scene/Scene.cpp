// The scene's field names, its initial texts and the storing of its numbers.

#include "Scene.h"

#include "NumberText.h"
#include "NumberTextReport.h"
#include "Translation.h"
#include "ViewEngine.h"

#include <algorithm>
#include <cassert>
#include <string_view>

// Names a scene's fields, builds the scenes offered at the start and turns texts into numbers and
// numbers into engine settings. Everything rests on one field numbering: Initial fills Texts in
// that order, ReadSceneNumbers reads each text into the Values slot of the same index, and Box and
// StoreSetting take the values out again by offset. The projection travels beside them with its
// own texts, which EyePoint and NormalPoint turn into points. A change to the numbering must reach
// all of these.
std::string SceneFieldName(int field) {
    assert(field >= 0 && field < AllSceneFieldCount);
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    if (field >= FirstNormalField)
        return std::string("normal, ") + axes[field - FirstNormalField];
    if (field >= FirstEyeField)
        return std::string("eye, ") + axes[field - FirstEyeField];
    // Field 14 gives key 14 / 3 = 4, A', and axis 14 % 3 = 2: "A', z".
    if (field < FirstProjectionField)
        return std::string(SceneKeys[field / 3].Key) + ", " + axes[field % 3];
    // Two fields a key here: field 27 has offset 3, so key 8 + 1 = 9, j', and axis 1, y.
    if (field < FirstWindowField) {
        const int offset = field - FirstProjectionField;
        return std::string(SceneKeys[8 + offset / 2].Key) + ", " + axes[offset % 2];
    }
    static constexpr std::array<const char*, 4> window{"Scale x, from", "Scale x, to", "Scale y, from",
                                                       "Scale y, to"};
    return window[field - FirstWindowField];
}

const char* ProjectionWord(ProjectionChoice kind) {
    switch (kind) {
    case ProjectionChoice::Central:
        return "central";
    case ProjectionChoice::Sphere:
        return "sphere";
    case ProjectionChoice::Parallel:
        break;
    }
    return "parallel";
}

std::optional<ProjectionChoice> ProjectionOfWord(std::string_view word) {
    // Compares with ProjectionWord's own words, so the two directions cannot disagree; the match
    // is exact, capitals included. A new kind must join this list too, or its word is not
    // recognised.
    for (const ProjectionChoice kind :
         {ProjectionChoice::Parallel, ProjectionChoice::Central, ProjectionChoice::Sphere})
        if (word == ProjectionWord(kind))
            return kind;
    return std::nullopt;
}

SceneProjection SceneProjection::Example(ProjectionChoice kind) {
    SceneProjection projection;
    projection.Kind = kind;
    // The central eye looks along -x at the initial box's middle, onto the plane x = 0. The
    // sphere's eye lies beyond the x axis's end and beside it, outside the space the box sweeps
    // in any phase of the run, so no sample of a box edge or an axis meets it.
    if (kind == ProjectionChoice::Central) {
        projection.Eye = {"25", "2.5", "2.5"};
        projection.Normal = {"1", "0", "0"};
    } else if (kind == ProjectionChoice::Sphere) {
        projection.Eye = {"25", "2.5", "2.5"};
    }
    return projection;
}

Scene Scene::Initial() {
    // The corners A to D', then i', j', k', then the window's x and y edges.
    static constexpr std::string_view texts = "0 0 0  5 0 0  5 5 0  0 5 0  0 0 5  5 0 5  5 5 5  0 5 5  "
                                              "-0.4 -0.4  1 0  0 1  -20 20  -20 20";
    Scene scene;
    std::size_t position = 0;
    // Takes one token per field, however many blanks lie between. The literal must hold as many
    // tokens as Texts: with one too few, position becomes npos and substr throws
    // std::out_of_range.
    for (std::string& text : scene.Texts) {
        position = texts.find_first_not_of(' ', position);
        const std::size_t end = std::min(texts.find(' ', position), texts.size());
        text = texts.substr(position, end - position);
        position = end;
    }
    return scene;
}

TBox SceneNumbers::Box() const {
    TBox box;
    // Three values a corner, in key order: corner 6, C', takes Values[18] to Values[20].
    for (int corner = 0; corner < 8; ++corner)
        box[corner] = {Values[3 * corner], Values[3 * corner + 1], Values[3 * corner + 2], 1.0};
    return box;
}

void SceneNumbers::StoreSetting(ViewEngine& view) const {
    view.ProjectionKind = Projection;
    view.Eye = Eye;
    view.PlaneNormal = PlaneNormal;
    // Pairs from field 24 on: KPrime gets Values[28] and Values[29].
    const double* projection = &Values[FirstProjectionField];
    view.IPrime = {projection[0], projection[1]};
    view.JPrime = {projection[2], projection[3]};
    view.KPrime = {projection[4], projection[5]};
    const double* window = &Values[FirstWindowField];
    view.XMin = window[0];
    view.XMax = window[1];
    view.YMin = window[2];
    view.YMax = window[3];
}

namespace {

// "(25, 2.5, 2.5)", each text without the blanks around it.
std::string Vector(const std::array<std::string, 3>& texts) {
    std::string vector = "(";
    for (const std::string& text : texts) {
        const std::size_t first = text.find_first_not_of(" \t");
        const std::size_t last = text.find_last_not_of(" \t");
        // A text of blanks alone adds no characters; without the npos test substr would throw on
        // it.
        vector += (vector.size() > 1 ? ", " : "") +
                  (first == std::string::npos ? std::string() : text.substr(first, last - first + 1));
    }
    return vector + ")";
}

TPoint3D PointOf(const std::array<std::string, 3>& texts) {
    TPoint3D point;
    for (int axis = 0; axis < 3; ++axis) {
        const NumberReading reading = ReadNumber(texts[static_cast<std::size_t>(axis)]);
        // A text that is no number counts as 0 without a report, so the texts have to be checked
        // before they come here.
        point[axis] = reading.IsNumber ? reading.Value : 0.0;
    }
    return point;
}

} // namespace

std::string SceneProjection::Description() const {
    switch (Kind) {
    case ProjectionChoice::Central:
        return Filled(Tr("Central projection from {eye} onto the plane with normal {normal}"),
                      {{"eye", Vector(Eye)}, {"normal", Vector(Normal)}});
    case ProjectionChoice::Sphere:
        return Filled(Tr("Sphere projection from {eye}"), {{"eye", Vector(Eye)}});
    case ProjectionChoice::Parallel:
        break;
    }
    return {};
}

TPoint3D SceneProjection::EyePoint() const {
    // The kind decides, not the texts: an eye left over from another kind still gives zero.
    return UsesEye(Kind) ? PointOf(Eye) : TPoint3D{};
}

TPoint3D SceneProjection::NormalPoint() const {
    return UsesNormal(Kind) ? PointOf(Normal) : TPoint3D{};
}

std::optional<SceneFieldFailure> ReadSceneNumbers(const Scene& scene, SceneNumbers& numbers) {
    const auto read = [&](int field) -> std::optional<SceneFieldFailure> {
        const FieldNumber number =
            ReadFieldNumber(scene.Texts[static_cast<std::size_t>(field)], SceneFieldName(field));
        if (!number.IsNumber)
            return SceneFieldFailure{field, number.Report};
        numbers.Values[static_cast<std::size_t>(field)] = number.Value;
        return std::nullopt;
    };
    // With fields 5 and 30 both wrong, field 30 is the one reported.
    for (int field = FirstProjectionField; field < SceneFieldCount; ++field)
        if (auto failure = read(field))
            return failure;
    for (int field = 0; field < FirstProjectionField; ++field)
        if (auto failure = read(field))
            return failure;
    // Reached only when every text was a number. After a failure the values read so far stay in
    // numbers while its speed and projection are untouched, so a caller should use numbers only
    // after nullopt.
    numbers.Speed = scene.Speed;
    numbers.Projection = scene.Projection.Kind;
    numbers.Eye = scene.Projection.EyePoint();
    numbers.PlaneNormal = scene.Projection.NormalPoint();
    return std::nullopt;
}
