// The control panel's actions, its context menus and the file drops it takes.

#include "PanelActions.h"

#include "CommandActions.h"
#include "ContextMenuKeys.h"
#include "ControlPanel.h"
#include "DesktopCommands.h"
#include "FailureReport.h"
#include "FileChooser.h"
#include "Graph3d_2005.h"
#include "MenuMnemonics.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "RunControl.h"
#include "RunControlActions.h"
#include "SceneFileAccess.h"

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>

namespace {

QString SceneFilter() {
    return PanelActions::tr("Vexlar scenes (*.%1);;All files (*)").arg(QLatin1String(SceneFileSuffix));
}

// The one local file that a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

PanelActions::PanelActions(TControl_Panel& panel) : QObject(&panel), panel_(panel) {
    setObjectName(QStringLiteral("PanelActions"));
    open_ = MakeCommandAction(CommandWindow::Panel, "OpenScene", this);
    connect(open_, &QAction::triggered, this, [this] {
        ChooseFile(panel_, {tr("Open scene"), SceneFilter(), QString(), QString(), false},
                   [this](const QString& path) { OpenScene(path); });
    });

    saveAs_ = MakeCommandAction(CommandWindow::Panel, "SaveSceneAs", this);
    connect(saveAs_, &QAction::triggered, this, [this] {
        ChooseFile(panel_,
                   {tr("Save scene as"), SceneFilter(), QLatin1String(SceneFileSuffix),
                    QStringLiteral("scene.%1").arg(QLatin1String(SceneFileSuffix))},
                   [this](const QString& path) { SaveScene(path); });
    });

    for (QAction* action : {open_, saveAs_})
        panel_.addAction(action);
    AddContextMenuKeys(panel_, CommandWindow::Panel);

    // The run controls. Typing in the edit boxes keeps every printable key, the arrows and
    // Escape, and Enter and Space belong to "Start", so only the pause and Go to have keys here;
    // Step and Stop are in the menu and on the view window's keys.
    runControls_ = new RunControlActions(panel_, panel_.Runs(), CommandWindow::Panel);

    // A right click on a label, a button or the bar climbs to the panel.
    panel_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&panel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { ShowMenu(panel_, panel_.mapToGlobal(place)); });
    panel_.setAcceptDrops(true);
    panel_.installEventFilter(this);

    for (QLineEdit* field : panel_.SceneFields()) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& place) { ShowMenu(*field, field->mapToGlobal(place)); });
        // Type a number, press Enter: the run starts as from a click on "Start".
        connect(field, &QLineEdit::returnPressed, panel_.Start_Button, &QAbstractButton::click);
        field->installEventFilter(this); // an edit box would take a dropped file's path as text
    }
}

QMenu* PanelActions::ShowMenu(QWidget& over, const QPoint& globalPlace) {
    // Made for each opening and gone once closed, so the panel holds no control beyond its
    // form. popup() returns at once: a run under way goes on while the menu is open.
    auto* field = qobject_cast<QLineEdit*>(&over);
    QMenu* menu = field != nullptr ? field->createStandardContextMenu() : new QMenu(&panel_);
    const QList<QAction*> editing = menu->actions(); // the edit box's own, as Qt words them
    menu->setAttribute(Qt::WA_DeleteOnClose);

    // The table's entries after the box's own: the projection and the standard views, whose
    // entries are made as the menu opens, then the scene's entries, Help and the run controls,
    // which are the panel's actions of those names.
    PanelProjection& projection = ProjectionOf(panel_);
    FillCommandMenu(*menu, CommandWindow::Panel, DesktopCommandState(panel_, Draw3D),
                    [this, &projection](const Command& command, QMenu& into) -> QAction* {
                        if (!command.Submenu.empty() || command.Id.rfind("MakeOrthogonal", 0) == 0)
                            return projection.ActionFor(command, into);
                        return panel_.findChild<QAction*>(QString::fromStdString(command.Id));
                    });
    GiveMnemonics(*menu, editing);
    menu->popup(globalPlace);
    return menu;
}

bool PanelActions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DraggedFile(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DraggedFile(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        // Opened once the drop is over: a failure report would otherwise hold the other
        // program's drag until OK. The report stands over the window the file was dropped on.
        const QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
        QMetaObject::invokeMethod(
            this,
            [this, path, window] {
                if (window != nullptr)
                    OpenScene(path, *window);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PanelActions::TakeDropsOn(QWidget& window) {
    // The window's own controls take no drops, so a file dropped on any of them reaches it.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void PanelActions::OpenScene(const QString& path) {
    OpenScene(path, panel_);
}

void PanelActions::OpenScene(const QString& path, QWidget& reportOwner) {
    panel_.ReportFailuresOf(reportOwner, [this, &path] {
        QString problem;
        const SceneFileReading reading = ReadSceneFromFile(path, problem);
        if (!reading.IsScene) {
            ReportFailure(problem);
            return;
        }
        PrintSceneWarnings(path, reading);
        ApplyScene(panel_, reading.Texts);
        emit ProjectionOf(panel_).SceneSetByProgram();
    });
}

void PanelActions::SaveScene(const QString& path) {
    panel_.ReportFailuresOf([this, &path] {
        // Read as "Start" reads them: a field that holds no number stops the save with the same
        // report, so every saved file loads again.
        ReadPanelScene(panel_);
        const QString problem = WriteSceneToFile(path, TypedScene(panel_));
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
}
