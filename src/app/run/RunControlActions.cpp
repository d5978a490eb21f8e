// The run controls as actions of a window, kept in step with the runs.

#include "RunControlActions.h"

#include "CommandActions.h"
#include "FailureBoundary.h"
#include "GoToPictureDialog.h"
#include "RunControl.h"

#include <QAction>
#include <QChildEvent>
#include <QDialog>
#include <QMenu>
#include <QWidget>

RunControlActions::RunControlActions(QWidget& window, RunControl& control, CommandWindow which)
    : QObject(&window), control_(control), which_(which) {
    setObjectName(QStringLiteral("RunControlActions"));
    place_ = MakeCommandAction(which, "RunPlace", this);
    place_->setEnabled(false);
    // Mnemonics are given as a menu opens, clear of the edit boxes' own entries.
    pause_ = MakeCommandAction(which, "PauseRun", this);
    // Each answers within the panel's failure boundary, as every handler of the program does.
    // A report belongs to the window whose menu or key asked for it.
    // The slots hold plain pointers by value: they outlive this constructor and its locals.
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    const auto handle = [owner, runs](void (RunControl::*control)()) {
        return [owner, runs, control] { HandleFailures(owner, [runs, control] { (runs->*control)(); }); };
    };
    connect(pause_, &QAction::triggered, this, handle(&RunControl::TogglePause));
    step_ = MakeCommandAction(which, "StepRun", this);
    connect(step_, &QAction::triggered, this, handle(&RunControl::Step));
    stop_ = MakeCommandAction(which, "StopRun", this);
    connect(stop_, &QAction::triggered, this, handle(&RunControl::Stop));
    for (QAction* action : {pause_, step_, stop_})
        window.addAction(action);
    MakeGoToActions(window);
    // A dialog of the window, such as the projection's, is a window of its own, where the
    // window's keys would not reach; the pause's keys work there too, as they do in the window.
    window.installEventFilter(this);
    connect(&control_, &RunControl::Changed, this, &RunControlActions::Follow);
    Follow();
}

bool RunControlActions::eventFilter(QObject* watched, QEvent* event) {
    // A child is polished once it is whole, before it is first shown.
    if (event->type() == QEvent::ChildPolished) {
        auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
        if (dialog != nullptr && !dialog->actions().contains(pause_))
            dialog->addAction(pause_);
    }
    return QObject::eventFilter(watched, event);
}

void RunControlActions::Follow() {
    // Without a run the keys fall through to the window as if these actions were not there.
    CommandState state;
    state.Runs = control_.Controls().RunMenu();
    for (QAction* action : {place_, pause_, step_, stop_, stepBack_, first_, last_, goTo_, goToNote_}) {
        const Command* command = CommandTable::Find(which_, action->objectName().toStdString());
        ShowStatus(*action, command->StatusIn(state));
    }
}

void RunControlActions::MakeGoToActions(QWidget& window) {
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    const auto make = [&](const char* id, auto slot) {
        QAction* action = MakeCommandAction(which_, id, this);
        connect(action, &QAction::triggered, this, [owner, runs, slot] {
            HandleFailures(owner, [runs, slot] { slot(*runs); });
        });
        window.addAction(action);
        return action;
    };
    stepBack_ = make("StepBackRun", [](RunControl& runs) { runs.StepBack(); });
    first_ = make("FirstPicture", [](RunControl& runs) { runs.GoToFirst(); });
    last_ = make("LastPicture", [](RunControl& runs) { runs.GoToLast(); });
    goTo_ = MakeCommandAction(which_, "GoToPicture", this);
    connect(goTo_, &QAction::triggered, this, [this, owner] { AskForPicture(*owner); });
    window.addAction(goTo_);
    goToNote_ = MakeCommandAction(which_, "GoToNote", this);
    goToNote_->setEnabled(false);
}

void RunControlActions::AskForPicture(QWidget& window) {
    if (!control_.Controls().MayGoTo())
        return;
    const RunControls::Menu menu = control_.Controls().RunMenu();
    auto* dialog = new GoToPictureDialog(window, QString::fromStdString(menu.GoTo).remove(QChar(0x2026)),
                                         QString::fromStdString(menu.GoToPrompt), control_.Place().Picture);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    connect(dialog, &GoToPictureDialog::PictureChosen, this,
            [owner, runs](int picture) { HandleFailures(owner, [runs, picture] { runs->GoTo(picture); }); });
    // Window-modal and without a loop of its own: the paused run's wait goes on dispatching.
    dialog->open();
}
