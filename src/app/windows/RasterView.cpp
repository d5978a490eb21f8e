// The view window's image control: wraps the raster's bytes in a QImage without copying them.

#include "RasterView.h"

#include "Raster.h"

#include <QPaintEvent>
#include <QPainter>

RasterView::RasterView(QWidget* parent) : QWidget(parent) {
    // Every shown pixel comes from the raster, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RasterView::SetPicture(const Raster* raster) {
    raster_ = raster;
    update();
}

bool RasterView::HasPicture() const {
    return raster_ != nullptr && raster_->Width() > 0 && raster_->Height() > 0;
}

QImage RasterView::Picture() const {
    if (!HasPicture())
        return QImage();
    // A read-only wrap: painting the control never detaches it into a copy.
    return QImage(raster_->Bits(), raster_->Width(), raster_->Height(), raster_->BytesPerLine(),
                  QImage::Format_BGR888);
}

void RasterView::paintEvent(QPaintEvent* event) {
    // Wrapped afresh at every paint: a raster made anew has new memory, and an image kept from
    // before would show the old, freed bytes.
    const QImage picture = Picture();
    QPainter painter(this);
    // Under a screen scale each raster pixel is copied to its block of device pixels, never
    // blended with its neighbours: lines one pixel wide stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect dirty = event->rect();
    // Outside the raster the control shows the window's own background, as an image
    // control without a picture does.
    const QRect covered = dirty.intersected(picture.rect());
    if (covered != dirty)
        painter.fillRect(dirty, palette().window());
    if (!covered.isEmpty())
        painter.drawImage(covered, picture, covered);
}
