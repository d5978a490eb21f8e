// The run controls as actions of a window, kept in step with the runs.

#include "RunControlActions.h"

#include "FailureBoundary.h"
#include "RunControl.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

RunControlActions::RunControlActions(QWidget& window, RunControl& control, const Keys& keys)
    : QObject(&window), control_(control) {
    setObjectName(QStringLiteral("RunControlActions"));
    place_ = new QAction(this);
    place_->setEnabled(false);
    // No mnemonics: the edit boxes' menus already give P, U, R and T to their own entries.
    pause_ = new QAction(tr("Pause"), this);
    pause_->setShortcuts(keys.Pause);
    // Each answers within the panel's failure boundary, as every handler of the program does.
    // A report belongs to the window whose menu or key asked for it.
    // The slots hold plain pointers by value: they outlive this constructor and its locals.
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    const auto handle = [owner, runs](void (RunControl::*control)()) {
        return [owner, runs, control] {
            HandleFailures(owner, [runs, control] { (runs->*control)(); });
        };
    };
    connect(pause_, &QAction::triggered, this, handle(&RunControl::TogglePause));
    step_ = new QAction(tr("Step one frame"), this);
    step_->setShortcuts(keys.Step);
    connect(step_, &QAction::triggered, this, handle(&RunControl::Step));
    stop_ = new QAction(tr("Stop"), this);
    stop_->setShortcuts(keys.Stop);
    connect(stop_, &QAction::triggered, this, handle(&RunControl::Stop));
    for (QAction* action : {pause_, step_, stop_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    connect(&control_, &RunControl::Changed, this, &RunControlActions::Follow);
    Follow();
}

void RunControlActions::AddTo(QMenu& menu) const {
    if (!control_.IsRunning())
        return;
    if (!menu.isEmpty())
        menu.addSeparator();
    menu.addActions({place_, pause_, step_, stop_});
}

void RunControlActions::Follow() {
    // Without a run the keys fall through to the window as if these actions were not there.
    const bool running = control_.IsRunning() && !control_.Stopping();
    const bool paused = running && control_.IsPaused();
    place_->setText(control_.PlaceLine());
    pause_->setText(paused ? tr("Resume") : tr("Pause"));
    pause_->setEnabled(running);
    step_->setEnabled(paused);
    stop_->setEnabled(running);
}
