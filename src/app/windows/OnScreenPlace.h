#pragma once
// A top-level window's designed place, kept whenever the window fits the screen there, and
// otherwise moved the least that lets the user reach it: on a small screen, or a large scale
// factor, a window at its designed place would lie partly off the screen, title bar and all.

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

class OnScreenPlace : public QObject {
    Q_OBJECT

public:
    // The outer place for a frame designed at frame.topLeft(): the same when the whole frame
    // lies in the available area; else, along each axis, the nearest place where the frame
    // fits, or the area's start where it is larger than the area, so its title bar, caption
    // and window menu stay on the screen.
    static QPoint Fitted(const QRect& frame, const QRect& available);

    // Moves the window to its place, fitted to the screen it will show on, before it is shown.
    // Its frame is known only once a window manager has framed it: it is fitted again then,
    // once, so that the user's own moves are never undone. Lives as long as the window.
    OnScreenPlace(QWidget& window, QPoint designedPlace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitFrame();

    QWidget& window_;
    QPoint designedPlace_;
    bool framed_ = false;
};
