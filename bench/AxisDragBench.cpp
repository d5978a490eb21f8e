// How a drag of an axis end feels: one step of it (the vector under a new pixel, its texts, and
// the picture drawn anew for it), and a drag of ten seconds at 60 pointer moves a second with
// every step timed on its own, counting the steps that miss their frame at 60 Hz.

#include "AxisDrag.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 500;
constexpr int StepsPerDrag = 600; // ten seconds of pointer moves at 60 Hz
constexpr double FrameMilliseconds = 1000.0 / 60.0;

// A pointer path from the x axis's end around the picture: each step lands on a new pixel.
PixelPoint PathPixel(int step) {
    const int lap = step % 200;
    return lap < 100 ? PixelPoint{150 - lap, 350 + lap} : PixelPoint{50 + (lap - 100), 450 - (lap - 100)};
}

void DragStep(benchmark::State& state) {
    const auto view = std::make_unique<ViewEngine>();
    view->SetImageSize(Side, Side);
    AxisDrag drag(Side, Side);
    drag.Begin(Scene::Initial(), Axis::X, *view);
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drag.MoveTo(PathPixel(++step), *view));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DragStep);

void DragAtSixtyHertz(benchmark::State& state) {
    const auto view = std::make_unique<ViewEngine>();
    view->SetImageSize(Side, Side);
    AxisDrag drag(Side, Side);
    std::vector<double> milliseconds(StepsPerDrag);
    int dropped = 0;
    double worst = 0.0;
    for (auto _ : state) {
        drag.Begin(Scene::Initial(), Axis::X, *view);
        for (int step = 0; step < StepsPerDrag; ++step) {
            const auto start = std::chrono::steady_clock::now();
            drag.MoveTo(PathPixel(step + 1), *view);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            milliseconds[static_cast<std::size_t>(step)] = took.count();
        }
        drag.End();
        dropped += static_cast<int>(std::count_if(milliseconds.begin(), milliseconds.end(),
                                                  [](double taken) { return taken > FrameMilliseconds; }));
        worst = std::max(worst, *std::max_element(milliseconds.begin(), milliseconds.end()));
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["steps_per_drag"] = StepsPerDrag;
    state.counters["dropped_per_drag"] =
        static_cast<double>(dropped) / static_cast<double>(state.iterations());
    state.counters["worst_step_ms"] = worst;
    state.counters["median_step_ms"] = milliseconds[milliseconds.size() / 2];
}
BENCHMARK(DragAtSixtyHertz)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
