#pragma once
// The run controls as the desktop's windows reach them: a QObject over the program's
// RunControls that tells the windows when anything changed. The run's wait asks it whether a
// frame may go; the windows ask it where the run is and what to show.

#include "RunControls.h"
#include "RunPlace.h"

#include <QObject>
#include <QString>

class AnimationRun;
struct RunStage;

class RunControl : public QObject {
    Q_OBJECT

public:
    explicit RunControl(QObject* parent = nullptr);

    // A run under way, from its set-up to its end, on top of the runs it interrupted. The pause
    // belongs to the run: a run started while another is paused runs. A run that leaves without
    // saying how it ended was unwound by a stop or the program's end.
    class Entry {
    public:
        Entry(RunControl& control, AnimationRun& run);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        void Ended();
        void Faulted(const RunStage& stage);

    private:
        RunControl& control_;
        bool over_ = false;
    };

    const RunControls& Controls() const { return controls_; }
    bool IsRunning() const { return controls_.IsRunning(); }
    // Whether the innermost run is paused.
    bool IsPaused() const { return controls_.IsPaused(); }
    // A stop unwinds every run; until the last has ended, nothing starts.
    bool Stopping() const { return controls_.Stopping(); }
    bool MayStart() const { return controls_.MayStart(); }

    // The picture on the screen while the innermost run waits, in the export's numbering.
    RunPlace Place() const { return controls_.Place(); }
    // "Paused at picture 120 of 334 (turning about x, step 86 of 100)", or "Running at …";
    // empty without a run.
    QString PlaceLine() const { return QString::fromStdString(controls_.PlaceLine()); }
    // The view window's caption as the runs stand.
    QString Caption() const;
    // What the picture shows, in words.
    QString Description() const { return QString::fromStdString(controls_.Description()); }
    // What to tell a screen reader wherever its focus is, once; empty when nothing new.
    QString TakeAnnouncement() { return QString::fromStdString(controls_.TakeAnnouncement()); }

    // With no run under way, the view shows the kept picture of the panel's scene, drawn
    // without a run.
    void KeptPictureShown();

    // For the run's wait. Waiting says a wait has begun, with the picture of a new frame shown.
    void Waiting();
    // Whether the innermost run's wait may end now: at a tick, or for a step when paused.
    bool FrameMayGo(bool ticked) { return controls_.FrameMayGo(ticked); }
    // A step asked for and not yet taken: the wait must not block before it goes.
    bool StepPending() const { return controls_.StepPending(); }

public slots:
    void Pause();
    void Resume();
    void TogglePause();
    // Lets exactly one frame of the paused innermost run through; it stays paused.
    void Step();
    // Ends every run at its wait, innermost first, without drawing anything more.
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
    // A run began or ended, was paused, resumed or stopped, or showed a new picture.
    void Changed();
    // A resumed run waits for the next tick: the ticks that came during the pause are spent.
    void TicksSpent();
    // The paused run stands at another picture: the raster was drawn anew as a whole.
    void PictureMoved();

private:
    // Emits Changed for a change the controls made, and TicksSpent when a resume spends them.
    void After(bool changed, bool spendsTicks = false);
    // Tells the windows of a move to another picture, and what to announce when it failed.
    void AfterMove(bool moved);

    RunControls controls_;
    bool closing_ = false;
};
