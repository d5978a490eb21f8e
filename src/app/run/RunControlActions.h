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

    RunControl& control_;
    QAction* place_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* step_ = nullptr;
    QAction* stop_ = nullptr;
};
