#pragma once
// The runs under way, innermost last, and what the user does to them: pause, step, resume and
// stop. The run's wait asks it whether a frame may go; the windows ask it where the run is.

#include "RunPlace.h"

#include <QObject>
#include <QString>

#include <vector>

class AnimationRun;

class RunControl : public QObject {
    Q_OBJECT

public:
    explicit RunControl(QObject* parent = nullptr);

    // A run under way, from its set-up to its end, on top of the runs it interrupted. The pause
    // belongs to the run: a run started while another is paused runs.
    class Entry {
    public:
        Entry(RunControl& control, const AnimationRun& run);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        RunControl& control_;
    };

    bool IsRunning() const { return !runs_.empty(); }
    // Whether the innermost run is paused.
    bool IsPaused() const;
    // A stop unwinds every run; until the last has ended, nothing starts.
    bool Stopping() const { return stopping_; }

    // The picture on the screen while the innermost run waits, in the export's numbering.
    RunPlace Place() const;
    // "Paused at picture 120 of 334 (turning about x, step 86 of 100)", or "Running at …";
    // empty without a run.
    QString PlaceLine() const;

    // For the run's wait. Waiting says a wait has begun, with the picture of a new frame shown.
    void Waiting();
    // Whether the innermost run's wait may end now: at a tick, or for a step when paused.
    bool FrameMayGo();
    // A step asked for and not yet taken: the wait must not block before it goes.
    bool StepPending() const;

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

signals:
    // A run began or ended, was paused, resumed or stopped, or showed a new picture.
    void Changed();

private:
    struct Record {
        const AnimationRun* Run = nullptr;
        bool Paused = false;
        int Steps = 0; // steps asked for while paused, not yet taken
    };
    // Tells the windows: the view window's caption says "Vexlar – paused at …" while the
    // innermost run is paused, and is its own again once it is not.
    void Announce();

    std::vector<Record> runs_;
    bool stopping_ = false;
    bool showsPause_ = false; // the caption says where a paused run is
    QString plainCaption_;    // the view window's caption outside a pause
};
