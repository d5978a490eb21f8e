#pragma once
// The control panel TControl_Panel: its form, the program object it and the view window drive,
// the timer that paces the runs, and the program's quit and exit requests.

#include "FailureBoundary.h"
#include "ProgramModel.h"
#include "RunControls.h"
#include "Scene.h"
#include "ui_ControlPanel.h"

#include <QWidget>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QTimer;
class RunControl;

class TControl_Panel : public QWidget, public Ui::TControl_Panel {
    Q_OBJECT

public:
    // Runs nested by "Start" during a run stop here: a held key would otherwise stack them
    // without end.
    static constexpr int MaxRunNesting = RunControls::MaxNesting;

    explicit TControl_Panel(QWidget* parent = nullptr);
    ~TControl_Panel() override;

    QTimer* Timer1 = nullptr; // Paces the frames; not a control, so it is built in code.

    // The program object the panel and the view window drive: it draws on the view window.
    ProgramModel& Program() { return *program_; }

    // The panel's 34 number fields in the order a scene numbers them.
    std::array<QLineEdit*, SceneFieldCount> SceneFields() const { return sceneFields_; }
    // The fields' texts as typed, the speed bar's position and the program's projection.
    Scene TypedScene() const;

    // The failure that reports a fault with the field to change, and hands that field back:
    // one of the panel's, or the eye or the normal in the projection dialog.
    FieldFailure FieldFailureAt(int field, const std::string& message);

    // Runs an action of the windows inside the panel's own failure boundary: a failure is
    // reported as "Start" reports it, and a field that holds no number gets the focus after OK.
    // The report stands over the panel, or over the window whose action it is.
    void ReportFailuresOf(const std::function<void()>& action);
    void ReportFailuresOf(QWidget& owner, const std::function<void()>& action);

    // The runs under way, counting one that faulted while its report is open.
    int RunDepth() const { return program_->Depth() + faultsReported_; }
    // Pause, step and stop of the runs under way.
    RunControl& Runs() { return *runs_; }
    bool QuitRequested() const { return quitRequested_; }
    bool ExitRequested() const { return exitRequested_; }

public slots:
    // "Start": a run of the panel's scene, on top of any under way.
    void StartRun();
    void Exit();
    // An expiry of Timer1: the interval follows the speed bar, and the innermost run takes its
    // next frame.
    void PacingTick();
    // The view window was closed: the program ends now, or when the outermost run ends.
    void ViewWindowClosed();

signals:
    // A fault's report names the eye's or the normal's field: the projection dialog opens at it.
    void ProjectionFieldHandedBack(int field);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void CreateViewWindow();
    // What a step of the program object drew, reported and ended.
    void AfterStep(const ProgramModel::Step& step);
    // A report stands over the runs while it is open, holding them.
    void Report(const ProgramModel::Step& step);
    // Whether the event loop at hand is a dialog's or a menu's own, above the loop the timer
    // ticks in otherwise.
    bool InDialogLoop() const;
    void RepaintView();
    void KeepOuterSize();
    void FillInFromTable();

    std::array<QLineEdit*, SceneFieldCount> sceneFields_{};
    std::unique_ptr<ProgramModel> program_;
    RunControl* runs_ = nullptr;
    bool heldByDialog_ = false;   // the runs are held by a loop above theirs
    int tickLoopLevel_ = INT_MAX; // the event loop's depth where the timer ticks outside dialogs
    int faultsReported_ = 0;      // reports open of runs that faulted
    bool quitRequested_ = false;
    bool exitRequested_ = false;
    bool framed_ = false; // the outer size was set from a window manager's frame
};

extern TControl_Panel* Control_Panel;
