// A full-screen frame at 1920 x 1080 on the desktop: the picture drawn from its pieces (laid out
// by the program, painted with QPainter lines) beside today's enlargement of the raster by whole
// numbers (each raster pixel a 2 x 2 block), both on an offscreen QImage with the ground around.
// The frame must take a small share of the 50 ms between frames; the ratio of the two says what
// the lines cost over the pixels.

#include "PictureRun.h"
#include "ScreenPicture.h"
#include "ScreenPicturePainting.h"
#include "ViewEngine.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
const QColor Ground(0x3B, 0x3B, 0x3B);

// The run's busiest picture: the axes, the start box and the moving box.
struct Picture {
    Picture() {
        SceneNumbers numbers;
        ReadSceneNumbers(Scene::Initial(), numbers);
        RunToPicture(numbers, 200, view);
    }
    ViewEngine view;
};

void FrameFromPieces(benchmark::State& state) {
    const Picture picture;
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), Ground);
        PaintScreenPicture(painter, PictureOnScreen(picture.view, ScreenWidth, ScreenHeight, false));
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(FrameFromPieces)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void FrameFromRasterEnlarged(benchmark::State& state) {
    const Picture picture;
    const Raster& raster = picture.view.Image();
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // As the view wraps the raster at each paint, without a copy.
        const QImage wrapped(raster.Bits(), raster.Width(), raster.Height(), raster.BytesPerLine(),
                             QImage::Format_BGR888);
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), Ground);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(460, 40, 1000, 1000), wrapped);
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(FrameFromRasterEnlarged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

BENCHMARK_MAIN();
