// Switching the view window to full screen and back.

#include "ViewFullScreen.h"

#include "CommandActions.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsPlainEscape(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

} // namespace

ViewFullScreen::ViewFullScreen(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("ViewFullScreen"));
    // F11, as the browsers and most viewers have it, on both faces.
    toggle_ = MakeCommandAction(CommandWindow::View, "FullScreen", this);
    connect(toggle_, &QAction::triggered, this, &ViewFullScreen::SetFullScreen);
    window_.addAction(toggle_);
    window_.installEventFilter(this);
}

bool ViewFullScreen::IsFullScreen() const {
    return (window_.windowState() & Qt::WindowFullScreen) != 0;
}

void ViewFullScreen::SetFullScreen(bool on) {
    // Only the full-screen flag: a window maximised before is maximised again after.
    const Qt::WindowStates state = window_.windowState();
    window_.setWindowState(on ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
}

bool ViewFullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // The window manager, too, can put the window into full screen or take it out.
        toggle_->setChecked(IsFullScreen());
        break;
    case QEvent::ShortcutOverride:
        // Claimed before any shortcut of the window's sees it, so that it comes as a key press.
        if (IsFullScreen() && IsPlainEscape(*event)) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (IsFullScreen() && IsPlainEscape(*event)) {
            SetFullScreen(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
