// The view window's actions and its context menu.

#include "ViewActions.h"

#include "AnimationRun.h"
#include "AxisHandles.h"
#include "CommandActions.h"
#include "ContextMenuKeys.h"
#include "ControlPanel.h"
#include "DesktopCommands.h"
#include "FailureReport.h"
#include "FileChooser.h"
#include "FileFormat.h"
#include "FileWriting.h"
#include "Graph3d_2005.h"
#include "MenuMnemonics.h"
#include "PanelScene.h"
#include "QuotedText.h"
#include "ReportedPath.h"
#include "RunControl.h"
#include "RunControlActions.h"
#include "RunExport.h"
#include "RunFaultCause.h"
#include "RunFollower.h"
#include "SceneLinkCopy.h"
#include "ViewFullScreen.h"
#include "ViewScreenChoices.h"
#include "WorksheetPrinting.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>

namespace {

// The path between guillemets, as a report quotes what the user typed.
QString QuotedPath(const QString& path) {
    return QString::fromStdString(QuotedText::Guillemets(path.toStdString()));
}

} // namespace

ViewActions::ViewActions(TDraw3D& view) : QObject(&view), view_(view) {
    setObjectName(QStringLiteral("ViewActions"));
    copy_ = MakeCommandAction(CommandWindow::View, "CopyPicture", this);
    connect(copy_, &QAction::triggered, this, &ViewActions::CopyPicture);

    save_ = MakeCommandAction(CommandWindow::View, "SavePicture", this);
    connect(save_, &QAction::triggered, this, [this] {
        ChooseFile(view_,
                   {tr("Save picture"),
                    tr("PNG pictures (*.png);;BMP pictures (*.bmp);;PPM pictures (*.ppm);;"
                       "SVG drawings, the picture as lines (*.svg);;PDF pages, the picture as lines (*.pdf)"),
                    QStringLiteral("png"), QStringLiteral("vexlar.png")},
                   [this](const QString& path) { SavePicture(path); });
    });

    export_ = MakeCommandAction(CommandWindow::View, "ExportAnimation", this);
    connect(export_, &QAction::triggered, this, [this] {
        ChooseFile(view_,
                   {tr("Export animation"),
                    tr("GIF animations (*.gif);;PNG pictures, the run's last (*.png)"), QStringLiteral("gif"),
                    QStringLiteral("vexlar.gif")},
                   [this](const QString& path) { ExportAnimation(path); });
    });

    copyLink_ = MakeCommandAction(CommandWindow::View, "CopyLink", this);
    connect(copyLink_, &QAction::triggered, this, [this] { CopySceneLink(view_); });

    // Starts a run as a click on "Start" does, also inside a run: the panel may be out of sight.
    start_ = MakeCommandAction(CommandWindow::View, "StartRun", this);
    connect(start_, &QAction::triggered, this, [] {
        if (Control_Panel != nullptr)
            Control_Panel->Start_Button->click();
    });

    showPanel_ = MakeCommandAction(CommandWindow::View, "ShowControlPanel", this);
    connect(showPanel_, &QAction::triggered, this, &ViewActions::ShowControlPanel);

    // Shortcuts of the window's own: the window has no control that takes the keyboard.
    for (QAction* action : {copy_, save_, export_, copyLink_, start_, showPanel_})
        view_.addAction(action);
    AddContextMenuKeys(view_, CommandWindow::View);
    fullScreen_ = new ViewFullScreen(view_);
    worksheet_ = new WorksheetPrinting(view_);
    new ViewScreenChoices(view_, Control_Panel->Runs());

    // The run controls, with the keys a player uses: the picture's window takes no typing.
    runControls_ = new RunControlActions(view_, Control_Panel->Runs(), CommandWindow::View);
    // A move to another picture draws the raster anew; the view shows it at once.
    connect(&Control_Panel->Runs(), &RunControl::PictureMoved, &view_, &TDraw3D::RepaintChanged);
    new RunFollower(view_, Control_Panel->Runs());

    view_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& place) { ShowMenu(view_.mapToGlobal(place)); });
}

