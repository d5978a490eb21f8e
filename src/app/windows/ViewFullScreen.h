#pragma once
// The view window's full screen: an action that switches it on and off (F11 and the
// platform's full-screen key, and an entry of the window's menu), and Escape, which leaves it.

#include <QObject>

class QAction;
class QWidget;

class ViewFullScreen : public QObject {
    Q_OBJECT

public:
    // Belongs to the window and answers its keys wherever its focus is.
    explicit ViewFullScreen(QWidget& window);

    // Checked while the window fills the screen.
    QAction* Action() const { return toggle_; }

protected:
    // Escape in full screen leaves it before anything else the window does with Escape, as
    // stopping a run: a second Escape, at the window's own size, stops it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsFullScreen() const;
    void SetFullScreen(bool on);

    QWidget& window_;
    QAction* toggle_ = nullptr;
};
