// The run's own steps, every wait ending at once, on a scratch engine: the picture is the one the
// run keeps, byte for byte, and a fault anywhere in the run leaves the view alone.

#include "KeptPicture.h"

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

namespace {

class NoWaitHost : public SceneRunHost {
public:
    using SceneRunHost::SceneRunHost;
    void WaitForTick() override {}
};

} // namespace

bool ShowKeptPicture(const Scene& typed, ViewEngine& view) {
    SceneNumbers numbers;
    if (ReadSceneNumbers(typed, numbers))
        return false;
    ViewEngine scratch;
    scratch.SetImageSize(view.Image().Width(), view.Image().Height());
    scratch.FillImage(255, 255, 255);
    TBox box;
    TBox newBox;
    NoWaitHost host(numbers);
    AnimationRun run(scratch, box, newBox, host);
    try {
        run.Run();
    } catch (const FloatFault&) {
        return false;
    }
    view.CopyFrom(scratch);
    return true;
}
