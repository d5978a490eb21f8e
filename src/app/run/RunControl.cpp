// The runs' pause, step and stop for the desktop: each goes to the program object, and what it
// did goes to the windows as signals.

#include "RunControl.h"

RunControl::RunControl(ProgramModel& program, QObject* parent) : QObject(parent), program_(program) {
    setObjectName(QStringLiteral("RunControl"));
}

QString RunControl::Caption() const {
    if (closing_ && Controls().IsRunning())
        return QString::fromStdString(RunControls::ClosingCaption);
    return QString::fromStdString(Controls().Caption());
}

QString RunControl::TakeAnnouncement() {
    QString announcement;
    announcement.swap(announcement_);
    return announcement;
}

void RunControl::Deliver(const ProgramModel::Step& step) {
    // The program object hands each announcement out once; it is kept until a window takes it.
    if (!step.Announcement.empty())
        announcement_ = QString::fromStdString(step.Announcement);
    emit Delivered(step);
    emit Changed();
}

bool RunControl::FollowScene(const Scene& typed) {
    if (!program_.FollowScene(typed))
        return false;
    emit Changed();
    return true;
}

void RunControl::Pause() {
    if (Controls().IsRunning() && !Controls().IsPaused())
        Deliver(program_.TogglePause());
}

void RunControl::Resume() {
    if (Controls().IsPaused())
        Deliver(program_.TogglePause());
}

void RunControl::TogglePause() {
    Deliver(program_.TogglePause());
}

void RunControl::Step() {
    Deliver(program_.StepFrame());
}

void RunControl::Stop() {
    Deliver(program_.Stop());
}

void RunControl::ResumeAll() {
    if (Controls().IsRunning())
        Deliver(program_.ResumeAll());
}

void RunControl::CloseWhenRunsEnd() {
    closing_ = true;
    emit Changed();
}

void RunControl::AfterMove(const ProgramModel::Step& step) {
    if (step.What == ProgramModel::Step::Waiting)
        emit PictureMoved();
    // A move that failed may still have words for a screen reader.
    Deliver(step);
}

void RunControl::StepBack() {
    AfterMove(program_.StepBack());
}

void RunControl::GoToFirst() {
    AfterMove(program_.GoToPicture(RunControls::FirstPicture));
}

void RunControl::GoToLast() {
    AfterMove(program_.GoToPicture(RunControls::LastPicture));
}

void RunControl::GoTo(int picture) {
    AfterMove(program_.GoToPicture(picture));
}
