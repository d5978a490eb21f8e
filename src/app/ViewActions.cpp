// The view window's actions and its context menu.

#include "ViewActions.h"

#include "AnimationRun.h"
#include "ContextMenuKeys.h"
#include "ControlPanel.h"
#include "FailureReport.h"
#include "FileChooser.h"
#include "Graph3d_2005.h"
#include "PanelScene.h"
#include "RunExport.h"
#include "RunFaultCause.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>

ViewActions::ViewActions(TDraw3D& view) : QObject(&view), view_(view) {
    setObjectName(QStringLiteral("ViewActions"));
    copy_ = new QAction(tr("&Copy picture"), this);
    copy_->setShortcuts(QKeySequence::Copy);
    connect(copy_, &QAction::triggered, this, &ViewActions::CopyPicture);

    save_ = new QAction(tr("&Save picture…"), this);
    save_->setShortcuts(QKeySequence::Save);
    connect(save_, &QAction::triggered, this, [this] {
        ChooseFile(view_,
                   {tr("Save picture"), tr("PNG pictures (*.png)"), QStringLiteral("png"),
                    QStringLiteral("vexlar.png")},
                   [this](const QString& path) { SavePicture(path); });
    });

    export_ = new QAction(tr("&Export animation…"), this);
    connect(export_, &QAction::triggered, this, [this] {
        ChooseFile(view_,
                   {tr("Export animation"), tr("GIF animations (*.gif)"), QStringLiteral("gif"),
                    QStringLiteral("vexlar.gif")},
                   [this](const QString& path) { ExportAnimation(path); });
    });

    // Shortcuts of the window's own: the window has no control that takes the keyboard.
    for (QAction* action : {copy_, save_, export_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        view_.addAction(action);
    }
    AddContextMenuKeys(view_);
    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { ShowMenu(view_.mapToGlobal(place)); });
}

QMenu* ViewActions::ShowMenu(const QPoint& globalPlace) {
    // Made for each opening and gone once closed, so the window holds no control of its own
    // beyond its form. popup() returns at once: a run under way goes on while the menu is open.
    auto* menu = new QMenu(&view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({copy_, save_, export_});
    menu->popup(globalPlace);
    return menu;
}

void ViewActions::CopyPicture() {
    Control_Panel->ReportFailuresOf([this] {
        // A copy: the clipboard keeps this moment's picture while the raster goes on changing.
        QGuiApplication::clipboard()->setImage(view_.Image->Picture().copy());
    });
}

void ViewActions::SavePicture(const QString& path) {
    Control_Panel->ReportFailuresOf([this, &path] {
        const QString problem = WriteWholeFile(path, PngOf(view_.Image->Picture()));
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
}

void ViewActions::ExportAnimation(const QString& path) {
    // The progress dialog lets events through; a second export from among them would only wait.
    if (exporting_)
        return;
    exporting_ = true;
    Control_Panel->ReportFailuresOf([this, &path] {
        const SceneNumbers scene = ReadPanelScene(*Control_Panel);
        QProgressDialog progress(tr("Exporting the animation to %1…").arg(path), tr("Cancel"), 0,
                                 2 * AnimationRun::Pictures, &view_);
        progress.setWindowTitle(view_.windowTitle());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(progressDelay_);
        progress.setValue(0); // starts the dialog's clock: it shows only if the export takes long
        QByteArray gif;
        RunFaultCause cause;
        const auto report = [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        };
        try {
            gif = MakeRunGif(scene, report, nullptr, &cause);
        } catch (const ExportCancelled&) {
            return; // Nothing was written, and the user asked for nothing more.
        } catch (const FloatFault& fault) {
            // Said as "Start" says it, with the field to change handed back.
            throw Control_Panel->CauseFailure(cause, cause.Message(fault.what()));
        }
        progress.reset();
        const QString problem = WriteWholeFile(path, gif);
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
    exporting_ = false;
}
