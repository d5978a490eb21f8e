// The view window's image control: wraps the raster's bytes in a QImage without copying them.

#include "RasterView.h"

#include "PictureScale.h"
#include "Raster.h"
#include "ScreenPicture.h"
#include "ScreenPicturePainting.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

// The ground around an enlarged picture: a dark grey that neither glares on a projector nor
// reads as part of the picture, the same as the page's full screen.
const QColor FillingGround(0x3B, 0x3B, 0x3B);

// Rounds the quotient towards minus infinity, so that device pixels left of or above the
// picture map to raster pixels before its first.
int FloorDivide(int dividend, int divisor) {
    return int(std::floor(double(dividend) / divisor));
}

// The device pixels under a rectangle of the control's own coordinates, every one that it
// touches.
QRect ToDevicePixels(const QRectF& logical, qreal ratio) {
    return QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect();
}

} // namespace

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

void RasterView::SetFillsArea(bool fills) {
    if (fillsArea_ == fills)
        return;
    fillsArea_ = fills;
    update();
}

void RasterView::SetLineSource(const ViewEngine* view) {
    lineSource_ = view;
    update();
}

void RasterView::SetPixelPicture(bool pixels) {
    if (pixelPicture_ == pixels)
        return;
    pixelPicture_ = pixels;
    update();
}

bool RasterView::DrawsLines() const {
    return fillsArea_ && !pixelPicture_ && lineSource_ != nullptr && HasPicture();
}

void RasterView::SetStatusLine(const QString& text) {
    if (statusLine_ == text)
        return;
    statusLine_ = text;
    if (fillsArea_)
        update();
}

QSize RasterView::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return QSize(int(std::floor(width() * ratio)), int(std::floor(height() * ratio)));
}

PictureScale RasterView::ShownScale() const {
    if (!HasPicture())
        return {0, false};
    if (!fillsArea_)
        return {devicePixelRatioF(), false};
    if (DrawsLines()) {
        const QSize area = DeviceSize();
        return {ScreenScale(raster_->Width(), raster_->Height(), area.width(), area.height()), false};
    }
    // Each side's own fit, the smaller of the two: for the square raster both are the same.
    const QSize area = DeviceSize();
    const PictureScale across = PictureScale::ToFit(raster_->Width(), area.width(), area.width());
    const PictureScale down = PictureScale::ToFit(raster_->Height(), area.height(), area.height());
    return across.Factor <= down.Factor ? across : down;
}

QRect RasterView::PictureInDevicePixels() const {
    const PictureScale scale = ShownScale();
    if (scale.Factor <= 0)
        return {};
    const QSize shown(int(std::lround(raster_->Width() * scale.Factor)),
                      int(std::lround(raster_->Height() * scale.Factor)));
    if (!fillsArea_)
        return QRect(QPoint(0, 0), shown);
    const QSize area = DeviceSize();
    return QRect(QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown);
}

QRectF RasterView::PictureArea() const {
    const QRectF device = PictureInDevicePixels();
    const qreal ratio = devicePixelRatioF();
    return QRectF(device.topLeft() / ratio, device.size() / ratio);
}

void RasterView::RepaintPixels(const QRect& rasterPart) {
    if (!fillsArea_) {
        update(rasterPart);
        return;
    }
    if (DrawsLines()) {
        // A piece that changed runs anywhere along its line: the picture is drawn anew.
        update();
        return;
    }
    const PictureScale scale = ShownScale();
    const QRect shown = PictureInDevicePixels();
    if (shown.isEmpty())
        return;
    // A smoothed picture blends each pixel into its neighbours' places too.
    const int blend = scale.Whole ? 0 : 1;
    const QRectF device(shown.left() + (rasterPart.left() - blend) * scale.Factor,
                        shown.top() + (rasterPart.top() - blend) * scale.Factor,
                        (rasterPart.width() + 2 * blend) * scale.Factor,
                        (rasterPart.height() + 2 * blend) * scale.Factor);
    const qreal ratio = devicePixelRatioF();
    update(QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect());
}

void RasterView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (fillsArea_) {
        PaintFilling(painter, event->rect());
        return;
    }
    // Wrapped afresh at every paint: a raster made anew has new memory, and an image kept from
    // before would show the old, freed bytes.
    const QImage picture = Picture();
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

void RasterView::PaintFilling(QPainter& painter, const QRect& dirty) const {
    const qreal ratio = devicePixelRatioF();
    // From here on a unit is a device pixel: the picture's edges and its pixels' fall on whole
    // ones at any screen scale, and a whole factor gives every raster pixel an equal square.
    painter.scale(1 / ratio, 1 / ratio);
    const QRect dirtyDevice = ToDevicePixels(dirty, ratio);
    if (DrawsLines()) {
        PaintLines(painter, dirtyDevice);
        return;
    }
    const QRect shown = PictureInDevicePixels();
    for (const QRect& ground : QRegion(dirtyDevice).subtracted(QRegion(shown)))
        painter.fillRect(ground, FillingGround);
    const QImage picture = Picture();
    if (picture.isNull() || shown.isEmpty())
        return;
    const PictureScale scale = ShownScale();
    if (!scale.Whole) {
        // Smaller than the raster: a plain copy would drop whole lines, so it is smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(shown, picture);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the raster pixels under the dirty area, each as its block of device pixels.
    const int factor = int(scale.Factor);
    const QRect source = QRect(QPoint(FloorDivide(dirtyDevice.left() - shown.left(), factor),
                                      FloorDivide(dirtyDevice.top() - shown.top(), factor)),
                               QPoint(FloorDivide(dirtyDevice.right() - shown.left(), factor),
                                      FloorDivide(dirtyDevice.bottom() - shown.top(), factor)))
                             .intersected(picture.rect());
    if (!source.isEmpty())
        painter.drawImage(QRect(shown.topLeft() + source.topLeft() * factor, source.size() * factor), picture,
                          source);
}

void RasterView::PaintLines(QPainter& painter, const QRect& dirtyDevice) const {
    const QSize area = DeviceSize();
    const ScreenPicture screen = PictureOnScreen(*lineSource_, area.width(), area.height(), false);
    const QRect shown(int(screen.Left), int(screen.Top), int(screen.Width), int(screen.Height));
    for (const QRect& ground : QRegion(dirtyDevice).subtracted(QRegion(shown)))
        painter.fillRect(ground, FillingGround);
    painter.save();
    painter.setClipRect(dirtyDevice);
    PaintScreenPicture(painter, screen);
    painter.restore();
    if (statusLine_.isEmpty())
        return;
    QFont font = painter.font();
    font.setPixelSize(int(screen.StatusPixelSize));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QPointF baseline(screen.StatusPlace.X, screen.StatusPlace.Y);
    // On a band of the ground, so that it reads where it overlaps the picture's corner too.
    const double pad = screen.StatusPixelSize * 0.3;
    painter.fillRect(QRectF(baseline.x() - pad, baseline.y() - metrics.ascent() - pad,
                            metrics.horizontalAdvance(statusLine_) + 2 * pad, metrics.height() + 2 * pad),
                     FillingGround);
    painter.setPen(QColor(0xE0, 0xE0, 0xE0));
    painter.drawText(baseline, statusLine_);
}
