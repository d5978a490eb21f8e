#pragma once
// Both windows as a screen reader reads them: each edit box named as the user reads its place
// on the panel, with the words the failure report uses, and tied to its row's label; the speed
// bar's value in milliseconds; the view's picture described as the run goes; the windows as
// frames and the failure report as a modal alert.

class TControl_Panel;
class TDraw3D;

// Makes the program's own accessible interfaces: the picture, the speed bar, the windows and
// the failure report. Needed before the windows are made, so none is read in Qt's own words.
void InstallAccessibleInterfaces();

void NamePanelControls(TControl_Panel& panel);

// Gives the view's picture its narrator and lets it take the focus, so the window's context
// menu has a place a reader can announce.
void DescribeViewPicture(TDraw3D& view);
