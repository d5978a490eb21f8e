#pragma once
// The program behind the browser's page: the view's engine and raster, the shared box, the
// stack of runs and the scene's projection, with the panel's reading and the reports worded as
// the desktop words them. The page only forwards what the user does and shows what comes back;
// nothing here blocks, so each call returns to the browser at once.

#include "AnimationRun.h"
#include "AxisDrag.h"
#include "AxisNames.h"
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
    std::string ProjectionLine() const { return projection_.Description(); }
    const SceneProjection& Projection() const { return projection_; }

    // The axes under the hand, as the desktop's view window has them: why the ends stay put now
    // (empty when they move), the axis whose end is near a pixel (-1 for none), and the drag,
    // which draws on the view's raster. The typed scene takes the projection of the last scene
    // opened, as Start does.
    std::string AxisRefusal() const { return AxisDrag::Refusal(Depth() > 0, projection_.Kind); }
    int AxisEndNear(const Scene& typed, int x, int y);
    bool BeginAxisDrag(const Scene& typed, int axis);
    AxisDrag& Axes() { return axes_; }
    ViewEngine& View() { return view_; }
    std::optional<std::array<AxisNamePlace, 3>> AxisNames() const { return AxisNamePlaces(view_); }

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
    SceneProjection projection_;
    std::vector<uint8_t> rgba_;
    AxisDrag axes_{PictureSize, PictureSize};
};
