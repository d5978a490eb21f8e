// The control panel: its form, the reading of the scene, the animation run and its pacing,
// and the requests that end the program.

#include "ControlPanel.h"

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "FormControl.h"
#include "Graph3d_2005.h"
#include "NumberText.h"
#include "OnScreenPlace.h"
#include "PanelFont.h"
#include "PanelSceneSource.h"
#include "PanelTable.h"
#include "PictureNarrator.h"
#include "ProgramConstants.h"
#include "ReportOwner.h"
#include "RunControl.h"
#include "RunFaultCause.h"
#include "SpeedBarStyle.h"
#include "TimerPacing.h"
#include "VexlarVersion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QWindow>

#include <array>
#include <string>

TControl_Panel* Control_Panel = nullptr;
TBox Box;
TBox NewBox;
bool TickFlag = false;

namespace {

// The outer size of the panel, frame included, as it was designed.
constexpr QSize PanelOuterSize(367, 284);
constexpr QPoint PanelPlace(34, 42);
// The view window's outer place: a top-level window's move() places its frame. Both places
// give way to a screen too small for them.
constexpr QPoint ViewPlace(400, 40);

void RepaintView() {
    if (Draw3D != nullptr)
        Draw3D->RepaintChanged();
}

} // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent) {
    Control_Panel = this; // Before the form is built: SetDrawCaption and the run reach it so.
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
    runs_ = new RunControl(this);
    connect(runs_, &RunControl::TicksSpent, this, [] { TickFlag = false; });

    // A timer is no widget, so the form description cannot hold it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(FirstTimerInterval);
    connect(Timer1, &QTimer::timeout, this, &TControl_Panel::Timer1Timer);
    Timer1->start();

    SetDrawCaption();
}

TControl_Panel::~TControl_Panel() {
    if (Control_Panel == this)
        Control_Panel = nullptr;
}

void TControl_Panel::SetDrawCaption() {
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

double TControl_Panel::ReadSceneField(int field) {
    return ReadNumberField(SceneFields()[static_cast<std::size_t>(field)], SceneFieldName(field));
}

FieldFailure TControl_Panel::CauseFailure(const RunFaultCause& cause, const std::string& message) {
    if (cause.Field >= SceneFieldCount) {
        // The eye and the normal live in the projection dialog: it opens again at the field.
        const int field = cause.Field;
        return FieldFailure([this, field] { sceneSource_->OpenProjectionField(field); }, message);
    }
    return FieldFailure(cause.Field >= 0 ? SceneFields()[static_cast<std::size_t>(cause.Field)] : nullptr,
                        message);
}

void TControl_Panel::ReportFailuresOf(const std::function<void()>& action) {
    HandleFailures(this, action);
}

void TControl_Panel::ReportFailuresOf(QWidget& owner, const std::function<void()>& action) {
    HandleFailures(&owner, action);
}

void TControl_Panel::Setting() {
    sceneSource_->StoreProjection(*Draw3D);
    Draw3D->IPrime.X = ReadSceneField(FirstProjectionField);
    Draw3D->IPrime.Y = ReadSceneField(FirstProjectionField + 1);
    Draw3D->JPrime.X = ReadSceneField(FirstProjectionField + 2);
    Draw3D->JPrime.Y = ReadSceneField(FirstProjectionField + 3);
    Draw3D->KPrime.X = ReadSceneField(FirstProjectionField + 4);
    Draw3D->KPrime.Y = ReadSceneField(FirstProjectionField + 5);
    Draw3D->XMin = ReadSceneField(FirstWindowField);
    Draw3D->XMax = ReadSceneField(FirstWindowField + 1);
    Draw3D->YMin = ReadSceneField(FirstWindowField + 2);
    Draw3D->YMax = ReadSceneField(FirstWindowField + 3);
}

void ReadBox() {
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < 3; ++axis)
            Box[corner][axis] = Control_Panel->ReadSceneField(3 * corner + axis);
    for (TPoint3D& corner : Box.Corner)
        corner.W = 1.0;
}

void DrawAxes() {
    DrawAxes(*Draw3D);
}

void WaitForTick() {
    // The screen takes what the last frame drew, erase and draw together.
    RepaintView();
    TickFlag = false;
    RunControl& runs = Control_Panel->Runs();
    runs.Waiting();
    // Blocks while nothing is pending, so a run costs no processor time between frames, and a
    // paused one none at all. A step asked for goes once the events at hand are dispatched.
    do {
        QCoreApplication::processEvents(runs.StepPending() ? QEventLoop::AllEvents
                                                           : QEventLoop::WaitForMoreEvents);
        if (Control_Panel->ExitRequested() || runs.Stopping())
            throw RunAbandoned{};
    } while (!runs.FrameMayGo(TickFlag));
}

void TControl_Panel::Movies() {
    if (exitRequested_ || !runs_->MayStart() || runDepth_ >= MaxRunNesting)
        return;
    // The run reads the panel only after it has cleared the picture, so every field is checked
    // first: a refused "Start" leaves the picture, the box and a run under way as they were.
    bool readable = false;
    HandleFailures(this, [this, &readable] {
        sceneSource_->CheckScene(); // in the run's order, so the same field is reported first
        readable = true;
    });
    if (!readable)
        return;
    ++runDepth_;
    HandleFailures(this, [this] {
        try {
            Run();
        } catch (...) {
            RepaintView(); // The report shows over what the run drew before it failed.
            throw;
        }
        RepaintView();
    });
    --runDepth_;
    if (runDepth_ == 0 && quitRequested_ && !exitRequested_)
        QCoreApplication::exit(0);
}

void TControl_Panel::Run() {
    // The panel's run: its scene from the panel's fields, its pictures on the view window, its
    // frames paced by Timer1. Nested runs share Box and NewBox, and Draw3D's fields.
    class PanelRun : public RunHost {
    public:
        void Setting(ViewEngine&) override { Control_Panel->Setting(); }
        void ReadBox(TBox&) override { ::ReadBox(); }
        void ShowView() override { Draw3D->setVisible(true); }
        void WaitForTick() override { ::WaitForTick(); }
    };
    PanelRun host;
    AnimationRun run(*Draw3D, Box, NewBox, host);
    RunControl::Entry entry(*runs_, run);
    try {
        run.Run();
    } catch (const FloatFault& fault) {
        entry.Faulted(run.Stage());
        // Where the cause is known, the report says which field to change and hands it back,
        // as it does for a field that holds no number.
        const RunFaultCause cause = RunFaultCause::Of(fault.Kind(), run);
        throw CauseFailure(cause, cause.Message(fault.what()));
    }
    entry.Ended();
}

void TControl_Panel::Exit() {
    exitRequested_ = true; // Every run's wait now unwinds without drawing another frame.
    if (Draw3D != nullptr)
        Draw3D->hide();
    QCoreApplication::exit(0);
}

void TControl_Panel::Timer1Timer() {
    HandleFailures(this, [this] {
        if (const auto interval = TimerPacing::NewInterval(Timer1->interval(), TrackBar1->value()))
            Timer1->setInterval(*interval);
        TickFlag = true;
    });
}

void TControl_Panel::ViewWindowClosed() {
    quitRequested_ = true;
    // A paused run is no run the user wants finished: the runs stop as at "Stop", and the
    // program ends as the outermost returns, at once. A playing run finishes first, and paused
    // runs below it go on after it.
    if (runs_->IsPaused()) {
        runs_->Stop();
    } else {
        runs_->ResumeAll();
        runs_->CloseWhenRunsEnd();
    }
    if (runDepth_ == 0)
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
