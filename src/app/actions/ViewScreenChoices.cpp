// The view's two choices for a screen larger than its picture, kept in the program's settings.

#include "ViewScreenChoices.h"

#include "CommandActions.h"
#include "Graph3d_2005.h"
#include "RunControl.h"
#include "ScreenPicture.h"

#include <QAction>
#include <QEvent>
#include <QSettings>

namespace {

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"));
}

// Puts the choices in the "view" group of the settings, so a name such as "abc" is kept under
// "view/abc".
QString SettingKey(const char* name) {
    return QStringLiteral("view/") + QLatin1String(name);
}

} // namespace

ViewScreenChoices::ViewScreenChoices(TDraw3D& view, RunControl& runs)
    : QObject(&view), view_(view), runs_(runs) {
    setObjectName(QStringLiteral("ViewScreenChoices"));
    view_.Image->SetLineSource(&view_);

    pixels_ = MakeCommandAction(CommandWindow::View, "PixelPicture", this);
    // Restored before toggled is connected, so loading the choice does not write it back to the
    // settings. For the same reason the picture has to be told explicitly on the next line.
    pixels_->setChecked(
        ProgramSettings().value(SettingKey(PixelPictureSetting), PixelPictureAtFirst).toBool());
    view_.Image->SetPixelPicture(pixels_->isChecked());
    connect(pixels_, &QAction::toggled, this, [this](bool pixels) {
        view_.Image->SetPixelPicture(pixels);
        // The names lie over the picture and follow how it is drawn.
        view_.Image->update();
        ProgramSettings().setValue(SettingKey(PixelPictureSetting), pixels);
    });

    statusLine_ = MakeCommandAction(CommandWindow::View, "StatusLine", this);
    // Also restored before its connection; the call at the end of the constructor brings the line
    // into step with it.
    statusLine_->setChecked(
        ProgramSettings().value(SettingKey(StatusLineSetting), StatusLineAtFirst).toBool());
    connect(statusLine_, &QAction::toggled, this, [this](bool shown) {
        ShowStatusLine();
        ProgramSettings().setValue(SettingKey(StatusLineSetting), shown);
    });

    for (QAction* action : {pixels_, statusLine_})
        view_.addAction(action);
    // The line's text is built from the run's state at the moment of the call, so each change of
    // the run has to build it again.
    connect(&runs_, &RunControl::Changed, this, &ViewScreenChoices::ShowStatusLine);
    // Installed once both actions exist, because the filter leads to ShowStatusLine, which reads
    // statusLine_.
    view_.installEventFilter(this);
    ShowStatusLine();
}

// Finds the object by type among the view's direct children, where the constructor put it by
// taking the view as parent. The result is nullptr for a view that has been given none.
ViewScreenChoices* ViewScreenChoices::Of(const TDraw3D& view) {
    return view.findChild<ViewScreenChoices*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ViewScreenChoices::PixelPicture() const {
    return pixels_->isChecked();
}

bool ViewScreenChoices::StatusLineShown() const {
    return statusLine_->isChecked();
}

// Qt sends this event after the window's state has changed, so isFullScreen() already gives the
// new state. The event is only observed: the base class's answer lets it go on to the window.
bool ViewScreenChoices::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::WindowStateChange)
        ShowStatusLine();
    return QObject::eventFilter(watched, event);
}

// Needs both the user's choice and full screen: a checked entry in an ordinary window shows no
// line, but takes effect on the next switch to full screen.
void ViewScreenChoices::ShowStatusLine() {
    const bool shown = statusLine_->isChecked() && view_.isFullScreen();
    view_.Image->SetStatusLine(shown ? QString::fromStdString(FullScreenStatus(runs_.Controls()))
                                     : QString());
}