QMenu* ViewActions::ShowMenu(const QPoint& globalPlace) {
    // Made for each opening and gone once closed, so the window holds no control of its own
    // beyond its form. popup() returns at once: a run under way goes on while the menu is open.
    auto* menu = new QMenu(&view_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AxisHandles* axes = AxisHandles::Of(view_);
    if (axes != nullptr)
        axes->AddRefusalTo(*menu);
    // The table's entries, each the window's action of that name: the run controls while a run
    // is on, after a line that says where it is.
    FillCommandMenu(*menu, CommandWindow::View, DesktopCommandState(*Control_Panel, &view_),
                    [this](const Command& command, QMenu&) {
                        return view_.findChild<QAction*>(QString::fromStdString(command.Id));
                    });
    GiveMnemonics(*menu);
    menu->popup(globalPlace);
    return menu;
}

void ViewActions::ShowControlPanel() {
    if (Control_Panel == nullptr)
        return;
    Control_Panel->setWindowState(Control_Panel->windowState() & ~Qt::WindowMinimized);
    Control_Panel->show();
    Control_Panel->raise();
    Control_Panel->activateWindow();
}

void ViewActions::CopyPicture() {
    Control_Panel->ReportFailuresOf(view_, [this] {
        // A copy: the clipboard keeps this moment's picture while the raster goes on changing.
        QGuiApplication::clipboard()->setImage(view_.Image->Picture().copy());
    });
}

void ViewActions::SavePicture(const QString& path) {
    Control_Panel->ReportFailuresOf(view_, [this, &path] {
        // Only formats that keep every pixel, or every line, and only into a file whose name says
        // which; a pipe or a device gets the PNG, as from the command line.
        const FileFormat format = FormatOfPath(
            path, {FileFormat::Png, FileFormat::Bmp, FileFormat::Ppm, FileFormat::Svg, FileFormat::Pdf});
        if (format == FileFormat::None) {
            ReportFailure(
                tr("Save picture writes .png, .bmp, .ppm, .svg or .pdf files; %1 ends in none of them")
                    .arg(QuotedPath(path)));
            return;
        }
        // The lines carry the axes' names as the view shows them; the pixels never do.
        const AxisHandles* axes = AxisHandles::Of(view_);
        const QByteArray bytes = IsLineFormat(format)
                                     ? LinesFileOf(view_, format, axes != nullptr && axes->NamesShown())
                                     : PictureFileOf(view_.Image->Picture(), FormatEnding(format));
        const QString problem = WriteWholeFile(path, bytes);
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
}

void ViewActions::ExportAnimation(const QString& path) {
    // The progress dialog lets events through; a second export from among them would only wait.
    if (exporting_)
        return;
    exporting_ = true;
    Control_Panel->ReportFailuresOf(view_, [this, &path] {
        // As the command line's export: the ending says whether the file holds the run or its
        // last picture, and a pipe or a device gets the picture.
        const FileFormat format = FormatOfPath(path, {FileFormat::Gif, FileFormat::Png});
        if (format == FileFormat::None) {
            ReportFailure(
                tr("Export animation writes .gif or .png files; %1 ends in neither").arg(QuotedPath(path)));
            return;
        }
        const SceneNumbers scene = ReadPanelScene(*Control_Panel);
        QProgressDialog progress(tr("Exporting the animation to %1…").arg(ReportedPath(path)), tr("Cancel"),
                                 0, 2 * AnimationRun::Pictures, &view_);
        progress.setWindowTitle(view_.windowTitle());
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(progressDelay_);
        progress.setValue(0); // starts the dialog's clock: it shows only if the export takes long
        QByteArray bytes;
        RunFaultCause cause;
        const auto report = [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            return !progress.wasCanceled();
        };
        try {
            bytes = format == FileFormat::Png ? MakeRunPng(scene, AnimationRun::Pictures, nullptr, &cause)
                                              : MakeRunGif(scene, report, nullptr, &cause);
        } catch (const ExportCancelled&) {
            return; // Nothing was written, and the user asked for nothing more.
        } catch (const FloatFault& fault) {
            // Said as "Start" says it, with the field to change handed back.
            throw Control_Panel->FieldFailureAt(cause.Field, cause.Message(fault.what()));
        }
        progress.reset();
        const QString problem = WriteWholeFile(path, bytes);
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
    exporting_ = false;
}
