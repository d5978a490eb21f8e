#pragma once
// The program behind the browser's page: the view's engine and raster, the shared box, the
// stack of runs and the scene's projection, with the panel's reading and the reports worded as
// the desktop words them. The page only forwards what the user does and shows what comes back;
// nothing here blocks, so each call returns to the browser at once.

#include "AnimationRun.h"
#include "ProjectionForm.h"
#include "ProjectionState.h"
#include "RunStack.h"
#include "Scene.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class WebProgram {
public:
    static constexpr int PictureSize = 500;

    // What a Start or a tick did.
    struct Step {
        enum Outcome { Waiting, Ended, Faulted, Refused, Idle };
        Outcome What = Idle;
        std::string Message;     // the report to show, for a refused field or a fault
        int Field = -1;          // the field to focus after the report; -1 when none
        int Depth = 0;           // runs under way after the step
        std::string Description; // what the picture shows now, in words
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

    WebProgram();

    // Reads and checks every field first, so a refused Start changes nothing; then pushes a run on
    // the panel's texts and speed, and the projection of the last scene opened.
    Step Start(const Scene& typed);
    // One expiry of the timer: the innermost run's next frame, its end, or its fault.
    Step Tick();
    // Ends every run at once, drawing nothing more.
    void Exit() {
        runs_.Abandon();
        hosts_.clear();
    }
    int Depth() const { return runs_.Depth(); }

    // The picture as RGBA rows for the page's canvas, made anew at each call.
    const std::vector<uint8_t>& Rgba();

    // A scene file's bytes, named for reports as the desktop names a path.
    Opening OpenScene(std::string_view name, std::string_view content);
    FileResult SaveScene(const Scene& typed);
    // The run's animated GIF, as the desktop exports it.
    FileResult ExportAnimation(const Scene& typed);

    // The line the panel shows for the projection; empty for parallel.
    std::string ProjectionLine() const { return projection_.Line(); }
    const SceneProjection& Projection() const { return projection_.Current(); }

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

private:
    // A run's scene, read once when it started; the stack, not the host, waits for the ticks.
    class SceneHost : public SceneRunHost {
    public:
        using SceneRunHost::SceneRunHost;
        void WaitForTick() override {}
    };

    // The typed scene with this program's projection, read as "Start" reads it.
    std::optional<SceneFieldFailure> Read(const Scene& typed, SceneNumbers& numbers) const;
    Step After(RunStack::Outcome outcome);

    ViewEngine view_;
    TBox box_;
    TBox newBox_;
    std::vector<std::unique_ptr<SceneHost>> hosts_; // one for each run on the stack, outliving it
    RunStack runs_;
    ProjectionState projection_;
    std::vector<uint8_t> rgba_;
};
