// The control panel: its form, the program object it drives with Start and the pacing timer,
// and the requests that end the program.

#include "ControlPanel.h"

#include "FormControl.h"
#include "Graph3d_2005.h"
#include "OnScreenPlace.h"
#include "PanelFont.h"
#include "PanelTable.h"
#include "RunControl.h"
#include "SpeedBarStyle.h"
#include "TimerPacing.h"
#include "VexlarVersion.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

TControl_Panel* Control_Panel = nullptr;

namespace {

// The outer size of the panel, frame included, as it was designed.
constexpr QSize PanelOuterSize(367, 284);
constexpr QPoint PanelPlace(34, 42);
// The view window's outer place: a top-level window's move() places its frame. Both places
// give way to a screen too small for them.
constexpr QPoint ViewPlace(400, 40);

} // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent) {
    Control_Panel = this; // Before the form is built: the view window's creation reaches it so.
    // A form description holds no pixel font heights, so they are set here. The panel's comes
    // first: each control then lays out its text once, in the face it keeps.
    setFont(PanelFont(10));
    setupUi(this);
    FillInFromTable();
    for (QLabel* label : findChildren<QLabel*>()) {
        const int pixels = LabelPixelSizeOf(label->objectName().toStdString());
        label->setFont(FittingPanelFont(pixels, label->text(), label->width()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    TrackBar1->setStyle(new SpeedBarStyle(this)); // its handle clear of "max" and "min"
    new OnScreenPlace(*this, PanelPlace);

    // A timer is no widget, so the form description cannot hold it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(FirstTimerInterval);
    connect(Timer1, &QTimer::timeout, this, &TControl_Panel::PacingTick);
    Timer1->start();

    CreateViewWindow();
    // The runs draw on the view window's raster; without one, on a raster nobody sees.
    program_ = Draw3D != nullptr ? std::make_unique<ProgramModel>(*Draw3D) : std::make_unique<ProgramModel>();
    runs_ = new RunControl(*program_, this);
    connect(runs_, &RunControl::Delivered, this, &TControl_Panel::AfterStep);
}

TControl_Panel::~TControl_Panel() {
    if (Control_Panel == this)
        Control_Panel = nullptr;
}

void TControl_Panel::CreateViewWindow() {
    HandleFailures(this, [this] {
        // The program body owns the view window, like this panel, and destroys both at the end.
        auto* view = new TDraw3D;
        connect(view, &TDraw3D::CloseRequested, this, &TControl_Panel::ViewWindowClosed);
        // The window is shown only once its caption, size, raster and place are settled: a
        // window manager then frames it once, where it belongs. Shown before, it would be
        // framed at one place and moved to another as the frame's margins became known.
        try {
            Draw3D->setWindowTitle(QStringLiteral("Vexlar"));
            Draw3D->resize(PictureSize, PictureSize);
            Draw3D->SetImageSize(PictureSize, PictureSize);
            Draw3D->FillImage(255, 255, 255);
            new OnScreenPlace(*Draw3D, ViewPlace);
        } catch (...) {
            Draw3D->show(); // The main window stays within the user's reach, whatever failed.
            throw;
        }
        Draw3D->show();
    });
}

void TControl_Panel::FillInFromTable() {
    // The form places the controls; what they hold and say comes from the panel's table, which
    // the page fills its panel in from too.
    for (int field = 0; field < SceneFieldCount; ++field) {
        const auto at = static_cast<std::size_t>(field);
        sceneFields_[at] = FormControl<QLineEdit>(*this, PanelFieldWidgets[at]);
        sceneFields_[at]->setText(QString::fromStdString(PanelInitialText(field)));
    }
    for (const PanelRow& row : PanelRows)
        FormControl<QLabel>(*this, row.LabelWidget)->setText(FormText(row.Label));
    for (const PanelGroup& group : PanelGroups)
        FormControl<QLabel>(*this, group.HeadingWidget)->setText(FormText(group.Heading));
    auto* bar = FormControl<QSlider>(*this, PanelSpeedBar.Widget);
    bar->setRange(PanelSpeedBar.Minimum, PanelSpeedBar.Maximum);
    bar->setValue(PanelSpeedBar.Initial);
    FormControl<QLabel>(*this, VersionWidget)->setToolTip(QString::fromStdString(VersionTip(VexlarVersion)));
    FormControl<QLabel>(*this, NumberHintWidget)->setToolTip(FormText(NumberHint));
}

Scene TControl_Panel::TypedScene() const {
    Scene scene;
    for (int field = 0; field < SceneFieldCount; ++field)
        scene.Texts[static_cast<std::size_t>(field)] =
            sceneFields_[static_cast<std::size_t>(field)]->text().toStdString();
    scene.Speed = TrackBar1->value();
    scene.Projection = program_->Projection();
    return scene;
}

FieldFailure TControl_Panel::FieldFailureAt(int field, const std::string& message) {
    if (field >= SceneFieldCount) {
        // The eye and the normal live in the projection dialog: it opens again at the field.
        return FieldFailure([this, field] { emit ProjectionFieldHandedBack(field); }, message);
    }
    return FieldFailure(field >= 0 ? SceneFields()[static_cast<std::size_t>(field)] : nullptr, message);
}

void TControl_Panel::ReportFailuresOf(const std::function<void()>& action) {
    HandleFailures(this, action);
}

void TControl_Panel::ReportFailuresOf(QWidget& owner, const std::function<void()>& action) {
    HandleFailures(&owner, action);
}

void TControl_Panel::RepaintView() {
    if (Draw3D != nullptr)
        Draw3D->RepaintChanged();
}

void TControl_Panel::StartRun() {
    if (exitRequested_)
        return;
    // The program object reads and checks every field before it clears the picture, so a
    // refused "Start" leaves the picture, the box and a run under way as they were.
    const ProgramModel::Step step = program_->Start(TypedScene());
    if (step.What != ProgramModel::Step::Refused && Draw3D != nullptr)
        Draw3D->setVisible(true);
    runs_->Deliver(step);
}

void TControl_Panel::AfterStep(const ProgramModel::Step& step) {
    // The screen takes what the step drew, erase and draw together, at the next repaint.
    RepaintView();
    if (step.What == ProgramModel::Step::Faulted ||
        (step.What == ProgramModel::Step::Refused && !step.Message.empty()))
        Report(step);
    else if (program_->Depth() == 0 && quitRequested_ && !exitRequested_)
        QCoreApplication::exit(0);
}

void TControl_Panel::Report(const ProgramModel::Step& step) {
    // The report's own loop goes on; the runs below it wait until OK, as they waited below the
    // report of a run started inside them.
    program_->Hold();
    // A run that faulted is over only once its report is closed.
    const int faulted = step.What == ProgramModel::Step::Faulted ? 1 : 0;
    faultsReported_ += faulted;
    HandleFailures(this, [this, &step] { throw FieldFailureAt(step.Field, step.Message); });
    faultsReported_ -= faulted;
    // The runs go on once the handler that met the report has returned to the event loop, as a
    // wait goes on only once the handlers it dispatched have returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (heldByDialog_ && !InDialogLoop()) {
                heldByDialog_ = false;
                program_->Release();
            }
            runs_->Deliver(program_->Release());
        },
        Qt::QueuedConnection);
}

