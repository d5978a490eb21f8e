// A host for the run whose ticks come at once and whose screen is a picture sink.

#include "PictureSequence.h"

#include "PictureSize.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

namespace {

class RecordingHost : public SceneRunHost {
public:
    RecordingHost(const SceneNumbers& scene, ViewEngine& view, const PictureSink& sink)
        : SceneRunHost(scene), view_(view), sink_(sink) {}

    void WaitForTick() override { Show(); }

    // The window shows the raster at each wait and once more when the run is over.
    void Show() {
        const PixelRect changed = view_.Image().TakeChangedRect();
        sink_(++pictures_, view_.Image(), changed);
    }

private:
    ViewEngine& view_;
    const PictureSink& sink_;
    int pictures_ = 0;
};

} // namespace

void RecordRun(const SceneNumbers& scene, const PictureSink& sink, RunStage* stage, RunFaultCause* cause) {
    ViewEngine view;
    view.SetImageSize(PictureSize, PictureSize);
    view.FillImage(255, 255, 255);
    TBox box;
    TBox newBox;
    RecordingHost host(scene, view, sink);
    AnimationRun run(view, box, newBox, host);
    try {
        run.Run();
    } catch (const FloatFault& fault) {
        // Explained now, while the engine and the box are as the fault left them.
        if (cause != nullptr)
            *cause = RunFaultCause::Of(fault.Kind(), run);
        if (stage != nullptr)
            *stage = run.Stage();
        throw;
    } catch (...) {
        if (stage != nullptr)
            *stage = run.Stage();
        throw;
    }
    if (stage != nullptr)
        *stage = run.Stage();
    host.Show();
}
