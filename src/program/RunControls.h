#pragma once
// The run controls of both faces: the runs under way, innermost last, and what the user does to
// them (pause, resume, step and stop), with the words the faces show for them: the view's
// caption, the menu's line and items, the picture's description and what a screen reader is
// told. The desktop's nested waits and the page's stack of runs both ask it whether a frame may
// go; neither decides that on its own.

#include "AnimationRun.h"
#include "RunPlace.h"

#include <string>
#include <string_view>
#include <vector>

class RunControls {
public:
    // Past this many runs at once a Start does nothing: a held key would otherwise stack runs
    // without end, and on the desktop each nested wait takes stack.
    static constexpr int MaxNesting = 32;

    // The view window's caption outside a pause.
    static const std::string ViewCaption;
    // Its caption while a closed view waits for the run that plays to end.
    static const std::string ClosingCaption;
    // The picture's words before any run has drawn.
    static const std::string EmptyPicture;

    // What a run menu holds while a run is on: the line that says where it is, then the items.
    struct Menu {
        bool Shown = false; // only while a run is on
        std::string Line;   // "Running at picture 120 of 334 (turning about x, step 86 of 100)"
        std::string Pause;  // "Pause" or "Resume"
        std::string Step;
        std::string Stop;
        bool CanPause = false;
        bool CanStep = false;
        bool CanStop = false;
        // Going to another picture of a paused run.
        std::string StepBack;
        std::string First;
        std::string Last;
        std::string GoTo;
        std::string GoToPrompt; // what the dialog of "Go to picture…" asks
        bool CanGoTo = false;
        // Why the items above are off while the innermost run is paused; empty when they are on.
        std::string GoToNote;
    };

    // The pictures a paused run can be put at: the set-up's to the one it keeps, where it is
    // held paused until a resume or a stop ends it.
    static constexpr int FirstPicture = 1;
    static constexpr int LastPicture = AnimationRun::Pictures;

    // What the user typed into "Go to picture…": the picture, or the sentence that refuses the
    // text. Nothing typed is ever cut or clamped to make a picture of it.
    struct PictureAnswer {
        int Picture = 0;
        std::string Refusal; // empty when the text names a picture
    };
    static PictureAnswer ReadPicture(std::string_view typed);

    // A Start may push another run: below the bound, and not while a stop unwinds the runs.
    bool MayStart() const { return Depth() < MaxNesting && !stopping_; }

    // A run begins on top of the others; from its first picture on it draws over theirs. The
    // run must outlive its record: one of the three calls below ends it.
    void Began(AnimationRun& run);
    // The innermost run did its last step. A run below goes on with the picture it left.
    void Ended();
    // The innermost run stopped at a fault in stage.
    void Faulted(const RunStage& stage);
    // A run stopped at a fault in its set-up, before the controls ever saw it wait.
    void FaultedBeforeWaiting(const RunStage& stage);
    // The innermost run was unwound by a stop or the program's end: it draws nothing more and
    // the words stay as the stop left them.
    void Abandoned();

    // With no run under way, the view shows the picture a run of the panel's scene keeps, drawn
    // without a run: it is described as a run's kept picture is.
    void KeptPictureShown();

    // The innermost run stands at a wait with its new picture shown.
    void Waiting();
    // Whether the innermost run's wait may end now: at a tick, or for a step when paused.
    bool FrameMayGo(bool ticked);
    // A step asked for and not yet taken: the wait must not block before it goes.
    bool StepPending() const;

    // The user's commands; each says whether it changed anything. Pause, Resume and Step act on
    // the innermost run: a run started during a pause runs, and the pause waits below it.
    bool Pause();
    // The ticks that came during the pause are spent: the next frame waits for the next tick.
    bool Resume();
    bool TogglePause();
    // Lets exactly one frame of the paused innermost run through; it stays paused, at the kept
    // picture too, where a further step only says that it is the last.
    bool Step();
    // Ends every run at its wait, innermost first, without drawing anything more; until the
    // last has gone, nothing starts.
    bool Stop();
    // Every paused run goes on; says whether the innermost was paused.
    bool ResumeAll();

    // A paused run on its own can be put at any picture from FirstPicture to LastPicture, where
    // it then stands exactly as a run that went there without a pause, and stays paused. With
    // runs nested, each run's picture lies under the others', so none is moved.
    bool MayGoTo() const;
    bool GoTo(int picture);
    bool StepBack();
    bool GoToFirst() { return GoTo(FirstPicture); }
    bool GoToLast() { return GoTo(LastPicture); }

    int Depth() const { return static_cast<int>(runs_.size()); }
    bool IsRunning() const { return !runs_.empty(); }
    bool IsPaused() const { return !runs_.empty() && runs_.back().Paused; }
    // Whether the innermost run is held, paused, at the picture it keeps.
    bool AtLastPicture() const { return !runs_.empty() && runs_.back().Run->AtLastPicture(); }
    bool Stopping() const { return stopping_; }

    // The picture on the screen while the innermost run waits, in the export's numbering.
    RunPlace Place() const;
    // "Paused at picture 120 of 334 (…)" or "Running at …"; empty without a run.
    std::string PlaceLine() const;
    // "Vexlar – paused at picture 120 of 334 (…)" while the innermost run is paused, else the
    // caption of its own.
    std::string Caption() const;
    Menu RunMenu() const;
    // What the picture shows now, in words, before any throttle.
    const std::string& Description() const { return description_; }
    // What to tell a screen reader wherever its focus is, once: a pause, a resume, a step's new
    // picture or a stop. Empty when nothing happened since the last call.
    std::string TakeAnnouncement();

private:
    struct Record {
        AnimationRun* Run = nullptr;
        bool Paused = false;
        int Steps = 0;          // steps asked for while paused, not yet taken
        bool Stepped = false;   // a step went: its picture is told at the next wait
        bool DrawnOver = false; // a run started inside it drew on the picture, and no move redrew it
    };

    // Whether the innermost run's picture is no longer its own, but has a run's started inside it.
    bool IsDrawnOver() const;
    // The innermost run's picture in the words of its state.
    std::string InnermostDescription() const;
    void Pop();
    void DrawOverRunsBelow(std::size_t count);

    std::vector<Record> runs_;
    bool stopping_ = false;
    std::string description_ = EmptyPicture;
    std::string announcement_;
};
