// Putting a paused run at another picture: back to the first picture from the last one before
// the run's end, and, for the other end of the scale, on from the first to the last, which
// replays the whole run.

#include "AnimationRun.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <benchmark/benchmark.h>

namespace {

class InitialHost : public SceneRunHost {
public:
    InitialHost() : SceneRunHost(Numbers()) {}
    void WaitForTick() override {}

private:
    static SceneNumbers Numbers() {
        SceneNumbers numbers;
        ReadSceneNumbers(Scene::Initial(), numbers);
        return numbers;
    }
};

struct PausedRun {
    PausedRun() : run(view, box, newBox, host) {
        view.SetImageSize(500, 500);
        run.Begin();
    }
    ViewEngine view;
    TBox box;
    TBox newBox;
    InitialHost host;
    AnimationRun run;
};

void BackToFirstFromLast(benchmark::State& state) {
    PausedRun paused;
    for (auto _ : state) {
        state.PauseTiming();
        paused.run.GoTo(AnimationRun::Frames);
        state.ResumeTiming();
        benchmark::DoNotOptimize(paused.run.GoTo(1));
    }
}
BENCHMARK(BackToFirstFromLast)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

void OnToLastFromFirst(benchmark::State& state) {
    PausedRun paused;
    for (auto _ : state) {
        state.PauseTiming();
        paused.run.GoTo(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(paused.run.GoTo(AnimationRun::Frames));
    }
}
BENCHMARK(OnToLastFromFirst)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
