// Painting the worksheet's page with QPainter, and Qt's PDF writer around it.

#include "WorksheetPdf.h"

#include "Translation.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace {

// Turns a worksheet page laid out in millimetres into QPainter calls, and wraps those calls in a
// PDF held in memory. MakeWorksheetPdf gets the run's pictures, has the page laid out for the
// chosen paper, then gives PaintWorksheet a painter on a QPdfWriter together with the scale from
// millimetres to device dots. PaintWorksheet learns the device's scale only from that factor, so
// it must match the resolution the painter's device really has.
constexpr int PdfResolution = 1200; // dots an inch: lines and letters placed to a fiftieth of a millimetre

} // namespace

// Qt counts the British imperial system apart from the US one, so a British locale gets A4.
Paper PaperOfLocale() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

void PaintWorksheet(QPainter& painter, const WorksheetPage& page, double unitsPerMillimetre) {
    const auto rect = [unitsPerMillimetre](const WorksheetBox& box) {
        return QRectF(box.X * unitsPerMillimetre, box.Y * unitsPerMillimetre, box.Width * unitsPerMillimetre,
                      box.Height * unitsPerMillimetre);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 160, 160), 0.2 * unitsPerMillimetre));
    painter.setBrush(Qt::NoBrush);
    for (const WorksheetBox& frame : page.Frames)
        painter.drawRect(rect(frame));
    for (const WorksheetLine& line : page.Lines) {
        // Square caps reach half a line's width past each end, so two lines that meet at a corner
        // fill it.
        painter.setPen(QPen(QColor(line.Colour.Red, line.Colour.Green, line.Colour.Blue),
                            page.LineWidth * unitsPerMillimetre, Qt::SolidLine, Qt::SquareCap));
        const QPointF from(line.X1 * unitsPerMillimetre, line.Y1 * unitsPerMillimetre);
        const QPointF to(line.X2 * unitsPerMillimetre, line.Y2 * unitsPerMillimetre);
        if (from == to) {
            // A zero-length line has no direction for its square ends: a dot of the line's width.
            const double half = page.LineWidth * unitsPerMillimetre / 2;
            painter.fillRect(QRectF(from.x() - half, from.y() - half, 2 * half, 2 * half),
                             painter.pen().color());
            continue;
        }
        painter.drawLine(from, to);
    }
    painter.setPen(Qt::black);
    for (const WorksheetText& text : page.Texts) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Points are a physical size that Qt converts by the device's own resolution, so the font
        // is not scaled as the boxes are.
        font.setPointSizeF(text.Points);
        font.setBold(text.Bold);
        painter.setFont(font);
        painter.drawText(rect(text.Box),
                         Qt::AlignVCenter |
                             (text.Align == WorksheetText::Centre ? Qt::AlignHCenter : Qt::AlignLeft),
                         QString::fromStdString(text.Text));
    }
    painter.restore();
}

QByteArray MakeWorksheetPdf(const Scene& texts, const SceneNumbers& scene, const std::vector<int>& pictures,
                            Paper paper, RunFaultCause* cause) {
    const WorksheetPage page = LayOutWorksheet(texts, WorksheetPicturesOf(scene, pictures, cause), paper);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vexlar"));
        writer.setTitle(QStringLiteral("Vexlar worksheet"));
        writer.setResolution(PdfResolution);
        // Without margins the painter's origin is the paper's corner, which the page's millimetres
        // are counted from.
        writer.setPageLayout(QPageLayout(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error(Tr("cannot make the worksheet's PDF"));
        // 1200 dots an inch over 25.4 mm is about 47.24 dots a millimetre, so A4's 210 mm come to
        // about 9921 dots.
        PaintWorksheet(painter, page, PdfResolution / 25.4);
        painter.end();
    }
    return bytes;
}
