#pragma once
// "Copy link to this scene" on the desktop: the page's address, asked once and remembered, with
// the panel's scene in it as the page keeps its own (#scene=…), put on the clipboard, so that a
// teacher can hand a scene to students who use the page.

#include <QString>

class QInputDialog;
class QWidget;

// The key the page's address is kept under in the settings.
QString PageAddressSettingKey();

// The page's address as typed, with blanks around it and any fragment gone; empty, with the
// problem said, when it is no http or https address of a host.
QString PageAddress(const QString& typed, QString& problem);

// Copies the link to the panel's scene. The first time it asks for the page's address in a
// dialog of the window's, which it returns; a field that holds no number is reported as "Start"
// reports it, and nothing is copied.
QInputDialog* CopySceneLink(QWidget& over);
