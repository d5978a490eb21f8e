// The scene's field names, its initial texts and the storing of its numbers.

#include "Scene.h"

#include "ViewEngine.h"

#include <algorithm>
#include <cassert>
#include <string_view>

// Ties the flat field numbers 0 to 33 to names, start-up texts, box corners and engine settings.
// Naming, the text list, Box and StoreSetting rely on one order, three fields a corner, then two a
// projected axis and two a window direction, so a reordering must reach them together. Box takes
// the first 24 values and StoreSetting the last ten.
std::string SceneFieldName(int field) {
    assert(field >= 0 && field < SceneFieldCount);
    static constexpr std::array<const char*, 3> axes{"x", "y", "z"};
    if (field < FirstProjectionField)
        return std::string(SceneKeys[field / 3].Key) + ", " + axes[field % 3];
    if (field < FirstWindowField) {
        // Field 28 has offset 4: key 8 + 4 / 2 = 10 and axis 4 % 2 = 0 give «k', x».
        const int offset = field - FirstProjectionField;
        return std::string(SceneKeys[8 + offset / 2].Key) + ", " + axes[offset % 2];
    }
    static constexpr std::array<const char*, 4> window{"Scale x, from", "Scale x, to", "Scale y, from",
                                                       "Scale y, to"};
    return window[field - FirstWindowField];
}

Scene Scene::Initial() {
    // The corners A to D', then i', j', k', then the window's x and y edges.
    static constexpr std::string_view texts = "0 0 0  5 0 0  5 5 0  0 5 0  0 0 5  5 0 5  5 5 5  0 5 5  "
                                              "-0.4 -0.4  1 0  0 1  -20 20  -20 20";
    Scene scene;
    std::size_t position = 0;
    // The list must hold 34 texts; with fewer, substr would throw for the first field left over.
    for (std::string& text : scene.Texts) {
        position = texts.find_first_not_of(' ', position);
        // No space follows the last text, so find gives npos and min turns that into the list's
        // end.
        const std::size_t end = std::min(texts.find(' ', position), texts.size());
        text = texts.substr(position, end - position);
        position = end;
    }
    return scene;
}

TBox SceneNumbers::Box() const {
    TBox box;
    for (int corner = 0; corner < 8; ++corner)
        box[corner] = {Values[3 * corner], Values[3 * corner + 1], Values[3 * corner + 2], 1.0};
    return box;
}

void SceneNumbers::StoreSetting(ViewEngine& view) const {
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
