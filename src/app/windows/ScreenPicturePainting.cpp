// The pieces as QPainter lines, for the view window and its benchmark.

#include "ScreenPicturePainting.h"

#include "ScreenPicture.h"

#include <QPainter>

void PaintScreenPicture(QPainter& painter, const ScreenPicture& screen) {
    painter.save();
    const QRectF shown(screen.Left, screen.Top, screen.Width, screen.Height);
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.fillRect(shown, Qt::white);
    // Bands of whole device pixels on whole device pixels: without smoothing every line of one
    // width is equally thick, where smoothing would blur some and not others.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double width = screen.LineWidth;
    for (const ScreenLine& line : screen.Lines) {
        const QColor color(line.Colour.Red, line.Colour.Green, line.Colour.Blue);
        if (line.From == line.To) {
            // A line of no length has no direction for its square ends: the square itself.
            painter.fillRect(QRectF(line.From.X - width / 2, line.From.Y - width / 2, width, width), color);
            continue;
        }
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(line.From.X, line.From.Y), QPointF(line.To.X, line.To.Y));
    }
    painter.restore();
}
