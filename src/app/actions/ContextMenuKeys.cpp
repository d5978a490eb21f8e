// A window shortcut for the context menu keys; it takes the keys before any control sees them.

#include "ContextMenuKeys.h"

#include "CommandActions.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QWidget>

namespace {

void SendKeyboardContextMenu(QWidget& window) {
    QWidget* target = window.focusWidget();
    if (target == nullptr || !target->isVisible())
        target = &window;
    // An edit box opens its menu at its text cursor, as the keyboard's user expects.
    const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

void AddContextMenuKeys(QWidget& window, CommandWindow which) {
    // Qt does not turn these keys into a context menu event on every platform, so the window
    // asks for them itself.
    QAction* keys = MakeCommandAction(which, "OpenMenu", &window);
    QObject::connect(keys, &QAction::triggered, &window, [&window] { SendKeyboardContextMenu(window); });
    window.addAction(keys);
}
