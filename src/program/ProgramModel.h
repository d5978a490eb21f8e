#pragma once
// The program itself, below both faces: the view's engine and raster, the shared box, the stack
// of runs and the scene's projection, with the panel's reading and the reports worded once. A
// face only forwards what the user does and shows what comes back; nothing here blocks, so each
// call returns to the face's event loop at once, and a timer of the face paces the runs.

#include "AnimationRun.h"
#include "AxisDrag.h"
#include "AxisNames.h"
#include "DescriptionThrottle.h"
#include "PictureSvg.h"
#include "ProgramConstants.h"
#include "ProjectionForm.h"
#include "ProjectionState.h"
#include "RunControls.h"
#include "RunStack.h"
#include "Scene.h"
#include "SceneFile.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"
#include "Worksheet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProgramModel {
public:
    static constexpr int PictureSize = ::PictureSize;

    // What a Start or a tick did.
    struct Step {
        enum Outcome { Waiting, Ended, Faulted, Refused, Idle };
        Outcome What = Idle;
        std::string Message;     // the report to show, for a refused field or a fault
        int Field = -1;          // the field to focus after the report; -1 when none
        int Depth = 0;           // runs under way after the step
        std::string Description; // what the picture shows now, in words, at the throttle's pace
        std::string Caption;     // the view's caption
        // A pause, resume, step or stop to tell a screen reader, or nothing.
        std::string Announcement;
    };
    // A file's bytes, or the report that refuses them.
    struct FileResult {
        bool Made = false;
        std::string Message;
        int Field = -1;
        std::string Bytes;
    };
    struct Opening {
        bool Opened = false;
        std::string Message; // the reader's report of a bad file
        Scene Texts;
        std::vector<std::string> Warnings; // "NAME:LINE: warning: ..." for a scene that opened
    };

    ProgramModel();
    // Draws on an engine outside it, such as a window's, which must outlive it.
    explicit ProgramModel(ViewEngine& view);

    // Reads and checks every field first, so a refused Start changes nothing; then pushes a run on
    // the panel's texts and speed, and the projection of the last scene opened.
    Step Start(const Scene& typed);
    // One expiry of the timer, `milliseconds` after the one before: the innermost run's next
    // frame, its end, or its fault; nothing while it is paused or held. The timer is the clock of
    // the picture's words. A run that ends at a tick returns to the wait of the run below, which
    // that same tick ends at once: the run below takes its pending frame before the tick returns.
    Step Tick(int milliseconds);
    // A report stands over the runs while the face shows it: its own loop goes on, but no tick
    // advances a run until it is closed. A tick that came meanwhile, or the one whose frame
    // faulted, is not lost: the run below takes its frame as soon as the last report closes.
    void Hold() { ++holds_; }
    Step Release();
    bool Held() const { return holds_ > 0; }
    // Whether a tick came since the innermost run's wait began, or since the last wait at all.
    bool TickPending() const { return tickFlag_; }
    // The run controls: Pause or Resume the innermost run, Step one frame of it while paused,
    // Stop every run at once.
    Step TogglePause();
    Step StepFrame();
    Step Stop();
    // Every paused run goes on, as when the program is to end once the runs are over.
    Step ResumeAll();
    // The runs' state and words, for a face's menus, caption and the picture's description.
    const RunControls& Controls() const { return controls_; }
    // Ends every run at once, drawing nothing more.
    void Exit() { Unwind(); }
    // Puts the paused run, when it is the only one, at another picture, where it stands as a run
    // that went there without a pause; it stays paused.
    Step GoToPicture(int picture);
    Step StepBack();
    // The picture the innermost run shows, in the export's numbering.
    int Picture() const { return controls_.Place().Picture; }
    RunControls::Menu RunMenu() const { return controls_.RunMenu(); }
    int Depth() const { return runs_.Depth(); }

    // While no run is under way and no axis end is held, shows the picture a run of the typed
    // scene, with this program's projection, keeps at its end, and describes it so: what the view
    // shows once the program itself has changed the panel's fields (an undo, a standard view,
    // another projection, a scene opened). Gives whether the view changed: where that picture
    // cannot be drawn, the view keeps what it shows and "Start" will say why.
    bool FollowScene(const Scene& typed);
    // What the picture shows now, in words, at the throttle's pace.
    std::string Description();

    // The picture as RGBA rows for the page's canvas, made anew at each call.
    const std::vector<uint8_t>& Rgba();

    // A scene file's bytes, named for reports as the desktop names a path.
    Opening OpenScene(std::string_view name, std::string_view content);
    FileResult SaveScene(const Scene& typed);
    // The scene in the page's address, opened as a scene file is and named "#scene" in reports.
    // An address without a scene gives the panel's initial scene, which the page showed there.
    Opening OpenLink(std::string_view fragment);
    // The address' fragment for the typed scene, refused as Save scene refuses a field.
    FileResult Link(const Scene& typed);
    // The run's animated GIF, as the desktop exports it.
    FileResult ExportAnimation(const Scene& typed);

    // The line the panel shows for the projection; empty for parallel.
    std::string ProjectionLine() const { return projection_.Line(); }
    const SceneProjection& Projection() const { return projection_.Current(); }

    // The panel's strip for the texts of i', j' and k', in a line and in sentences, and Make
    // orthogonal over them: why it is off, or the texts that replace them as one step of the undo.
    std::string StripLine(const ProjectionState::ImageTexts& texts) const {
        return projection_.StripLine(texts);
    }
    std::string StripSentence(const ProjectionState::ImageTexts& texts) const {
        return projection_.StripSentence(texts);
    }
    std::string MakeOrthogonalRefusal(const ProjectionState::ImageTexts& texts) const {
        return projection_.MakeOrthogonalRefusal(texts);
    }
    std::optional<ProjectionState::ImageTexts> MakeOrthogonal(const ProjectionState::ImageTexts& texts) {
        return projection_.MakeOrthogonal(texts);
    }

    // The projection menu and its dialog, as the desktop's panel has them. Parallel is taken at
    // once; Central… and Sphere… open the dialog, whose OK reads its six texts (the eye's, then
    // the normal's) and takes them or refuses them with the report and the field to hand back.
    void ChooseParallel() { projection_.ChooseParallel(); }
    SceneProjection DialogTexts(ProjectionChoice kind) const { return projection_.Prefill(kind); }
    ProjectionForm::Outcome ChooseProjection(ProjectionChoice kind, const ProjectionForm::Texts& texts);
    // The dialog a fault's field (the eye's or the normal's) reopens at.
    ProjectionChoice HandBackKind(int field) const { return projection_.HandBackKind(field); }
    // The standard views: the texts of i', j' and k' they show, over the panel's present ones, which
    // their undo gives back, each with its field.
    const std::vector<StandardView>& StandardViews() const { return projection_.StandardViews(); }
    const ProjectionState::ImageTexts& ChooseStandardView(std::size_t view,
                                                          const ProjectionState::ImageTexts& before) {
        return projection_.ChooseStandardView(view, before);
    }
    FieldTextHistory& StandardViewHistory() { return projection_.History(); }
    // The projection, the standard views and the undo of the texts the program set, for a face
    // that lays them onto its own menus.
    ProjectionState& Projections() { return projection_; }
    // The menu's undo entry, named for the latest standard view or drag it undoes.
    std::string UndoEntry() const { return projection_.UndoEntry(); }

    // The axes under the hand, as the desktop's view window has them: why the ends stay put now
    // (empty when they move), the axis whose end is near a pixel (-1 for none), and the drag,
    // which draws on the view's raster. The typed scene takes the projection of the last scene
    // opened, as Start does.
    std::string AxisRefusal() const { return AxisDrag::Refusal(Depth() > 0, projection_.Current().Kind); }
    int AxisEndNear(const Scene& typed, int x, int y);
    bool BeginAxisDrag(const Scene& typed, int axis);
    AxisDrag& Axes() { return axes_; }
    // Lets go of the held end. A drag that changed i', j' or k' is one step of the panel's undo,
    // beside the standard views, so one undo puts all six texts back. Nothing when none is held.
    struct DragTexts {
        ProjectionState::ImageTexts Before;
        ProjectionState::ImageTexts After;
    };
    std::optional<DragTexts> EndAxisDrag();
    // The panel's undo and redo of what the program set in the fields (a standard view, a drag),
    // over the fields' present texts: the texts to put back, each with its field.
    FieldTextHistory::Step UndoFieldTexts(const Scene& present);
    FieldTextHistory::Step RedoFieldTexts(const Scene& present);
    ViewEngine& View() { return view_; }
    // The box the runs share, as the last frame left it, and the next frame's corners.
    const TBox& Box() const { return box_; }
    const TBox& NewBox() const { return newBox_; }
    std::optional<std::array<AxisNamePlace, 3>> AxisNames() const { return AxisNamePlaces(view_); }

    // The picture shown now as lines, with the axes' names when the page shows them.
    std::string SvgOfPicture(bool axisNames) const { return PictureSvg(view_, axisNames); }
    // The worksheet of the typed scene at the pictures, laid out for the paper; a field that holds
    // no number, or a fault of the run, is said as "Start" says it.
    struct WorksheetResult {
        bool Made = false;
        std::string Message;
        int Field = -1;
        WorksheetPage Page;
    };
    WorksheetResult Worksheet(const Scene& typed, const std::vector<int>& pictures, Paper paper) const;

