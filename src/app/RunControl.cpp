// The runs' pause, step and stop, and the view window's caption that says where a paused run is.

#include "RunControl.h"

#include "AnimationRun.h"
#include "ControlPanel.h"
#include "Graph3d_2005.h"

#include <QAccessible>

#include <algorithm>
#include <cassert>

RunControl::RunControl(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("RunControl"));
}

RunControl::Entry::Entry(RunControl& control, const AnimationRun& run) : control_(control) {
    control_.runs_.push_back({&run});
    control_.Announce();
}

RunControl::Entry::~Entry() {
    control_.runs_.pop_back();
    if (control_.runs_.empty())
        control_.stopping_ = false;
    // Runs while a run unwinds from a failure or a stop: nothing may leave here.
    try {
        control_.Announce();
    } catch (...) {
    }
}

bool RunControl::IsPaused() const {
    return !runs_.empty() && runs_.back().Paused;
}

RunPlace RunControl::Place() const {
    if (runs_.empty())
        return RunPlace::AfterRun();
    // Only a wait lets the windows ask, and a run waits in its frames; before its first wait
    // the screen is about to show the set-up's picture.
    return RunPlace::Waiting(std::max(1, runs_.back().Run->Stage().FrameOfRun));
}

QString RunControl::PlaceLine() const {
    if (runs_.empty())
        return {};
    const QString place = QString::fromStdString(Place().Text());
    return IsPaused() ? tr("Paused at %1").arg(place) : tr("Running at %1").arg(place);
}

void RunControl::Waiting() {
    // Only a pause shows the place in the caption; a run that goes on needs no word per frame
    // beyond the menu's line.
    Announce();
}

bool RunControl::FrameMayGo() {
    assert(!runs_.empty());
    Record& innermost = runs_.back();
    if (!innermost.Paused)
        return TickFlag;
    if (innermost.Steps == 0)
        return false;
    --innermost.Steps;
    return true;
}

bool RunControl::StepPending() const {
    return IsPaused() && runs_.back().Steps > 0;
}

void RunControl::Pause() {
    if (runs_.empty() || stopping_ || runs_.back().Paused)
        return;
    runs_.back().Paused = true;
    Announce();
}

void RunControl::Resume() {
    if (!IsPaused())
        return;
    runs_.back().Paused = false;
    runs_.back().Steps = 0;
    // The ticks that came during the pause are spent: the next frame waits for the next tick.
    TickFlag = false;
    Announce();
}

void RunControl::TogglePause() {
    if (IsPaused())
        Resume();
    else
        Pause();
}

void RunControl::Step() {
    if (IsPaused() && !stopping_)
        ++runs_.back().Steps;
}

void RunControl::Stop() {
    if (runs_.empty() || stopping_)
        return;
    stopping_ = true;
    Announce();
}

void RunControl::ResumeAll() {
    if (runs_.empty())
        return;
    if (IsPaused())
        TickFlag = false;
    for (Record& run : runs_) {
        run.Paused = false;
        run.Steps = 0;
    }
    Announce();
}

void RunControl::Announce() {
    if (Draw3D != nullptr) {
        const QString before = Draw3D->windowTitle();
        // A stop unwinds the runs below the innermost; none of them shows a pause on the way.
        if (!IsPaused() || stopping_) {
            // Outside a pause the caption is the window's own, and a never paused run leaves it be.
            if (showsPause_) {
                showsPause_ = false;
                Draw3D->setWindowTitle(plainCaption_);
            }
        } else {
            if (!showsPause_) {
                showsPause_ = true;
                plainCaption_ = before;
            }
            Draw3D->setWindowTitle(
                tr("%1 – paused at %2").arg(plainCaption_, QString::fromStdString(Place().Text())));
        }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4 tells no screen reader of a new caption (6.8 does itself), and the window's name
        // is what they read out.
        if (Draw3D->windowTitle() != before) {
            QAccessibleEvent nameChange(Draw3D, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameChange);
        }
#endif
    }
    emit Changed();
}
