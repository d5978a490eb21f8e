#pragma once
// The run controls of one window: Pause or Resume, Step one frame and Stop, with that window's
// keys, and the line that says where the run is. They show in the window's context menu while
// a run is on; their words, keys and rules are the table of commands'.

#include "CommandTable.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;
class RunControl;

class RunControlActions : public QObject {
    Q_OBJECT

public:
    // The actions belong to the window and answer its keys wherever its focus is; the window's
    // context menu finds them by their identifiers.
    RunControlActions(QWidget& window, RunControl& control, CommandWindow which);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    // The actions that put a paused run at another picture, and the line that says why not.
    void MakeGoToActions(QWidget& window);
    // Asks for the picture in a dialog of the window's, which leaves the run's wait free.
    void AskForPicture(QWidget& window);

    RunControl& control_;
    CommandWindow which_;
    QAction* place_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* step_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* stepBack_ = nullptr;
    QAction* first_ = nullptr;
    QAction* last_ = nullptr;
    QAction* goTo_ = nullptr;
    QAction* goToNote_ = nullptr;
};
