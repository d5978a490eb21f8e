#pragma once
// The picture as lines painted with QPainter: at any size on any paint device, and as a PDF page
// of the picture's own size written by Qt's PDF writer. Qt's PDF writer needs a GUI application
// (any platform, "offscreen" included) for the names' fonts.

#include "ViewEngine.h"

#include <QByteArray>
#include <QRectF>

class QPainter;

// The picture's pieces, and its axes' names when asked, on white filling the target rectangle;
// one raster pixel becomes target.width() / the raster's width units, and so does a line's width.
void PaintPictureLines(QPainter& painter, const ViewEngine& view, const QRectF& target, bool axisNames);

// A one-page PDF whose page is the picture, one point a pixel.
QByteArray PicturePdf(const ViewEngine& view, bool axisNames);
