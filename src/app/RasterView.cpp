// The view window's image control: wraps the raster's bytes in a QImage without copying them.

#include "RasterView.h"

#include "Raster.h"

#include <QPaintEvent>
#include <QPainter>

RasterView::RasterView(QWidget* parent) : QWidget(parent) {
    // Every shown pixel comes from the raster, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RasterView::SetPicture(Raster* raster) {
    if (raster == nullptr || raster->Width() < 1 || raster->Height() < 1) {
        picture_ = QImage();
    } else {
        picture_ = QImage(raster->Bits(), raster->Width(), raster->Height(), raster->BytesPerLine(),
                          QImage::Format_BGR888);
    }
    update();
}

void RasterView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Outside the raster the control shows the window's own background, as an image
    // control without a picture does.
    const QRect covered = dirty.intersected(picture_.rect());
    if (covered != dirty)
        painter.fillRect(dirty, palette().window());
    if (!covered.isEmpty())
        painter.drawImage(covered, picture_, covered);
}
