#pragma once
// What the program's tests and the soak share: the windows with the pacing left to the test,
// a way to act from the event loop as a click does, a driver that ticks the pacing timer from
// the event loop, a bound on file sizes, a catcher that answers failure reports, and a separate
// engine that draws the expected picture.

#include "ControlPanel.h"
#include "Graph3d_2005.h"
#include "PanelActions.h"
#include "Program.h"
#include "ViewEngine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

// Both windows, with Timer1 stopped: the test ticks the pacing itself, through TickDriver.
inline void CreateWindowsPacedByTest() {
    CreateWindows();
    Control_Panel->Timer1->stop();
}

// Returns once no more than `depth` runs are under way, taking the events meanwhile: the
// pacing ticks that drive the runs, and whatever the test does between them.
inline void WaitWhileRunsDeeperThan(int depth) {
    while (Control_Panel != nullptr && Control_Panel->RunDepth() > depth)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Clicks "Start" and returns once the run it started is over, as a user who waits for it sees
// it: the run takes the ticks meanwhile, and a refused Start returns at once.
inline void ClickStart() {
    const int below = Control_Panel->RunDepth();
    Control_Panel->Start_Button->click();
    WaitWhileRunsDeeperThan(below);
}

// The box the runs share, as the last frame left it, and the next frame's corners.
inline const TBox& RunBox() {
    return Control_Panel->Program().Box();
}
inline const TBox& RunNewBox() {
    return Control_Panel->Program().NewBox();
}

// The entry of a submenu of the panel's context menu, as the menu shows it when it opens, found
// by its identifier in the table of commands.
inline QAction* PanelEntry(const QString& id) {
    auto* actions = Control_Panel->findChild<PanelActions*>();
    QMenu* menu = actions->ShowMenu(*Control_Panel, Control_Panel->mapToGlobal(QPoint(20, 12)));
    for (QAction* action : menu->actions())
        if (action->menu() != nullptr)
            for (QAction* inner : action->menu()->actions())
                if (inner->objectName() == id)
                    return inner;
    return nullptr;
}

// Runs an action from the event loop, the way a user's click arrives during a run's wait. A
// click made straight from the tick driver would nest inside the driver's own timer event,
// which Qt does not deliver again until it returns.
template <typename Action> void PostToEventLoop(Action action) {
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

// Ticks Timer1's handler once in every turn of the event loop, so each wait of a run ends at
// the next tick, with no real time passing. The callback runs before the tick, while the run
// waits for the frame numbered `tick`: it sees the raster as the frame before left it.
class TickDriver {
public:
    using Callback = std::function<void(int tick)>;

    explicit TickDriver(Callback beforeTick = {}) : beforeTick_(std::move(beforeTick)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++ticks_;
            if (beforeTick_)
                beforeTick_(ticks_);
            Control_Panel->PacingTick();
        });
        timer_.start();
    }
    int Ticks() const { return ticks_; }

private:
    QTimer timer_;
    Callback beforeTick_;
    int ticks_ = 0;
};

// While it lives, files may grow to `bytes` only, as on a nearly full disk: a write beyond fails
// with EFBIG, as on a full disk it fails with ENOSPC, instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// A failure report as the user saw it.
struct SeenReport {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality = Qt::NonModal;
    QRect Frame;        // where the box stood, frame included
    QSize MessageRoom;  // the size of the message's label
    QSize MessageNeeds; // its longest unbreakable line's width and its wrapped text's height
};

// Reads every failure report that opens and answers it with OK. A test that needs more of a
// report than SeenReport holds, such as its accessible interface, reads it in the callback,
// which runs while the box is still open.
class ReportCatcher {
public:
    using Callback = std::function<void(QMessageBox& box)>;

    explicit ReportCatcher(Callback whileOpen = {}) : whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            Reports.push_back(
                {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->windowModality(),
                 box->frameGeometry(), label->size(),
                 QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))});
            if (whileOpen_)
                whileOpen_(*box);
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    std::vector<SeenReport> Reports;

private:
    QTimer timer_;
    Callback whileOpen_;
};

// The picture that a scene should leave, drawn by an engine of its own in NOT-XOR on white.
class ExpectedPicture {
public:
    ExpectedPicture(double xMin = -20, double xMax = 20, double yMin = -20, double yMax = 20) {
        engine_.SetImageSize(500, 500);
        engine_.FillImage(255, 255, 255);
        engine_.Pen().SetPenMode(PenMode::NotXor);
        engine_.IPrime = {-0.4, -0.4};
        engine_.JPrime = {1, 0};
        engine_.KPrime = {0, 1};
        engine_.XMin = xMin;
        engine_.XMax = xMax;
        engine_.YMin = yMin;
        engine_.YMax = yMax;
        engine_.SetWindow(xMin, xMax, yMin, yMax);
    }
    ExpectedPicture& Axes() {
        const TPoint3D origin{0, 0, 0, 0}; // The run never sets the axis points' W.
        engine_.DrawSegment(origin, {engine_.XMax, 0, 0, 0}, 255, 0, 0);
        engine_.DrawSegment(origin, {0, engine_.YMax, 0, 0}, 255, 0, 0);
        engine_.DrawSegment(origin, {0, 0, engine_.XMax, 0}, 255, 0, 0);
        return *this;
    }
    ExpectedPicture& WithBox(const TBox& box) {
        engine_.DrawBox(box, 0, 0, 255);
        return *this;
    }
    const Raster& Picture() const { return engine_.Image(); }

private:
    ViewEngine engine_;
};

// The cube that the panel's initial texts describe.
inline TBox InitialCube() {
    TBox cube;
    const double corners[8][3] = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0},
                                  {0, 0, 5}, {5, 0, 5}, {5, 5, 5}, {0, 5, 5}};
    for (int corner = 0; corner < 8; ++corner)
        cube[corner] = {corners[corner][0], corners[corner][1], corners[corner][2], 1.0};
    return cube;
}

// How many pixels differ between two rasters of the same size; -1 when the sizes differ.
inline int DifferingPixels(const Raster& actual, const Raster& expected) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return -1;
    int count = 0;
    for (int32_t y = 0; y < actual.Height(); ++y)
        for (int32_t x = 0; x < actual.Width(); ++x)
            count += std::memcmp(actual.Row(y) + 3 * x, expected.Row(y) + 3 * x, 3) != 0;
    return count;
}

// Every byte of the raster, row after row, to compare whole pictures byte for byte.
// The raster as an image to compare with what a screen shows: its bytes are blue, green, red.
inline QImage ImageOf(const Raster& raster) {
    return QImage(raster.Bits(), raster.Width(), raster.Height(), raster.BytesPerLine(),
                  QImage::Format_BGR888)
        .convertToFormat(QImage::Format_RGB32);
}

inline std::vector<uint8_t> RasterBytes(const Raster& raster) {
    const uint8_t* bits = raster.Bits();
    return {bits, bits + static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height()};
}

// Whether every byte of the raster holds this value.
inline bool AllBytesAre(const Raster& raster, uint8_t value) {
    const uint8_t* bytes = raster.Bits();
    const std::size_t size = static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height();
    for (std::size_t index = 0; index < size; ++index)
        if (bytes[index] != value)
            return false;
    return true;
}
