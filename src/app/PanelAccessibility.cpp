// Accessible names and label buddies for the panel's controls.

#include "PanelAccessibility.h"

#include "ControlPanel.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

void NamePanelControls(TControl_Panel& panel) {
    // The boxes carry no text of their own that says what they hold; the report's names do.
    const auto fields = panel.SceneFields();
    for (int field = 0; field < SceneFieldCount; ++field)
        fields[static_cast<std::size_t>(field)]->setAccessibleName(
            QString::fromStdString(SceneFieldName(field)));
    panel.TrackBar1->setAccessibleName(QStringLiteral("Speed"));

    // A row's label ("A =", "i'  =") belongs to the boxes right of it; the group headings
    // ("Box", "Projection", "Scale") and the bar's ends belong to no single control.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {panel.StaticText1, panel.EditA1},  {panel.StaticText3, panel.EditB1},
        {panel.StaticText5, panel.EditC1},  {panel.StaticText6, panel.EditD1},
        {panel.StaticText2, panel.EditAc1}, {panel.StaticText7, panel.EditBc1},
        {panel.StaticText8, panel.EditCc1}, {panel.StaticText9, panel.EditDc1},
        {panel.StaticText11, panel.EditI1}, {panel.StaticText12, panel.EditJ1},
        {panel.StaticText13, panel.EditK1}, {panel.StaticText15, panel.EditX1},
        {panel.StaticText16, panel.EditY1}, {panel.StaticText23, panel.TrackBar1},
    };
    for (const auto& [label, control] : rows)
        label->setBuddy(control);
}
