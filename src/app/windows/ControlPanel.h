#pragma once
// The control panel TControl_Panel and the animation it runs: reading the scene from the
// panel, the run of 333 frames paced by Timer1, and the program's quit and exit requests.
// The unit's routines ReadBox, DrawAxes and WaitForTick work on its globals.

#include "FailureBoundary.h"
#include "Geometry.h"
#include "RunControls.h"
#include "Scene.h"
#include "ui_ControlPanel.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class PanelSceneSource;
class QLineEdit;
class QTimer;
class RunControl;

struct RunFaultCause;

class TControl_Panel : public QWidget, public Ui::TControl_Panel {
    Q_OBJECT

public:
    // Runs nested by "Start" during a run stop here: deeper ones would only eat the stack.
    static constexpr int MaxRunNesting = RunControls::MaxNesting;

    explicit TControl_Panel(QWidget* parent = nullptr);
    ~TControl_Panel() override;

    QTimer* Timer1 = nullptr; // Paces the frames; not a control, so it is built in code.

    // Copies the projection, i', j', k' and the visible window from the panel into Draw3D's fields.
    void Setting();

    // The panel's 34 number fields in the order a scene numbers them.
    std::array<QLineEdit*, SceneFieldCount> SceneFields() const { return sceneFields_; }
    // Reads a field by the program's number rule; a text that is no number throws FieldFailure.
    double ReadSceneField(int field);

    // The failure that reports a run's fault with its cause, and hands back the field the cause
    // names: one of the panel's, or the eye or the normal in the projection dialog.
    FieldFailure CauseFailure(const RunFaultCause& cause, const std::string& message);

    // Runs an action of the windows inside the panel's own failure boundary: a failure is
    // reported as "Start" reports it, and a field that holds no number gets the focus after OK.
    // The report stands over the panel, or over the window whose action it is.
    void ReportFailuresOf(const std::function<void()>& action);
    void ReportFailuresOf(QWidget& owner, const std::function<void()>& action);

    int RunDepth() const { return runDepth_; }
    // Pause, step and stop of the runs under way.
    RunControl& Runs() { return *runs_; }
    // Where the panel's projection and the reading of its scene come from; set once, before any
    // run, by whoever lays the scene over the panel.
    void SetSceneSource(PanelSceneSource& source) { sceneSource_ = &source; }
    bool QuitRequested() const { return quitRequested_; }
    bool ExitRequested() const { return exitRequested_; }

public slots:
    void Movies();
    void Exit();
    void Timer1Timer();
    // The view window was closed: the program ends now, or when the outermost run returns.
    void ViewWindowClosed();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void SetDrawCaption();
    void Run();
    void KeepOuterSize();
    void FillInFromTable();

    std::array<QLineEdit*, SceneFieldCount> sceneFields_{};
    RunControl* runs_ = nullptr;
    PanelSceneSource* sceneSource_ = nullptr;
    int runDepth_ = 0;
    bool quitRequested_ = false;
    bool exitRequested_ = false;
    bool framed_ = false; // the outer size was set from a window manager's frame
};

extern TControl_Panel* Control_Panel;
extern TBox Box;
extern TBox NewBox;
extern bool TickFlag;

// Reads the 24 corner coordinates from the panel into Box, then sets every W to 1.
void ReadBox();
// Sets the axis points from Draw3D's window and draws the three axes in red.
void DrawAxes();
// Returns at the next tick of Timer1, dispatching every event meanwhile.
void WaitForTick();
