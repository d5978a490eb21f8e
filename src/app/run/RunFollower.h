#pragma once
// The view window as the runs change: its caption says where a paused run stands, its picture's
// words follow the runs, and a pause, resume, step or stop is told to a screen reader wherever
// the keyboard focus is, since the caption alone reaches no one in another window.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class RunControl;

class RunFollower : public QObject {
    Q_OBJECT

public:
    RunFollower(QWidget& view, RunControl& runs);

private:
    void Follow();
    void Announce(const QString& words);
    // Gives the control that carried an announcement its own description back.
    void TakeBackAnnouncement();

    QWidget& view_;
    RunControl& runs_;
    QPointer<QWidget> announcedOn_; // the control whose description carries the last announcement
    QString ownDescription_;        // that control's description before
};
