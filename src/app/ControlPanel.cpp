// The control panel: its form, the reading of the scene, the animation run and its pacing,
// and the requests that end the program.

#include "ControlPanel.h"

#include "Arithmetic.h"
#include "FailureReport.h"
#include "Graph3d_2005.h"
#include "MalformedFieldMessage.h"
#include "NumberText.h"
#include "PanelFont.h"
#include "SpeedBarStyle.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <array>
#include <string_view>

TControl_Panel* Control_Panel = nullptr;
TBox Box;
TBox NewBox;
bool TickFlag = false;

namespace {

// The outer size of the panel, frame included, as it was designed.
constexpr QSize PanelOuterSize(367, 284);
constexpr QPoint PanelPlace(34, 42);
// The view window's outer place: a top-level window's move() places its frame.
constexpr QPoint ViewPlace(400, 40);

// Each frame of the first phase moves the box by (0, StepShift, StepShift): the double nearest
// to 0.06 pi, three step angles. Each frame of the later phases turns it by StepAngle, the
// double nearest to 2 pi / 100, so a phase of 100 frames is one full turn.
constexpr double StepShift = 0.1884955592153876;
constexpr double StepAngle = 0.06283185307179587;
constexpr int ShiftFrames = 33;
constexpr int TurnFrames = 100;

constexpr int MillisecondsPerSpeedStep = 50;

// Reads one edit box by the program's number rule. A text that is no number, or a number
// too large for a double, stops the reading with a failure naming the field.
double ReadField(QLineEdit* field, const QString& fieldName) {
    const QString text = field->text();
    const QByteArray bytes = text.toUtf8();
    NumberReading reading;
    try {
        reading = ReadNumber(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FloatFault& fault) {
        throw FieldFailure(field, fault.what());
    }
    if (!reading.IsNumber)
        throw FieldFailure(field, MalformedFieldMessage(fieldName, text, reading).toStdString());
    return reading.Value;
}

// The boundary of every handler: a failure is reported here and goes no further, since no
// exception may cross Qt's event dispatch.
template <typename Action> void HandleFailures(Action action) {
    try {
        action();
    } catch (const RunAbandoned&) {
        // "Exit" was clicked: the run just ends, without a word.
    } catch (const FieldFailure& failure) {
        ReportFailure(QString::fromStdString(failure.what()));
        if (QLineEdit* field = failure.Field()) {
            if (field->window()->isVisible())
                field->window()->activateWindow();
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        }
    } catch (const std::exception& failure) {
        ReportFailure(QString::fromStdString(failure.what()));
    } catch (...) {
        ReportFailure(QStringLiteral("Unexpected failure"));
    }
}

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
    for (QLabel* label : findChildren<QLabel*>()) {
        const bool small = label == StaticText18 || label == StaticText19;
        label->setFont(FittingPanelFont(small ? 9 : 15, label->text(), label->width()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    TrackBar1->setStyle(new SpeedBarStyle(this)); // its handle clear of "max" and "min"
    StaticText18->setToolTip(QStringLiteral("Vexlar version 1"));
    StaticText19->setToolTip(QStringLiteral("Type numbers with a decimal point, as in -0.4 or 1e-3"));
    move(PanelPlace);

    // A timer is no widget, so the form description cannot hold it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TControl_Panel::Timer1Timer);
    Timer1->start();

    SetDrawCaption();
}

TControl_Panel::~TControl_Panel() {
    if (Control_Panel == this)
        Control_Panel = nullptr;
}

void TControl_Panel::SetDrawCaption() {
    HandleFailures([this] {
        // The program body owns the view window, like this panel, and destroys both at the end.
        auto* view = new TDraw3D;
        connect(view, &TDraw3D::CloseRequested, this, &TControl_Panel::ViewWindowClosed);
        // The window is shown only once its caption, size, raster and place are settled: a
        // window manager then frames it once, where it belongs. Shown before, it would be
        // framed at one place and moved to another as the frame's margins became known.
        try {
            Draw3D->setWindowTitle(QStringLiteral("Vexlar"));
            Draw3D->resize(500, 500);
            Draw3D->SetImageSize(500, 500);
            Draw3D->FillImage(255, 255, 255);
            Draw3D->move(ViewPlace);
        } catch (...) {
            Draw3D->show(); // The main window stays within the user's reach, whatever failed.
            throw;
        }
        Draw3D->show();
    });
}

void TControl_Panel::Setting() {
    Draw3D->IPrime.X = ReadField(EditI1, QStringLiteral("i', x"));
    Draw3D->IPrime.Y = ReadField(EditI2, QStringLiteral("i', y"));
    Draw3D->JPrime.X = ReadField(EditJ1, QStringLiteral("j', x"));
    Draw3D->JPrime.Y = ReadField(EditJ2, QStringLiteral("j', y"));
    Draw3D->KPrime.X = ReadField(EditK1, QStringLiteral("k', x"));
    Draw3D->KPrime.Y = ReadField(EditK2, QStringLiteral("k', y"));
    Draw3D->XMin = ReadField(EditX1, QStringLiteral("Scale x, from"));
    Draw3D->XMax = ReadField(EditX2, QStringLiteral("Scale x, to"));
    Draw3D->YMin = ReadField(EditY1, QStringLiteral("Scale y, from"));
    Draw3D->YMax = ReadField(EditY2, QStringLiteral("Scale y, to"));
}

void ReadBox() {
    TControl_Panel& panel = *Control_Panel;
    const std::array<std::array<QLineEdit*, 3>, 8> fields{{
        {panel.EditA1, panel.EditA2, panel.EditA3},
        {panel.EditB1, panel.EditB2, panel.EditB3},
        {panel.EditC1, panel.EditC2, panel.EditC3},
        {panel.EditD1, panel.EditD2, panel.EditD3},
        {panel.EditAc1, panel.EditAc2, panel.EditAc3},
        {panel.EditBc1, panel.EditBc2, panel.EditBc3},
        {panel.EditCc1, panel.EditCc2, panel.EditCc3},
        {panel.EditDc1, panel.EditDc2, panel.EditDc3},
    }};
    static constexpr std::array<const char*, 8> cornerNames{"A", "B", "C", "D", "A'", "B'", "C'", "D'"};
    static constexpr std::array<const char*, 3> axisNames{"x", "y", "z"};
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            const QString name = QStringLiteral("%1, %2").arg(QLatin1String(cornerNames[corner]),
                                                              QLatin1String(axisNames[axis]));
            Box[corner][axis] = ReadField(fields[corner][axis], name);
        }
    }
    for (TPoint3D& corner : Box.Corner)
        corner.W = 1.0;
}

void DrawAxes() {
    TDraw3D& view = *Draw3D;
    // The z axis takes the x extent: the window has no depth of its own.
    view.AxisEndX.X = view.XMax;
    view.AxisEndX.Y = 0.0;
    view.AxisEndX.Z = 0.0;
    view.AxisEndY.X = 0.0;
    view.AxisEndY.Y = view.YMax;
    view.AxisEndY.Z = 0.0;
    view.AxisEndZ.X = 0.0;
    view.AxisEndZ.Y = 0.0;
    view.AxisEndZ.Z = view.XMax;
    view.AxisOrigin.X = 0.0;
    view.AxisOrigin.Y = 0.0;
    view.AxisOrigin.Z = 0.0;
    view.DrawSegment(view.AxisOrigin, view.AxisEndX, 255, 0, 0);
    view.DrawSegment(view.AxisOrigin, view.AxisEndY, 255, 0, 0);
    view.DrawSegment(view.AxisOrigin, view.AxisEndZ, 255, 0, 0);
}

void WaitForTick() {
    // The screen takes what the last frame drew, erase and draw together.
    RepaintView();
    TickFlag = false;
    // Blocks while nothing is pending, so a run costs no processor time between frames.
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (Control_Panel->ExitRequested())
            throw RunAbandoned{};
    } while (!TickFlag);
}

void TControl_Panel::Movies() {
    if (exitRequested_ || runDepth_ >= MaxRunNesting)
        return;
    ++runDepth_;
    HandleFailures([this] {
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
    TDraw3D& view = *Draw3D;
    Setting();
    view.FillImage(255, 255, 255);
    view.Pen().SetPenMode(PenMode::NotXor);
    view.setVisible(true);
    view.SetWindow(view.XMin, view.XMax, view.YMin, view.YMax);
    ReadBox();
    DrawAxes();
    view.DrawBox(Box, 0, 0, 255);

    TMatrix4 shift;
    TMatrix4 turnX;
    TMatrix4 turnY;
    TMatrix4 turnZ;
    MakeTranslation(TPoint3D{0.0, StepShift, StepShift, 0.0}, shift);
    MakeRotationX(StepAngle, turnX);
    MakeRotationY(StepAngle, turnY);
    MakeRotationZ(StepAngle, turnZ);

    // Reading the box again gives the same corners, and drawing it again leaves the axes alone;
    // the first frame draws the start box for good.
    ReadBox();
    view.DrawBox(Box, 0, 0, 255);

    struct Phase {
        const TMatrix4& Step;
        int Frames;
    };
    const std::array<Phase, 4> phases{
        {{shift, ShiftFrames}, {turnX, TurnFrames}, {turnY, TurnFrames}, {turnZ, TurnFrames}}};
    for (const Phase& phase : phases) {
        for (int frame = 0; frame < phase.Frames; ++frame) {
            TransformBox(Box, phase.Step, NewBox);
            WaitForTick();
            view.DrawBox(Box, 0, 0, 255);
            view.DrawBox(NewBox, 0, 0, 255);
            Box = NewBox;
        }
    }
    view.DrawBox(Box, 0, 0, 255);
}

void TControl_Panel::Exit() {
    exitRequested_ = true; // Every run's wait now unwinds without drawing another frame.
    if (Draw3D != nullptr)
        Draw3D->hide();
    QCoreApplication::exit(0);
}

void TControl_Panel::Timer1Timer() {
    HandleFailures([this] {
        // Qt restarts a timer even for an equal interval; an equal one must change nothing.
        const int interval = TrackBar1->value() * MillisecondsPerSpeedStep;
        if (Timer1->interval() != interval)
            Timer1->setInterval(interval);
        TickFlag = true;
    });
}

void TControl_Panel::ViewWindowClosed() {
    quitRequested_ = true;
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
