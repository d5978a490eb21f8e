// The help's window: the program layer's text in a message box that does not block.

#include "HelpWindow.h"

#include "CommandActions.h"
#include "HelpText.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

// Object names serve as the memory here, with no static pointer to go stale: an open box is
// recognised among the top-level widgets by its name "Help", and HelpActionOf looks for its action
// by the same name among the window's direct children.
QMessageBox* ShowHelp(QWidget& over) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<QMessageBox*>(window);
            open != nullptr && open->objectName() == "Help") {
            open->show();
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* box = new QMessageBox(QMessageBox::Information, QString::fromLatin1(HelpTitle),
                                QString::fromStdString(HelpText(CommandFaces::Desktop)), QMessageBox::Close,
                                over.window());
    box->setObjectName(QStringLiteral("Help"));
    // Closing deletes the box, so a later call builds a new one, and callers must not keep the
    // returned pointer past that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal); // the windows stay live, a run goes on
    box->show();
    return box;
}

QAction* HelpActionOf(QWidget& window, CommandWindow which) {
    if (auto* action = window.findChild<QAction*>(QStringLiteral("Help"), Qt::FindDirectChildrenOnly))
        return action;
    QAction* action = MakeCommandAction(which, "Help", &window);
    QObject::connect(action, &QAction::triggered, &window, [&window] { ShowHelp(window); });
    // Being the action's parent is not enough: Qt honours its shortcut only once a widget holds
    // the action.
    window.addAction(action);
    return action;
}
