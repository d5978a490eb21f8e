#pragma once
// The run controls as the desktop's windows reach them: a QObject over the program object's
// runs that tells the windows when anything changed. Every step the program object takes, at a
// tick or at the user's command, goes out through it to the windows.

#include "ProgramModel.h"
#include "RunControls.h"
#include "RunPlace.h"

#include <QObject>
#include <QString>

class RunControl : public QObject {
    Q_OBJECT

public:
    RunControl(ProgramModel& program, QObject* parent = nullptr);

    const RunControls& Controls() const { return program_.Controls(); }
    bool IsRunning() const { return Controls().IsRunning(); }
    // Whether the innermost run is paused.
    bool IsPaused() const { return Controls().IsPaused(); }
    // A stop unwinds every run; until the last has ended, nothing starts.
    bool Stopping() const { return Controls().Stopping(); }
    bool MayStart() const { return Controls().MayStart(); }
    // A step asked for and not yet taken; the program object takes each at once.
    bool StepPending() const { return Controls().StepPending(); }

    // The picture on the screen while the innermost run waits, in the export's numbering.
    RunPlace Place() const { return Controls().Place(); }
    // "Paused at picture 120 of 334 (turning about x, step 86 of 100)", or "Running at …";
    // empty without a run.
    QString PlaceLine() const { return QString::fromStdString(Controls().PlaceLine()); }
    // The view window's caption as the runs stand.
    QString Caption() const;
    // What the picture shows, in words.
    QString Description() const { return QString::fromStdString(Controls().Description()); }
    // What to tell a screen reader wherever its focus is, once; empty when nothing new.
    QString TakeAnnouncement();

    // Hands a step of the program object to the windows: what it drew, what it reports and
    // where the runs stand now.
    void Deliver(const ProgramModel::Step& step);

    // With no run under way, the view shows the kept picture of the scene, drawn without a run.
    // Says whether the picture changed.
    bool FollowScene(const Scene& typed);

public slots:
    void Pause();
    void Resume();
    void TogglePause();
    // Lets exactly one frame of the paused innermost run through; it stays paused.
    void Step();
    // Ends every run at once, without drawing anything more.
    void Stop();
    // Every paused run goes on, as when the program is to end once the runs are over.
    void ResumeAll();
    // The view was closed while a run plays: the program ends with the runs, and until then the
    // caption says so and how to end it at once.
    void CloseWhenRunsEnd();
    // Put the paused run, when it is the only one, at another picture; it stays paused.
    void StepBack();
    void GoToFirst();
    void GoToLast();
    void GoTo(int picture);

signals:
    // A step of the program object, for the window that repaints the picture and shows reports.
    void Delivered(const ProgramModel::Step& step);
    // A run began or ended, was paused, resumed or stopped, or showed a new picture.
    void Changed();
    // The paused run stands at another picture: the raster was drawn anew as a whole.
    void PictureMoved();

private:
    // Tells the windows of a move to another picture.
    void AfterMove(const ProgramModel::Step& step);

    ProgramModel& program_;
    QString announcement_;
    bool closing_ = false;
};
