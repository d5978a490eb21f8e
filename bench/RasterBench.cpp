// Benchmarks of the raster and the pen: the view window's whole-raster fill beside a plain
// memset of the same bytes, and a line from two billion columns away beside its visible part.

#include "Canvas.h"
#include "Raster.h"
#include "ViewEngine.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int32_t Side = 500;

// The view window's own fill, as every run calls it: white, where one byte serves all three
// channels, and red, where the first row is written pixel by pixel.
void FillImage(benchmark::State& state, uint8_t red, uint8_t green, uint8_t blue) {
    ViewEngine engine;
    engine.SetImageSize(Side, Side);
    for (auto _ : state) {
        engine.FillImage(red, green, blue);
        benchmark::DoNotOptimize(engine.Image().Bits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * Raster::BytesPerPixel);
}

void FillImageWhite(benchmark::State& state) {
    FillImage(state, 255, 255, 255);
}
BENCHMARK(FillImageWhite);

void FillImageRed(benchmark::State& state) {
    FillImage(state, 255, 0, 0);
}
BENCHMARK(FillImageRed);

void FillImageMemset(benchmark::State& state) {
    Raster raster;
    raster.Reset(Side, Side);
    int value = 255;
    benchmark::DoNotOptimize(value);
    for (auto _ : state) {
        std::memset(raster.Bits(), value, static_cast<std::size_t>(Side) * Side * Raster::BytesPerPixel);
        benchmark::DoNotOptimize(raster.Bits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * Raster::BytesPerPixel);
}
BENCHMARK(FillImageMemset);

// The line from column -2,000,000,000 to column 2,000,000,000 crosses the raster on row 250:
// at column 0 it stands 150 of its 300 rows down from row 100, and it climbs less than a row
// over the 500 visible columns. Its visible part alone is (0, 250) to (500, 250).
void DrawLine(benchmark::State& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Raster raster;
    raster.Reset(Side, Side);
    Canvas canvas(raster);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(Canvas::PackColor(0, 0, 255));
    for (auto _ : state) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * Side);
}

void FarLine(benchmark::State& state) {
    DrawLine(state, -2'000'000'000, 100, 2'000'000'000, 400);
}
BENCHMARK(FarLine);

void FarLineVisiblePart(benchmark::State& state) {
    DrawLine(state, 0, 250, Side, 250);
}
BENCHMARK(FarLineVisiblePart);

} // namespace

BENCHMARK_MAIN();
