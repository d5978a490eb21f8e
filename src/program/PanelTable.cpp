// The panel's table: what the constant arrays do not hold themselves.

#include "PanelTable.h"

#include <algorithm>
#include <cassert>

// Answers questions about the panel's constant arrays: a field's name and first text, the row that
// holds it, and a label's letter size. Field numbers are those of a scene, and the asserts state
// their range, 0 up to SceneFieldCount.
std::string PanelFieldName(int field) {
    assert(field >= 0 && field < SceneFieldCount);
    return SceneFieldName(field);
}

std::string PanelInitialText(int field) {
    assert(field >= 0 && field < SceneFieldCount);
    static const Scene initial = Scene::Initial();
    return initial.Texts[static_cast<std::size_t>(field)];
}

int PanelRowOf(int field) {
    assert(field >= 0 && field < SceneFieldCount);
    const auto row = std::find_if(PanelRows.begin(), PanelRows.end(), [field](const PanelRow& candidate) {
        // The end is exclusive: field 7 fits the row that starts at 6 with 3 fields, since 6 <= 7
        // < 9, which gives index 2.
        return field >= candidate.FirstField && field < candidate.FirstField + candidate.FieldCount;
    });
    assert(row != PanelRows.end());
    return static_cast<int>(row - PanelRows.begin());
}

std::string VersionTip(std::string_view version) {
    return "Vexlar version " + std::string(version);
}

int LabelPixelSizeOf(std::string_view labelWidget) {
    const bool small =
        std::find(SmallLabelWidgets.begin(), SmallLabelWidgets.end(), labelWidget) != SmallLabelWidgets.end();
    return small ? SmallLabelPixelSize : LabelPixelSize;
}
