// Vexlar under a real window manager: where the frames of its two windows stand after
// start-up, start after start, since a window manager frames a window in its own time.

#include "UserInput.h"
#include "VexlarProcess.h"
#include "WindowManager.h"
#include "X11Screen.h"
#include "XvfbServer.h"

#include <QTest>

#include <memory>

namespace {

// A misplaced frame showed up in about one start of four, so one start proves little.
constexpr int Starts = 8;

// The outer places, frames included, as the windows were designed.
constexpr QPoint ViewFramePlace(400, 40);
constexpr QRect PanelFrame(34, 42, 367, 284);

QString Describe(const QRect& rect) {
    return QStringLiteral("%1x%2 at (%3, %4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

QString Describe(const QString& title, const std::optional<FramedWindow>& window) {
    if (!window)
        return QStringLiteral("«%1» is not managed").arg(title);
    return QStringLiteral("«%1»: frame %2, client area %3%4")
        .arg(title, Describe(window->Frame), Describe(window->ClientArea),
             window->Mapped ? QString() : QStringLiteral(", not shown"));
}

} // namespace

class FramedStartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framesStandWhereDesigned_data();
    void framesStandWhereDesigned();

private:
    // Reads both windows afresh; true when both are managed and shown.
    bool ReadWindows();
    bool BothPlaced() const {
        return view_->Frame.topLeft() == ViewFramePlace && panel_->Frame == PanelFrame;
    }
    QString Seen() const {
        return Describe(ViewTitle, view_) + QStringLiteral("; ") + Describe(PanelTitle, panel_);
    }
    bool ViewShowsSomething() const;

    XvfbServer server_;
    X11Screen screen_;
    WindowManager windowManager_;
    std::unique_ptr<UserInput> input_;
    VexlarProcess vexlar_;
    std::optional<FramedWindow> view_;
    std::optional<FramedWindow> panel_;
};

void FramedStartTest::init() {
    QString error;
    QVERIFY2(server_.Start(&error), qPrintable(error));
    QVERIFY2(screen_.Open(server_.DisplayName()), "cannot connect to the test's Xvfb");
    QVERIFY2(windowManager_.Start(server_.DisplayName(), screen_, &error), qPrintable(error));
    input_ = std::make_unique<UserInput>(server_.DisplayName());

    QVERIFY2(vexlar_.Start(server_.DisplayName(), &error), qPrintable(error));
}

void FramedStartTest::cleanup() {
    vexlar_.Kill();
    view_.reset();
    panel_.reset();
    input_.reset();
    windowManager_.Stop();
    screen_.Close();
    server_.Stop();
}

bool FramedStartTest::ReadWindows() {
    view_ = screen_.ManagedWindow(ViewTitle);
    panel_ = screen_.ManagedWindow(PanelTitle);
    return view_ && panel_ && view_->Mapped && panel_->Mapped;
}

bool FramedStartTest::ViewShowsSomething() const {
    // The raster sits one pixel in, under the panel's bevel.
    const Picture shown = screen_.Grab(QRect(view_->ClientArea.topLeft() + QPoint(1, 1), QSize(499, 499)));
    return !shown.IsEmpty() && !shown.IsAll(Picture::White);
}

void FramedStartTest::framesStandWhereDesigned_data() {
    QTest::addColumn<int>("start");
    for (int start = 1; start <= Starts; ++start)
        QTest::addRow("start %d", start) << start;
}

void FramedStartTest::framesStandWhereDesigned() {
    // The view's frame stands at its place from the moment it is shown: one put right only
    // later would be seen jumping, and might wait for the user's first drag to jump.
    QVERIFY2(screen_.WaitUntil(
                 [this] {
                     view_ = screen_.ManagedWindow(ViewTitle);
                     return view_ && view_->Mapped;
                 },
                 StartUpDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY2(view_->Frame.topLeft() == ViewFramePlace, qPrintable(Describe(ViewTitle, view_)));
    QCOMPARE(view_->ClientArea.size(), QSize(500, 500));

    // The panel's outer size depends on the margins of its frame, which are known only once
    // it is framed; its place is right from the start.
    QVERIFY2(screen_.WaitUntil([this] { return ReadWindows(); }, StartUpDeadline), qPrintable(Seen()));
    QVERIFY2(panel_->Frame.topLeft() == PanelFrame.topLeft(), qPrintable(Seen()));
    QVERIFY2(screen_.WaitUntil([this] { return ReadWindows() && BothPlaced(); }, ReactionDeadline),
             qPrintable(Seen()));

    // A place corrected late would show once the program has handled what the window manager
    // told it; the program answers a click only after all of that.
    QVERIFY(input_->Click(panel_->ClientArea.topLeft() + StartButton));
    QVERIFY2(screen_.WaitUntil([this] { return ViewShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY2(ReadWindows() && BothPlaced(), qPrintable(Seen()));

    QVERIFY(input_->Click(panel_->ClientArea.topLeft() + ExitButton));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

QTEST_GUILESS_MAIN(FramedStartTest)
#include "FramedStartTest.moc"
