// The panel's fields in scene order come from the panel itself, so the two never disagree.

#include "PanelScene.h"

#include "ControlPanel.h"
#include "FieldText.h"
#include "PanelProjection.h"

#include <QLineEdit>
#include <QSlider>

void ApplyScene(TControl_Panel& panel, const Scene& scene) {
    const auto fields = panel.SceneFields();
    for (int field = 0; field < SceneFieldCount; ++field)
        ShowFieldText(*fields[field], QString::fromStdString(scene.Texts[field]));
    panel.TrackBar1->setValue(scene.Speed);
    // This comes after the texts and the speed bar are set, because whoever follows the opened
    // scene reads those back from the panel.
    ProjectionOf(panel).SceneOpened(scene.Projection);
}

Scene TypedScene(TControl_Panel& panel) {
    return panel.TypedScene();
}

SceneNumbers ReadPanelScene(TControl_Panel& panel) {
    SceneNumbers numbers;
    // A failure carries a scene field index, which picks the edit box from SceneFields, so both
    // must keep the same order. The throw leaves before the return, so a caller never gets
    // half-read numbers.
    if (const auto failure = ReadSceneNumbers(TypedScene(panel), numbers))
        throw FieldFailure(panel.SceneFields()[static_cast<std::size_t>(failure->Field)], failure->Report);
    return numbers;
}
