// The runs' pause, step and stop for the desktop: each change goes to the windows as a signal.

#include "RunControl.h"

RunControl::RunControl(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("RunControl"));
}

RunControl::Entry::Entry(RunControl& control, AnimationRun& run) : control_(control) {
    control_.controls_.Began(run);
    emit control_.Changed();
}

void RunControl::Entry::Ended() {
    over_ = true;
    control_.controls_.Ended();
    emit control_.Changed();
}

void RunControl::Entry::Faulted(const RunStage& stage) {
    over_ = true;
    control_.controls_.Faulted(stage);
    emit control_.Changed();
}

RunControl::Entry::~Entry() {
    if (over_)
        return;
    control_.controls_.Abandoned();
    // Runs while a run unwinds from a failure or a stop: nothing may leave here.
    try {
        emit control_.Changed();
    } catch (...) {
    }
}

void RunControl::Waiting() {
    controls_.Waiting();
    emit Changed();
}

QString RunControl::Caption() const {
    if (closing_ && controls_.IsRunning())
        return QString::fromStdString(RunControls::ClosingCaption);
    return QString::fromStdString(controls_.Caption());
}

void RunControl::CloseWhenRunsEnd() {
    closing_ = true;
    emit Changed();
}

void RunControl::KeptPictureShown() {
    controls_.KeptPictureShown();
    emit Changed();
}

void RunControl::After(bool changed, bool spendsTicks) {
    if (!changed)
        return;
    if (spendsTicks)
        emit TicksSpent();
    emit Changed();
}

void RunControl::Pause() {
    After(controls_.Pause());
}

void RunControl::Resume() {
    After(controls_.Resume(), true);
}

void RunControl::TogglePause() {
    const bool resuming = controls_.IsPaused();
    After(controls_.TogglePause(), resuming);
}

void RunControl::Step() {
    // At the picture it keeps the run steps no further, and a screen reader is told why.
    const bool atLastPicture = controls_.AtLastPicture();
    After(controls_.Step() || atLastPicture);
}

void RunControl::Stop() {
    After(controls_.Stop());
}

void RunControl::ResumeAll() {
    if (!controls_.IsRunning())
        return;
    const bool innermostWasPaused = controls_.ResumeAll();
    After(true, innermostWasPaused);
}

void RunControl::AfterMove(bool moved) {
    if (moved)
        emit PictureMoved();
    // A move that failed may still have words for a screen reader.
    emit Changed();
}

void RunControl::StepBack() {
    AfterMove(controls_.StepBack());
}

void RunControl::GoToFirst() {
    AfterMove(controls_.GoToFirst());
}

void RunControl::GoToLast() {
    AfterMove(controls_.GoToLast());
}

void RunControl::GoTo(int picture) {
    AfterMove(controls_.GoTo(picture));
}
