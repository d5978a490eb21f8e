// A run that stops at the wait where its picture is shown.

#include "PictureRun.h"

#include "AnimationRun.h"
#include "SceneRunHost.h"
#include "PictureSize.h"
#include "ViewEngine.h"

#include <cassert>

namespace {

class PictureHost : public SceneRunHost {
public:
    PictureHost(const SceneNumbers& scene, int picture) : SceneRunHost(scene), picture_(picture) {}
    // Picture K is on the screen at the run's K-th wait.
    void WaitForTick() override {
        if (++shown_ == picture_)
            throw Shown{};
    }
    struct Shown {};

private:
    int picture_;
    int shown_ = 0;
};

} // namespace

void RunToPicture(const SceneNumbers& scene, int picture, ViewEngine& view, RunStage* stage,
                  RunFaultCause* cause) {
    assert(picture >= 1 && picture <= AnimationRun::Pictures);
    view.SetImageSize(PictureSize, PictureSize);
    view.FillImage(255, 255, 255);
    TBox box;
    TBox newBox;
    PictureHost host(scene, picture);
    AnimationRun run(view, box, newBox, host);
    try {
        run.Run(); // the kept picture follows the run's end
    } catch (const PictureHost::Shown&) {
    } catch (const FloatFault& fault) {
        if (cause != nullptr)
            *cause = RunFaultCause::Of(fault.Kind(), run);
        if (stage != nullptr)
            *stage = run.Stage();
        throw;
    }
    if (stage != nullptr)
        *stage = run.Stage();
}