private:
    // A run's scene, read once when it started; the stack, not the host, waits for the ticks.
    class SceneHost : public SceneRunHost {
    public:
        using SceneRunHost::SceneRunHost;
        void WaitForTick() override {}
    };

    // The typed scene with this program's projection, read as "Start" reads it.
    std::optional<SceneFieldFailure> Read(const Scene& typed, SceneNumbers& numbers) const;
    // Tells the controls what the stack did, and the face what to show.
    Step After(RunStack::Outcome outcome, bool started = false);
    // The step the face shows when no frame was drawn.
    Step Unchanged(Step::Outcome outcome = Step::Idle);
    // The innermost run's frame, when the tick that ends its wait has come and nothing holds it;
    // a run that ends so hands the same tick to the run below.
    Step FrameAtTick();
    void Unwind();
    Opening Opened(std::string_view name, const SceneFileReading& reading);

    std::unique_ptr<ViewEngine> ownView_; // when no face gives one
    ViewEngine& view_;
    TBox box_;
    TBox newBox_;
    std::vector<std::unique_ptr<SceneHost>> hosts_; // one for each run on the stack, outliving it
    RunStack runs_;
    RunControls controls_;
    DescriptionThrottle words_{RunControls::EmptyPicture};
    int64_t clock_ = 0; // the timer's milliseconds so far
    // Set by every tick and cleared by every wait, so a wait ends at the first tick that comes
    // after it began, and a run that ends leaves its tick to the run below.
    bool tickFlag_ = false;
    int holds_ = 0; // reports open over the runs
    ProjectionState projection_;
    std::vector<uint8_t> rgba_;
    AxisDrag axes_{PictureSize, PictureSize};
};
