#pragma once
// What the user can do with the view window's picture: copy it, save it, export the panel's
// run as an animated GIF or its last picture, copy a link to the scene and start a run. The actions sit in
// the window's context menu and answer their shortcuts; they take a path, so the file dialogs are only a thin
// shell around them.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class RunControlActions;
class TDraw3D;
class ViewFullScreen;
class WorksheetPrinting;

class ViewActions : public QObject {
    Q_OBJECT

public:
    // The actions belong to the view window and live as long as it does.
    explicit ViewActions(TDraw3D& view);

    // Puts the picture the window shows now on the clipboard, 500 x 500, pixel for pixel.
    void CopyPicture();
    // Writes the picture the window shows now, whole or not at all, as the PNG, BMP or PPM file
    // the path's ending names; another ending is refused.
    void SavePicture(const QString& path);
    // Writes the run of the panel's present scene and speed, byte for byte what the command
    // line's export writes to the path: the animated GIF for .gif, its last picture for .png;
    // another ending is refused. It runs on an engine of its own: a run on the screen keeps its
    // picture. A field that holds no number is reported as "Start" reports it.
    void ExportAnimation(const QString& path);

    // How long an export goes before it shows its progress, in milliseconds.
    void SetProgressDelay(int milliseconds) { progressDelay_ = milliseconds; }

    // Shows the control panel, closed or not, over the other windows with the keyboard.
    void ShowControlPanel();

    // The window's context menu, as a right click or the Menu key opens it at this place.
    QMenu* ShowMenu(const QPoint& globalPlace);

private:
    TDraw3D& view_;
    QAction* copy_ = nullptr;
    QAction* save_ = nullptr;
    QAction* export_ = nullptr;
    QAction* copyLink_ = nullptr;
    QAction* start_ = nullptr;
    RunControlActions* runControls_ = nullptr;
    QAction* showPanel_ = nullptr;
    ViewFullScreen* fullScreen_ = nullptr;
    WorksheetPrinting* worksheet_ = nullptr;
    int progressDelay_ = 250; // an export takes about a tenth of a second; no flash for it
    bool exporting_ = false;
};
