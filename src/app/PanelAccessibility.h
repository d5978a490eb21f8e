#pragma once
// The panel as a screen reader reads it: each edit box named as the user reads its place on
// the panel, with the words the failure report uses, and each row's label tied to its first box.

class TControl_Panel;

void NamePanelControls(TControl_Panel& panel);
