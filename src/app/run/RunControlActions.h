#pragma once
// The run controls of one window: Pause or Resume, Step one frame and Stop, with that window's
// keys, and the line that says where the run is. They show in the window's context menu while
// a run is on.

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;
class RunControl;

class RunControlActions : public QObject {
    Q_OBJECT

public:
    struct Keys {
        QList<QKeySequence> Pause;
        QList<QKeySequence> Step;
        QList<QKeySequence> Stop;
        // Moving a paused run to another picture.
        QList<QKeySequence> StepBack;
        QList<QKeySequence> First;
        QList<QKeySequence> Last;
        QList<QKeySequence> GoTo;
    };
    // The actions belong to the window and answer its keys wherever its focus is.
    RunControlActions(QWidget& window, RunControl& control, const Keys& keys);

    // Puts the controls at the end of the menu while a run is on, the place line first and
    // disabled; without a run the menu stays as it was.
    void AddTo(QMenu& menu) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    // The actions that put a paused run at another picture, and the line that says why not.
    void MakeGoToActions(QWidget& window, const Keys& keys);
    // Asks for the picture in a dialog of the window's, which leaves the run's wait free.
    void AskForPicture(QWidget& window);

    RunControl& control_;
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
