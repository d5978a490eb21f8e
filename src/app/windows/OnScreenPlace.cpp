// Fitting a window's place to the available area of its screen.

#include "OnScreenPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The nearest start of a span of this length inside [first, first + room), or first when the
// span is longer than the room.
int FittedStart(int start, int length, int first, int room) {
    if (length >= room)
        return first;
    return std::clamp(start, first, first + room - length);
}

// The screen's area that windows may take, panels and docks left out, or none without a screen.
QRect AvailableArea(QPoint place) {
    QScreen* screen = QGuiApplication::screenAt(place);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

} // namespace

QPoint OnScreenPlace::Fitted(const QRect& frame, const QRect& available) {
    if (available.isEmpty() || available.contains(frame))
        return frame.topLeft();
    return {FittedStart(frame.x(), frame.width(), available.x(), available.width()),
            FittedStart(frame.y(), frame.height(), available.y(), available.height())};
}

OnScreenPlace::OnScreenPlace(QWidget& window, QPoint designedPlace)
    : QObject(&window), window_(window), designedPlace_(designedPlace) {
    // Until a window manager frames it, the window's outer size is its client size.
    window_.move(Fitted(QRect(designedPlace_, window_.size()), AvailableArea(designedPlace_)));
    window_.installEventFilter(this);
}

bool OnScreenPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && !framed_ && (event->type() == QEvent::Move || event->type() == QEvent::Show))
        FitFrame();
    return QObject::eventFilter(watched, event);
}

void OnScreenPlace::FitFrame() {
    // The frame's margins are known only once a window manager has framed the window; without
    // one they stay zero and the place fitted before showing holds.
    const QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle->frameMargins().isNull())
        return;
    framed_ = true;
    const QRect frame = window_.frameGeometry();
    const QPoint fitted = Fitted(frame, AvailableArea(designedPlace_));
    if (fitted != frame.topLeft())
        window_.move(fitted);
}
