// The worksheet's dialogs and its painting on a printer.

#include "WorksheetPrinting.h"

#include "CommandActions.h"
#include "ControlPanel.h"
#include "FailureReport.h"
#include "FileWriting.h"
#include "Graph3d_2005.h"
#include "PanelScene.h"
#include "RunFaultCause.h"
#include "WorksheetPdf.h"

#include <QAction>
#include <QInputDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace {

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"));
}

// Shares the "view" group of the settings with the window's other remembered choices.
QString PicturesKey() {
    return QStringLiteral("view/") + QLatin1String(WorksheetPicturesSetting);
}

} // namespace

WorksheetPrinting::WorksheetPrinting(TDraw3D& view) : QObject(&view), view_(view) {
    setObjectName(QStringLiteral("WorksheetPrinting"));
    action_ = MakeCommandAction(CommandWindow::View, "PrintWorksheet", this);
    // No key of its own: Ctrl+P, the print key elsewhere, pauses the run here.
    connect(action_, &QAction::triggered, this, &WorksheetPrinting::Print);
}

// The stored text goes through the same reader as the dialog's input, so a missing or unreadable
// setting falls back to WorksheetFirstPictures instead of reaching the drawing code.
std::vector<int> WorksheetPrinting::RememberedPictures() {
    const QString text = ProgramSettings().value(PicturesKey()).toString();
    if (const std::optional<std::vector<int>> pictures = ReadWorksheetPictures(text.toStdString()))
        return *pictures;
    return WorksheetFirstPictures;
}

void WorksheetPrinting::RememberPictures(const std::vector<int>& pictures) {
    ProgramSettings().setValue(PicturesKey(), QString::fromStdString(WorksheetPicturesText(pictures)));
}

// The first of three steps: this dialog's answer leads to ChoosePrinter, whose acceptance leads to
// PrintOn. Each dialog is opened without waiting, so the later steps run from signals after this
// method has returned.
void WorksheetPrinting::Print() {
    auto* dialog = new QInputDialog(&view_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Print worksheet"));
    dialog->setLabelText(QString::fromStdString(WorksheetPicturesPrompt()));
    dialog->setTextValue(QString::fromStdString(WorksheetPicturesText(RememberedPictures())));
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& text) {
        const std::optional<std::vector<int>> pictures = ReadWorksheetPictures(text.toStdString());
        if (!pictures) {
            // ReportFailure is called inside ReportFailuresOf, which ties the report to the view
            // window. The refused text is not remembered, and no printer is asked for.
            Control_Panel->ReportFailuresOf(view_, [&text] {
                ReportFailure(QString::fromStdString(WorksheetPicturesRefusal(text.toStdString())));
            });
            return;
        }
        // Remembered before the printer is chosen, so cancelling the print dialog still keeps the
        // new list for next time.
        RememberPictures(*pictures);
        ChoosePrinter(*pictures);
    });
    dialog->open();
}

void WorksheetPrinting::ChoosePrinter(const std::vector<int>& pictures) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // Only a starting value from the locale; the user may pick another size in the dialog, and
    // PrintOn reads the size back from the printer.
    printer->setPageSize(PaperOfLocale() == Paper::A4 ? QPageSize(QPageSize::A4)
                                                      : QPageSize(QPageSize::Letter));
    printer->setDocName(QStringLiteral("Vexlar worksheet"));
    auto* dialog = new QPrintDialog(printer, &view_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The printer is no QObject: it goes with the dialog that uses it.
    connect(dialog, &QObject::destroyed, this, [printer] { delete printer; });
    // QPrintDialog has an accepted signal with a printer argument as well, so the overload without
    // arguments is named. The list is captured by value because the caller's reference has ended
    // by then; the printer still exists, as it is deleted only with the dialog.
    connect(dialog, qOverload<>(&QDialog::accepted), this,
            [this, printer, pictures] { PrintOn(*printer, pictures); });
    dialog->open();
}

void WorksheetPrinting::PrintOn(QPrinter& printer, const std::vector<int>& pictures) {
    Control_Panel->ReportFailuresOf(view_, [&] {
        // The fields are read now, not when the first dialog opened, so the worksheet shows the
        // panel's scene as it stands on acceptance.
        const SceneNumbers scene = ReadPanelScene(*Control_Panel);
        RunFaultCause cause;
        std::vector<WorksheetPicture> drawn;
        try {
            // All pictures are drawn before the painter is made, since a painter on a printer
            // starts the print job. A bad field or a fault in the run thus prints nothing.
            drawn = WorksheetPicturesOf(scene, pictures, &cause);
        } catch (const FloatFault& fault) {
            // The drawing has filled in the cause by now, so the arithmetic fault is turned into a
            // failure of the field behind it, which ReportFailuresOf can report.
            throw Control_Panel->FieldFailureAt(cause.Field, cause.Message(fault.what()));
        }
        // Only Letter gets the Letter layout; every other size the user picks is laid out as A4.
        const Paper paper =
            printer.pageLayout().pageSize().id() == QPageSize::Letter ? Paper::Letter : Paper::A4;
        const WorksheetPage page = LayOutWorksheet(TypedScene(*Control_Panel), drawn, paper);
        // Puts the painter's origin at the paper's corner instead of at the printer's margins, so
        // the layout's positions count from the sheet's edge.
        printer.setFullPage(true);
        QPainter painter(&printer);
        // Dots per inch divided by 25.4 gives dots per millimetre: at 600 dpi the scale is about
        // 23.6.
        PaintWorksheet(painter, page, printer.resolution() / 25.4);
    });
}

// Follows PrintOn without a printer, so the paper comes from the locale. It passes on both the
// typed scene and its numbers.
void WorksheetPrinting::WritePdf(const QString& path, const std::vector<int>& pictures) {
    Control_Panel->ReportFailuresOf(view_, [&] {
        const SceneNumbers scene = ReadPanelScene(*Control_Panel);
        RunFaultCause cause;
        QByteArray bytes;
        try {
            bytes = MakeWorksheetPdf(TypedScene(*Control_Panel), scene, pictures, PaperOfLocale(), &cause);
        } catch (const FloatFault& fault) {
            throw Control_Panel->FieldFailureAt(cause.Field, cause.Message(fault.what()));
        }
        // Reached only once the whole PDF is in memory, so a fault while making it leaves the file
        // at the path untouched.
        const QString problem = WriteWholeFile(path, bytes);
        if (!problem.isEmpty())
            ReportFailure(problem);
    });
}
