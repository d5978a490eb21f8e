// Vexlar under a real window manager: where the frames of its two windows stand after
// start-up, start after start, since a window manager frames a window in its own time.

#include "DesktopFixture.h"

#include <QTest>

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

class FramedStartTest : public QObject, private DesktopFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framesStandWhereDesigned_data();
    void framesStandWhereDesigned();
    void aSmallScreenHoldsBothTitleBars_data();
    void aSmallScreenHoldsBothTitleBars();

private:
    // Reads both windows afresh; true when both are managed and shown.
    bool ReadWindows();
    bool BothPlaced() const {
        return viewFrame_->Frame.topLeft() == ViewFramePlace && panelFrame_->Frame == PanelFrame;
    }
    QString Seen() const {
        return Describe(ViewTitle, viewFrame_) + QStringLiteral("; ") + Describe(PanelTitle, panelFrame_);
    }
    bool ViewFrameShowsSomething() const;

    std::optional<FramedWindow> viewFrame_;
    std::optional<FramedWindow> panelFrame_;
};

void FramedStartTest::init() {
    QString error;
    DesktopSetup setup;
    setup.Framed = true;
    QVERIFY2(StartDesktop(&error, setup), qPrintable(error));
}

void FramedStartTest::cleanup() {
    StopDesktop();
    viewFrame_.reset();
    panelFrame_.reset();
}

bool FramedStartTest::ReadWindows() {
    viewFrame_ = screen_.ManagedWindow(ViewTitle);
    panelFrame_ = screen_.ManagedWindow(PanelTitle);
    return viewFrame_ && panelFrame_ && viewFrame_->Mapped && panelFrame_->Mapped;
}

bool FramedStartTest::ViewFrameShowsSomething() const {
    // The raster sits one pixel in, under the panel's bevel.
    const Picture shown =
        screen_.Grab(QRect(viewFrame_->ClientArea.topLeft() + QPoint(1, 1), QSize(499, 499)));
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
    QVERIFY2(WaitForProgram(
                 [this] {
                     viewFrame_ = screen_.ManagedWindow(ViewTitle);
                     return viewFrame_ && viewFrame_->Mapped;
                 },
                 StartUpDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY2(viewFrame_->Frame.topLeft() == ViewFramePlace, qPrintable(Describe(ViewTitle, viewFrame_)));
    QCOMPARE(viewFrame_->ClientArea.size(), QSize(500, 500));

    // The panel's outer size depends on the margins of its frame, which are known only once
    // it is framed; its place is right from the start.
    QVERIFY2(WaitForProgram([this] { return ReadWindows(); }, StartUpDeadline), qPrintable(Seen()));
    QVERIFY2(panelFrame_->Frame.topLeft() == PanelFrame.topLeft(), qPrintable(Seen()));
    QVERIFY2(WaitForProgram([this] { return ReadWindows() && BothPlaced(); }, ReactionDeadline),
             qPrintable(Seen()));

    // A place corrected late would show once the program has handled what the window manager
    // told it; the program answers a click only after all of that.
    QVERIFY(input_->Click(panelFrame_->ClientArea.topLeft() + StartButton));
    QVERIFY2(WaitForProgram([this] { return ViewFrameShowsSomething(); }, ReactionDeadline),
             qPrintable(vexlar_.Said()));
    QVERIFY2(ReadWindows() && BothPlaced(), qPrintable(Seen()));

    QVERIFY(input_->Click(panelFrame_->ClientArea.topLeft() + ExitButton));
    QVERIFY2(vexlar_.EndedWithCodeZero(ExitDeadline), qPrintable(vexlar_.Said()));
}

void FramedStartTest::aSmallScreenHoldsBothTitleBars_data() {
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<QString>("scaleFactor"); // QT_SCALE_FACTOR, or empty for none
    QTest::newRow("640 x 480") << QSize(640, 480) << QString();
    QTest::newRow("1280 x 1024 at scale factor 2") << QSize(1280, 1024) << QStringLiteral("2");
}

void FramedStartTest::aSmallScreenHoldsBothTitleBars() {
    QFETCH(QSize, screenSize);
    QFETCH(QString, scaleFactor);
    DesktopSetup setup;
    setup.ScreenSize = screenSize;
    setup.Framed = true;
    if (!scaleFactor.isEmpty())
        setup.Environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    QString error;
    QVERIFY2(StartDesktop(&error, setup), qPrintable(error));

    const QRect screen(QPoint(0, 0), screenSize);
    // A title bar lies between the frame's top and the client area's, across the frame's width.
    const auto titleBarShown = [&screen](const FramedWindow& window) {
        const QRect titleBar(window.Frame.topLeft(),
                             QPoint(window.Frame.right(), window.ClientArea.top() - 1));
        return screen.contains(titleBar);
    };
    QVERIFY2(WaitForProgram(
                 [&] { return ReadWindows() && titleBarShown(*viewFrame_) && titleBarShown(*panelFrame_); },
                 StartUpDeadline),
             qPrintable(Seen() + QStringLiteral("; ") + vexlar_.Said()));
    // The panel fits at its place and stays there; the view moves no further than it must, so
    // it stands at the screen's right edge, to a device pixel's rounding of the scaled frame.
    const int scale = scaleFactor.isEmpty() ? 1 : scaleFactor.toInt();
    QVERIFY2((panelFrame_->Frame.topLeft() - PanelFrame.topLeft() * scale).manhattanLength() < scale,
             qPrintable(Seen()));
    QVERIFY2(screen.right() - viewFrame_->Frame.right() < scale, qPrintable(Seen()));
}

QTEST_GUILESS_MAIN(FramedStartTest)
#include "FramedStartTest.moc"
