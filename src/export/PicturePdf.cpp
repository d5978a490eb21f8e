// Painting the pieces and the names, and the PDF page that holds them.

#include "PicturePdf.h"

#include "AxisNames.h"
#include "LinePieces.h"
#include "PictureSvg.h"
#include "Translation.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

void PaintPictureLines(QPainter& painter, const ViewEngine& view, const QRectF& target, bool axisNames) {
    const Raster& raster = view.Image();
    if (raster.Width() <= 0 || raster.Height() <= 0)
        return;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / raster.Width(), target.height() / raster.Height());
    painter.setRenderHint(QPainter::Antialiasing);
    // As the SVG draws them: from the middle of the first pixel to the middle of the last, one
    // pixel wide with square ends, so both end pixels are covered whole.
    for (const LinePiece& piece : LinePiecesOf(view.Drawn(), raster.Width(), raster.Height())) {
        const QColor color(piece.Colour.Red, piece.Colour.Green, piece.Colour.Blue);
        painter.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap));
        const PixelLine::Pixel first = piece.First();
        const PixelLine::Pixel last = piece.Last();
        const QPointF from(first.X + 0.5, first.Y + 0.5);
        const QPointF to(last.X + 0.5, last.Y + 0.5);
        if (from == to) {
            // A zero-length line has no direction for its square ends: the pixel itself.
            painter.fillRect(QRectF(first.X, first.Y, 1.0, 1.0), color);
            continue;
        }
        painter.drawLine(from, to);
    }
    if (axisNames) {
        if (const auto places = AxisNamePlaces(view)) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(AxisNamePixelSize);
            font.setItalic(true);
            painter.setFont(font);
            painter.setPen(QColor(AxisNameColor.Red, AxisNameColor.Green, AxisNameColor.Blue));
            for (const AxisNamePlace& place : *places)
                painter.drawText(QRectF(place.X - 8, place.Y - 8, 16, 16), Qt::AlignCenter,
                                 QString::fromLatin1(place.Letter));
        }
    }
    painter.restore();
}

QByteArray PicturePdf(const ViewEngine& view, bool axisNames) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vexlar"));
        writer.setTitle(QStringLiteral("Vexlar"));
        writer.setResolution(72); // one unit a point
        const QSizeF size(view.Image().Width(), view.Image().Height());
        writer.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error(Tr("cannot make the PDF picture"));
        PaintPictureLines(painter, view, QRectF(QPointF(), size), axisNames);
        painter.end();
    }
    return bytes;
}
