#pragma once
// The control panel as both faces fill it in: the 34 number fields in reading order, each with
// its box in the panel's form and the name a report gives it; the rows with their labels; the
// groups under their headings; the hint on typing numbers; the speed bar; the label sizes; and
// the place of the projection's line. The form (ControlPanel.ui) places the controls, this
// table says what they are: the desktop looks its boxes up by these names, and the page's build
// gets the table as JSON.

#include "Scene.h"

#include <array>
#include <string>
#include <string_view>

// A row of the panel: its label and the boxes right of it, left to right.
struct PanelRow {
    std::string_view LabelWidget; // the label's name in the form
    std::string_view Label;       // what it shows, "A ="
    int FirstField;               // in reading order
    int FieldCount;
};

// Rows under a heading, which a screen reader reads as one group.
struct PanelGroup {
    std::string_view HeadingWidget;
    std::string_view Heading; // "Box", "Projection", "Scale"
    int FirstRow;
    int RowCount;
};

struct PanelRect {
    int Left;
    int Top;
    int Width;
    int Height;
};

// Each field's box in the form, in reading order, which is also the order of the tab key and of
// a scene: the corners A to D' with x, y and z, then i', j', k' with x and y, then the window.
inline constexpr std::array<std::string_view, SceneFieldCount> PanelFieldWidgets{
    "EditA1",  "EditA2",  "EditA3",  "EditB1",  "EditB2",  "EditB3",  "EditC1",  "EditC2",  "EditC3",
    "EditD1",  "EditD2",  "EditD3",  "EditAc1", "EditAc2", "EditAc3", "EditBc1", "EditBc2", "EditBc3",
    "EditCc1", "EditCc2", "EditCc3", "EditDc1", "EditDc2", "EditDc3", "EditI1",  "EditI2",  "EditJ1",
    "EditJ2",  "EditK1",  "EditK2",  "EditX1",  "EditX2",  "EditY1",  "EditY2"};

// The labels read as the form lays them out; i' and j' take a second blank to line up with k'.
inline constexpr std::array<PanelRow, 13> PanelRows{{
    {"StaticText1", "A =", 0, 3},
    {"StaticText3", "B =", 3, 3},
    {"StaticText5", "C =", 6, 3},
    {"StaticText6", "D =", 9, 3},
    {"StaticText2", "A' =", 12, 3},
    {"StaticText7", "B' =", 15, 3},
    {"StaticText8", "C' =", 18, 3},
    {"StaticText9", "D' =", 21, 3},
    {"StaticText11", "i'  =", FirstProjectionField, 2},
    {"StaticText12", "j'  =", FirstProjectionField + 2, 2},
    {"StaticText13", "k' =", FirstProjectionField + 4, 2},
    {"StaticText15", "x =", FirstWindowField, 2},
    {"StaticText16", "y =", FirstWindowField + 2, 2},
}};

inline constexpr std::array<PanelGroup, 3> PanelGroups{{
    {"StaticText4", "Box", 0, 8},
    {"StaticText10", "Projection", 8, 3},
    {"StaticText14", "Scale", 11, 2},
}};

// The field's name as a report and a screen reader say it: «A, x», «Scale y, to».
std::string PanelFieldName(int field);
// The field's text when the program starts.
std::string PanelInitialText(int field);
// The index in PanelRows of the row that holds field.
int PanelRowOf(int field);

// How to type a number, which holds for every field; the small label at the top right tells it
// when pointed at.
inline constexpr std::string_view NumberHintWidget = "StaticText19";
inline constexpr std::string_view NumberHint = "Type numbers with a decimal point, as in -0.4 or 1e-3";

// The version label at the top right tells the whole version when pointed at.
inline constexpr std::string_view VersionWidget = "StaticText18";
// "Vexlar version 1.0"
std::string VersionTip(std::string_view version);

// The speed bar, its name for a screen reader, the labels around it ("Speed", and "max" and
// "min" at its ends, which say which way is fast), its range and where it starts.
struct SpeedBarTable {
    std::string_view Widget;
    std::string_view Name;
    std::array<std::string_view, 3> LabelWidgets;
    int Minimum;
    int Maximum;
    int Initial;
};
inline constexpr SpeedBarTable PanelSpeedBar{
    "TrackBar1", "Speed", {"StaticText23", "StaticText24", "StaticText25"}, MinSpeed, MaxSpeed, MinSpeed};

// The labels' fonts, by pixel height: the two at the top right are small. A face whose letters
// are wider than the form's font moves them closer together, down to NarrowestLetterSpacing
// percent of their width, until the label fits; closer still, they would touch.
inline constexpr int LabelPixelSize = 15;
inline constexpr int SmallLabelPixelSize = 9;
inline constexpr std::array<std::string_view, 2> SmallLabelWidgets{VersionWidget, NumberHintWidget};
inline constexpr int NarrowestLetterSpacing = 85;
int LabelPixelSizeOf(std::string_view labelWidget);

// The line that names a central or sphere projection: the panel's empty strip between the corners
// and the headings below them, clear of both. The strip under the speed bar is not the panel's to
// give: a window manager's frame inside the panel's fixed outer size leaves the client area 259
// pixels high under openbox, and 251 under Wayland's decorations drawn by the client.
inline constexpr PanelRect ProjectionLineRect{7, 127, 353, 13};
// Its letters' pixel height: small, as the labels at the top right are.
inline constexpr int ProjectionLinePixelSize = 9;