bool TControl_Panel::InDialogLoop() const {
    return QThread::currentThread()->loopLevel() > tickLoopLevel_;
}

void TControl_Panel::Exit() {
    exitRequested_ = true; // Ends every run at once, without another frame.
    program_->Exit();
    if (Draw3D != nullptr)
        Draw3D->hide();
    QCoreApplication::exit(0);
}

void TControl_Panel::PacingTick() {
    HandleFailures(this, [this] {
        const int elapsed = Timer1->interval();
        if (const auto interval = TimerPacing::NewInterval(Timer1->interval(), TrackBar1->value()))
            Timer1->setInterval(*interval);
        if (exitRequested_)
            return;
        // A tick that comes inside a dialog's or a menu's own loop, deeper than the loop the
        // timer ticks in otherwise, is kept for the runs below it, which take it once the loop
        // has ended.
        tickLoopLevel_ = std::min(tickLoopLevel_, QThread::currentThread()->loopLevel());
        const bool inDialog = InDialogLoop();
        if (inDialog && !heldByDialog_) {
            heldByDialog_ = true;
            program_->Hold();
        }
        ProgramModel::Step step = program_->Tick(elapsed);
        if (!inDialog && heldByDialog_) {
            heldByDialog_ = false;
            step = program_->Release();
        }
        runs_->Deliver(step);
    });
}

void TControl_Panel::ViewWindowClosed() {
    quitRequested_ = true;
    // A paused run is no run the user wants finished: the runs stop as at "Stop", and the
    // program ends at once. A playing run finishes first, and paused runs below it go on after
    // it.
    if (runs_->IsPaused()) {
        runs_->Stop();
    } else {
        runs_->ResumeAll();
        runs_->CloseWhenRunsEnd();
    }
    if (program_->Depth() == 0)
        QCoreApplication::exit(0);
}

void TControl_Panel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    KeepOuterSize();
}

void TControl_Panel::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepOuterSize();
}

void TControl_Panel::KeepOuterSize() {
    // The frame's size is known only once a window manager has framed the window; until then,
    // and always without one, the margins are zero and the client area is the outer size.
    // Once framed, the size is the user's: a maximised window has other margins and must not
    // be resized behind the window manager's back.
    if (framed_)
        return;
    const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull())
        return;
    framed_ = true;
    resize(PanelOuterSize.width() - margins.left() - margins.right(),
           PanelOuterSize.height() - margins.top() - margins.bottom());
}
