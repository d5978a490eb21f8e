#pragma once
// The view window's axes under the hand: a drag of an axis end with the pointer, or with X, Y, Z
// and the arrows when the picture has the keyboard, sets i', j' or k' in the panel as it goes,
// and the picture follows. The names of the axes, written over the picture, are switched from
// the window's menu and remembered. The arithmetic is the program layer's AxisDrag.

#include "AxisDrag.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

class AxisOverlay;
class QAction;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class TControl_Panel;
class TDraw3D;

class AxisHandles : public QObject {
    Q_OBJECT

public:
    // Belongs to the view window, whose picture it watches, and writes into the panel's fields.
    AxisHandles(TDraw3D& view, TControl_Panel& panel);
    static AxisHandles* Of(const TDraw3D& view);

    // The line that says why a drag was just refused, first in the menu that refusal opened.
    void AddRefusalTo(QMenu& menu);
    // The "Axis names" switch, checked while the names show.
    QAction* NamesAction() const { return names_; }

    // Why the ends stay put now; empty when they move.
    QString Refusal() const;
    bool Dragging() const { return drag_.Holding(); }
    bool NamesShown() const;
    void SetNamesShown(bool shown);
    AxisOverlay& Overlay() const { return *overlay_; }

    // The key the names' choice is kept under in the settings.
    static QString NamesSettingKey();

signals:
    // A drag ended that changed i', j' or k': the six texts before it and after it.
    void DragEnded(const std::array<std::string, 6>& before, const std::array<std::string, 6>& after);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MousePressed(QMouseEvent& event);
    bool MouseMoved(QMouseEvent& event);
    bool MouseReleased(QMouseEvent& event);
    bool KeyPressed(QKeyEvent& event);
    bool KeyHeld(const QKeyEvent& event) const; // a key the held end takes before any shortcut
    bool RedoInField(QObject* watched, QEvent* event);

    // The refusal in the view's menu, opened where the drag was tried.
    void Refuse(const QPoint& globalPlace);
    bool Take(Axis axis);
    void Moved(bool changed);
    void Finish();
    void Announce(const QString& words);

    TDraw3D& view_;
    TControl_Panel& panel_;
    AxisDrag drag_;
    AxisOverlay* overlay_ = nullptr;
    QAction* names_ = nullptr;
    QString refused_; // said by the next menu, after a refused drag
    bool byKeys_ = false;
};
