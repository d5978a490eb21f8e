// The picture a nested run leaves, made as the view window makes it, for the browser tests to
// compare the page's nested run with: the outer run waits between frames, and at its wait after
// a given number of ticks a second run starts inside that wait, on the same engine, box and next
// box, and runs to its end before the outer run goes on.
//
//     NestedRunPicture OUTER.vexlar INNER.vexlar TICKS OUT.png
//
// TICKS is the number of ticks the outer run has taken when the inner run starts: 0 starts it
// at the wait that shows the set-up's picture.

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "Raster.h"
#include "RunExport.h"
#include "SceneFileAccess.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// A run whose scene comes from a file and whose every wait ends at once, as a tick would end it.
class SceneFileHost : public SceneRunHost {
public:
    using SceneRunHost::SceneRunHost;
    void WaitForTick() override {
        if (Wait)
            Wait();
    }
    std::function<void()> Wait;
};

std::optional<SceneNumbers> ReadScene(const QString& path) {
    QString problem;
    const SceneFileReading reading = ReadSceneFromFile(path, problem);
    if (!reading.IsScene) {
        std::fprintf(stderr, "NestedRunPicture: %s\n", qPrintable(problem));
        return std::nullopt;
    }
    return reading.Numbers;
}

// A fault ends only the run it arises in, as the view window's report does: the run around it
// goes on, and a fault of its own ends it in turn.
void RunCatchingFaults(AnimationRun& run) {
    try {
        run.Run();
    } catch (const FloatFault& fault) {
        std::fprintf(stderr, "NestedRunPicture: a run stopped: %s\n", fault.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool ticksRead = false;
    const int ticks = arguments.size() == 5 ? arguments[3].toInt(&ticksRead) : 0;
    if (!ticksRead || ticks < 0 || ticks >= AnimationRun::Frames) {
        std::fprintf(stderr, "usage: NestedRunPicture OUTER.vexlar INNER.vexlar TICKS(0-%d) OUT.png\n",
                     AnimationRun::Frames - 1);
        return 2;
    }
    const std::optional<SceneNumbers> outerScene = ReadScene(arguments[1]);
    const std::optional<SceneNumbers> innerScene = ReadScene(arguments[2]);
    if (!outerScene || !innerScene)
        return 2;

    // The view window's engine before its first run: 500 x 500 pixels, all white.
    ViewEngine view;
    view.SetImageSize(500, 500);
    view.FillImage(255, 255, 255);
    TBox box;
    TBox newBox;
    SceneFileHost outerHost(*outerScene);
    SceneFileHost innerHost(*innerScene);
    AnimationRun outer(view, box, newBox, outerHost);
    AnimationRun inner(view, box, newBox, innerHost);
    int waits = 0;
    outerHost.Wait = [&] {
        // The first wait shows the set-up's picture; each tick brings the next wait.
        if (waits++ == ticks)
            RunCatchingFaults(inner);
    };
    RunCatchingFaults(outer);

    const Raster& raster = view.Image();
    const QImage picture(raster.Bits(), raster.Width(), raster.Height(), raster.BytesPerLine(),
                         QImage::Format_BGR888);
    QFile file(arguments[4]);
    if (!file.open(QIODevice::WriteOnly) || file.write(PngOf(picture)) < 0 || !file.flush()) {
        std::fprintf(stderr, "NestedRunPicture: cannot write %s\n", qPrintable(arguments[4]));
        return 1;
    }
    return 0;
}
