// Two passes over the run make the GIF: the first gathers the palette, so that the file's one
// palette holds every colour before the first frame is written; the second writes the frames.

#include "RunGif.h"

#include "GifAnimation.h"
#include "PictureSequence.h"
#include "Raster.h"

#include <optional>

int FrameDelayHundredths(int speed) {
    return speed * MillisecondsPerSpeedStep / 10;
}

std::vector<uint8_t> RunGif(const SceneNumbers& scene, const ExportProgress& progress, RunStage* stage,
                            RunFaultCause* cause) {
    constexpr int Total = 2 * AnimationRun::Pictures;
    const auto report = [&progress](int done) {
        if (progress && !progress(done, Total))
            throw ExportCancelled{};
    };

    Palette palette;
    RecordRun(
        scene,
        [&](int picture, const Raster& raster, const PixelRect& changed) {
            palette.Add(raster, changed);
            report(picture);
        },
        stage, cause);

    std::optional<GifAnimation> gif;
    RecordRun(scene, [&](int picture, const Raster& raster, const PixelRect& changed) {
        if (!gif)
            gif.emplace(raster.Width(), raster.Height(), palette, FrameDelayHundredths(scene.Speed));
        gif->AddPicture(raster, changed);
        report(AnimationRun::Pictures + picture);
    });
    return gif->Finish();
}
