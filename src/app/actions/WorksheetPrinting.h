#pragma once
// "Print worksheet…" in the view's menu: the panel's scene at the chosen pictures, laid out by
// the program's worksheet, printed through Qt's print dialog (whose "Print to File" writes the
// PDF) or written to a PDF file. The chosen pictures are remembered between sessions.

#include "Worksheet.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QPrinter;
class TDraw3D;

class WorksheetPrinting : public QObject {
    Q_OBJECT

public:
    explicit WorksheetPrinting(TDraw3D& view);

    QAction* Action() const { return action_; }

    // The pictures last chosen, or the phases' edges the first time.
    static std::vector<int> RememberedPictures();
    static void RememberPictures(const std::vector<int>& pictures);

    // Asks for the pictures, remembers them, then opens the print dialog over the view; neither
    // dialog holds up a run on the screen.
    void Print();
    // The worksheet of the panel's scene at the pictures, painted on the printer's page. A field
    // that holds no number, or a fault of the run, is reported as "Start" reports it.
    void PrintOn(QPrinter& printer, const std::vector<int>& pictures);
    // The same as a PDF file, written whole or not at all.
    void WritePdf(const QString& path, const std::vector<int>& pictures);

private:
    TDraw3D& view_;
    QAction* action_ = nullptr;

    void ChoosePrinter(const std::vector<int>& pictures);
};
