// The run controls as actions of a window, kept in step with the runs.

#include "RunControlActions.h"

#include "FailureBoundary.h"
#include "GoToPictureDialog.h"
#include "RunControl.h"

#include <QAction>
#include <QChildEvent>
#include <QDialog>
#include <QMenu>
#include <QWidget>

RunControlActions::RunControlActions(QWidget& window, RunControl& control, const Keys& keys)
    : QObject(&window), control_(control) {
    setObjectName(QStringLiteral("RunControlActions"));
    place_ = new QAction(this);
    place_->setEnabled(false);
    // Mnemonics are given as a menu opens, clear of the edit boxes' own entries.
    pause_ = new QAction(this);
    pause_->setShortcuts(keys.Pause);
    // Each answers within the panel's failure boundary, as every handler of the program does.
    // A report belongs to the window whose menu or key asked for it.
    // The slots hold plain pointers by value: they outlive this constructor and its locals.
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    const auto handle = [owner, runs](void (RunControl::*control)()) {
        return [owner, runs, control] { HandleFailures(owner, [runs, control] { (runs->*control)(); }); };
    };
    connect(pause_, &QAction::triggered, this, handle(&RunControl::TogglePause));
    step_ = new QAction(this);
    step_->setShortcuts(keys.Step);
    connect(step_, &QAction::triggered, this, handle(&RunControl::Step));
    stop_ = new QAction(this);
    stop_->setShortcuts(keys.Stop);
    connect(stop_, &QAction::triggered, this, handle(&RunControl::Stop));
    for (QAction* action : {pause_, step_, stop_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    MakeGoToActions(window, keys);
    // A dialog of the window, such as the projection's, is a window of its own, where the
    // window's keys would not reach; the pause's keys work there too, as they do in the window.
    window.installEventFilter(this);
    connect(&control_, &RunControl::Changed, this, &RunControlActions::Follow);
    Follow();
}

void RunControlActions::AddTo(QMenu& menu) const {
    if (!control_.IsRunning())
        return;
    if (!menu.isEmpty())
        menu.addSeparator();
    menu.addActions({place_, pause_, step_, stop_});
    menu.addSeparator();
    menu.addActions({stepBack_, first_, last_, goTo_});
    if (!goToNote_->text().isEmpty())
        menu.addAction(goToNote_);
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
    const RunControls::Menu menu = control_.Controls().RunMenu();
    place_->setText(QString::fromStdString(menu.Line));
    pause_->setText(QString::fromStdString(menu.Pause));
    step_->setText(QString::fromStdString(menu.Step));
    stop_->setText(QString::fromStdString(menu.Stop));
    pause_->setEnabled(menu.CanPause);
    step_->setEnabled(menu.CanStep);
    stop_->setEnabled(menu.CanStop);
    stepBack_->setText(QString::fromStdString(menu.StepBack));
    first_->setText(QString::fromStdString(menu.First));
    last_->setText(QString::fromStdString(menu.Last));
    goTo_->setText(QString::fromStdString(menu.GoTo));
    goToNote_->setText(QString::fromStdString(menu.GoToNote));
    for (QAction* action : {stepBack_, first_, last_, goTo_})
        action->setEnabled(menu.CanGoTo);
}

void RunControlActions::MakeGoToActions(QWidget& window, const Keys& keys) {
    QWidget* const owner = &window;
    RunControl* const runs = &control_;
    const auto make = [&](const QList<QKeySequence>& shortcuts, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [owner, runs, slot] { HandleFailures(owner, [runs, slot] { slot(*runs); }); });
        window.addAction(action);
        return action;
    };
    stepBack_ = make(keys.StepBack, [](RunControl& runs) { runs.StepBack(); });
    first_ = make(keys.First, [](RunControl& runs) { runs.GoToFirst(); });
    last_ = make(keys.Last, [](RunControl& runs) { runs.GoToLast(); });
    goTo_ = new QAction(this);
    goTo_->setShortcuts(keys.GoTo);
    goTo_->setShortcutContext(Qt::WindowShortcut);
    connect(goTo_, &QAction::triggered, this, [this, owner] { AskForPicture(*owner); });
    window.addAction(goTo_);
    goToNote_ = new QAction(this);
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
