#pragma once
// What the user can do with the control panel as a whole: open a scene file into it (also by
// dropping the file onto it), save its scene, and start a run with Enter from any edit box. The
// actions sit in the panel's context menus and answer their shortcuts; they take a path, so the
// file dialogs are only a thin shell around them.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;
class RunControlActions;
class TControl_Panel;

// The extension and file type of scene files, for the dialogs.
inline constexpr const char* SceneFileSuffix = "vexlar";

class PanelActions : public QObject {
    Q_OBJECT

public:
    // The actions belong to the panel and live as long as it does.
    explicit PanelActions(TControl_Panel& panel);

    // Loads the scene file into the panel as the command line's scene does: texts as written,
    // the speed on the bar. A file that is no scene is reported with its line, and nothing of it
    // is applied. A run under way goes on with what it read at its start.
    void OpenScene(const QString& path);
    // The same, with a report standing over the given window, where the user asked for it.
    void OpenScene(const QString& path, QWidget& reportOwner);
    // Writes the panel's texts as typed and its speed as a scene file, whole or not at all. A
    // field that holds no number is reported as "Start" reports it, and nothing is written.
    void SaveScene(const QString& path);

    // Takes scene files dropped onto another of the program's windows as well: they open into
    // the panel as a file dropped onto the panel does.
    void TakeDropsOn(QWidget& window);

    // The context menu of the panel, or of one of its edit boxes with the box's own editing
    // entries first, as a right click or the Menu key opens it at this place.
    QMenu* ShowMenu(QWidget& over, const QPoint& globalPlace);

protected:
    // Takes a file dropped onto the panel, any of its edit boxes or a window given to TakeDropsOn.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TControl_Panel& panel_;
    QAction* open_ = nullptr;
    QAction* saveAs_ = nullptr;
    RunControlActions* runControls_ = nullptr;
};
