// The picture as lines: the pieces of one picture from the segments its engine drew, the most a
// picture of the run holds (the axes, the start box and the moving box, picture 200 of the initial
// scene), and the SVG written from them. Each must take far less than the 50 ms between frames;
// the pieces aim at a tenth of a millisecond. Beside them, the run's own frame costs no more than
// before: the log it now keeps is measured in FrameBench's whole frames.

#include "LinePieces.h"
#include "PictureRun.h"
#include "PictureSvg.h"
#include "ViewEngine.h"

#include <benchmark/benchmark.h>

namespace {

struct Picture {
    explicit Picture(int picture) {
        SceneNumbers numbers;
        ReadSceneNumbers(Scene::Initial(), numbers);
        RunToPicture(numbers, picture, view);
    }
    ViewEngine view;
};

void PiecesOfOnePicture(benchmark::State& state) {
    const Picture picture(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(LinePiecesOf(picture.view.Drawn(), 500, 500));
    state.counters["segments"] = static_cast<double>(picture.view.Drawn().Segments().size());
    state.counters["pieces"] = static_cast<double>(LinePiecesOf(picture.view.Drawn(), 500, 500).size());
}
BENCHMARK(PiecesOfOnePicture)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

void SvgOfOnePicture(benchmark::State& state) {
    const Picture picture(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureSvg(picture.view, true));
}
BENCHMARK(SvgOfOnePicture)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
