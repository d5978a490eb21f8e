#pragma once
// The image control of the view window: shows a Raster at its top-left corner, pixel for
// pixel, straight from the raster's own memory, repainting only the area it is asked to; or,
// for a maximised, resized or full-screen window, centred and filling the control, drawn from the
// picture's pieces at the screen's resolution, or, by choice, as the raster's pixels enlarged.

#include <QImage>
#include <QWidget>

class Raster;
class ViewEngine;
struct PictureScale;

class RasterView : public QWidget {
    Q_OBJECT

public:
    explicit RasterView(QWidget* parent = nullptr);

    // Shows this raster from now on, at whatever size and in whatever memory it has when the
    // control paints; nullptr leaves the control without a picture. The raster must outlive
    // the control, or be taken away from it first.
    void SetPicture(const Raster* raster);
    bool HasPicture() const;
    // The raster as the control shows it now: a view of the raster's bytes, not a copy.
    QImage Picture() const;

    // Filling, the control shows the picture centred in its whole area on a dark neutral
    // ground: drawn as lines, as large as fits, when it has the engine's pieces and pixels are
    // not asked for; else at the largest whole number of device pixels per raster pixel that
    // fits. Not filling, it shows the raster at its top-left corner, one logical pixel per
    // raster pixel.
    void SetFillsArea(bool fills);
    bool FillsArea() const { return fillsArea_; }
    // The engine whose pieces the control draws when it fills its area; it must outlive the
    // control, or be taken away first.
    void SetLineSource(const ViewEngine* view);
    // The raster's pixels enlarged by whole numbers instead of the lines.
    void SetPixelPicture(bool pixels);
    bool PixelPicture() const { return pixelPicture_; }
    // Whether the picture shown now is drawn from its pieces.
    bool DrawsLines() const;
    // The words written in the area's bottom-left corner while it fills the screen; empty: none.
    void SetStatusLine(const QString& text);
    const QString& StatusLine() const { return statusLine_; }
    // Where the picture stands, in device pixels of the control: whole device pixels at any
    // screen scale, so that every raster pixel covers the same square of them.
    QRect PictureInDevicePixels() const;
    // The same in the control's own coordinates, fractional where the screen scale is.
    QRectF PictureArea() const;

    // Asks for a repaint of the part of the control that shows this rectangle of the raster.
    void RepaintPixels(const QRect& rasterPart);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The control's area in device pixels, whole ones only.
    QSize DeviceSize() const;
    // Device pixels per raster pixel as the control shows the picture now.
    PictureScale ShownScale() const;
    void PaintFilling(QPainter& painter, const QRect& dirty) const;
    void PaintLines(QPainter& painter, const QRect& dirtyDevice) const;

    const Raster* raster_ = nullptr;
    const ViewEngine* lineSource_ = nullptr;
    bool fillsArea_ = false;
    bool pixelPicture_ = false;
    QString statusLine_;
};
