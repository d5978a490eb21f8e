// One frame of the animation on the engine (transform the box, erase it, draw the new one)
// beside the same 24 NOT-XOR lines drawn by QPainter on a 500 x 500 24-bit QImage, and the
// engine's raster fill beside a memset of the same bytes.

#include "AnimationRun.h"
#include "Canvas.h"
#include "Geometry.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t Side = 500;
constexpr double StepAngle = 0.06283185307179587; // 2 pi / 100, the run's rotation step

// The control panel's initial scene, in NOT-XOR mode as a run draws.
void SetUpPanelScene(ViewEngine& engine) {
    engine.SetImageSize(Side, Side);
    engine.FillImage(255, 255, 255);
    engine.IPrime = {-0.4, -0.4};
    engine.JPrime = {1, 0};
    engine.KPrime = {0, 1};
    engine.SetWindow(-20, 20, -20, 20);
    engine.Pen().SetPenMode(PenMode::NotXor);
}

TBox PanelBox() {
    TBox box;
    const double corners[8][3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0},
                                  {0, 0, 5}, {5, 0, 5}, {5, 5, 5}, {0, 5, 5}};
    for (int corner = 0; corner < 8; ++corner)
        box[corner] = {corners[corner][0], corners[corner][1], corners[corner][2], 1};
    return box;
}

// The frame as the run does it: NewBox by the step, Box erased, NewBox drawn, Box := NewBox.
void EngineFrame(benchmark::State& state) {
    const auto engine = std::make_unique<ViewEngine>();
    SetUpPanelScene(*engine);
    TMatrix4 rotation;
    MakeRotationX(StepAngle, rotation);
    TBox box = PanelBox();
    engine->DrawBox(box, 0, 0, 255);
    for (auto _ : state) {
        TBox newBox;
        TransformBox(box, rotation, newBox);
        engine->DrawBox(box, 0, 0, 255);
        engine->DrawBox(newBox, 0, 0, 255);
        box = newBox;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EngineFrame);

// A run's host whose ticks come at once and whose scene is the panel's initial one.
class ImmediateHost : public RunHost {
public:
    explicit ImmediateHost(const SceneNumbers& scene) : scene_(scene) {}
    void Setting(ViewEngine& view) override { scene_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = scene_.Box(); }
    void WaitForTick() override {}

private:
    const SceneNumbers& scene_;
};

// A whole run of the initial scene on the engine alone: all 333 frames of extended arithmetic
// and line drawing, without pictures written.
void EngineWholeRun(benchmark::State& state) {
    SceneNumbers scene;
    scene.Values = {0, 0, 0, 5, 0, 0, 5, 5,    0,    0, 5, 0, 0, 0,   5,  5,   0,
                    5, 5, 5, 5, 0, 5, 5, -0.4, -0.4, 1, 0, 0, 1, -20, 20, -20, 20};
    const auto engine = std::make_unique<ViewEngine>();
    engine->SetImageSize(Side, Side);
    for (auto _ : state) {
        TBox box;
        TBox newBox;
        ImmediateHost host(scene);
        AnimationRun run(*engine, box, newBox, host);
        run.Run();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(EngineWholeRun)->Unit(benchmark::kMillisecond);

// The 24 pixel lines of each frame of a whole turn: 12 edges of Box, then 12 of NewBox.
using FrameLines = std::array<QLine, 24>;

std::vector<FrameLines> LinesOfOneTurn() {
    const auto engine = std::make_unique<ViewEngine>();
    SetUpPanelScene(*engine);
    TMatrix4 rotation;
    MakeRotationX(StepAngle, rotation);
    static constexpr int Edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                         {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    auto pixel = [&](const TPoint3D& point) {
        TPoint2D plane;
        engine->ParallelProject(point, plane);
        return QPoint(engine->ScreenX(plane.X), engine->ScreenY(plane.Y));
    };
    std::vector<FrameLines> frames;
    TBox box = PanelBox();
    for (int frame = 0; frame < 100; ++frame) {
        TBox newBox;
        TransformBox(box, rotation, newBox);
        FrameLines lines;
        for (int edge = 0; edge < 12; ++edge) {
            lines[edge] = QLine(pixel(box[Edges[edge][0]]), pixel(box[Edges[edge][1]]));
            lines[12 + edge] = QLine(pixel(newBox[Edges[edge][0]]), pixel(newBox[Edges[edge][1]]));
        }
        frames.push_back(lines);
        box = newBox;
    }
    return frames;
}

// The engine's pen alone on the same lines, to separate drawing from the arithmetic.
void CanvasLines(benchmark::State& state) {
    const std::vector<FrameLines> frames = LinesOfOneTurn();
    Raster raster;
    raster.Reset(Side, Side);
    Canvas pen(raster);
    pen.SetPenMode(PenMode::NotXor);
    pen.SetPenColor(Canvas::PackColor(0, 0, 255));
    std::size_t frame = 0;
    for (auto _ : state) {
        for (const QLine& line : frames[frame]) {
            pen.MoveTo(line.x1(), line.y1());
            pen.LineTo(line.x2(), line.y2());
        }
        frame = (frame + 1) % frames.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CanvasLines);

// The peer: QPainter's raster engine with the NOT-XOR operation, a 1-pixel solid pen.
void QPainterLines(benchmark::State& state) {
    const std::vector<FrameLines> frames = LinesOfOneTurn();
    QImage image(Side, Side, QImage::Format_BGR888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    std::size_t frame = 0;
    for (auto _ : state) {
        painter.drawLines(frames[frame].data(), static_cast<int>(frames[frame].size()));
        frame = (frame + 1) % frames.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(QPainterLines);

// FillImage of the whole raster, beside a memset of its 750,000 bytes.
void EngineFillImage(benchmark::State& state) {
    const auto engine = std::make_unique<ViewEngine>();
    engine->SetImageSize(Side, Side);
    // Opaque to the compiler, so it cannot fold the colour into the fill.
    uint8_t red = static_cast<uint8_t>(state.range(0));
    uint8_t green = static_cast<uint8_t>(state.range(1));
    uint8_t blue = static_cast<uint8_t>(state.range(2));
    benchmark::DoNotOptimize(red);
    benchmark::DoNotOptimize(green);
    benchmark::DoNotOptimize(blue);
    for (auto _ : state) {
        engine->FillImage(red, green, blue);
        benchmark::DoNotOptimize(engine->Image().Bits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * Raster::BytesPerPixel);
}
BENCHMARK(EngineFillImage)->Args({255, 255, 255})->Args({255, 0, 0});

void MemsetRaster(benchmark::State& state) {
    std::vector<uint8_t> bytes(static_cast<std::size_t>(Side) * Side * Raster::BytesPerPixel);
    int value = 255;
    benchmark::DoNotOptimize(value);
    for (auto _ : state) {
        std::memset(bytes.data(), value, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * Side * Side * Raster::BytesPerPixel);
}
BENCHMARK(MemsetRaster);

} // namespace

int main(int argc, char** argv) {
    // QPainter on a QImage needs the application object, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
