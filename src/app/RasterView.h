#pragma once
// The image control of the view window: shows a Raster at its top-left corner, pixel for
// pixel, straight from the raster's own memory, repainting only the area it is asked to.

#include <QImage>
#include <QWidget>

class Raster;

class RasterView : public QWidget {
    Q_OBJECT

public:
    explicit RasterView(QWidget* parent = nullptr);

    // Shows this raster from now on; nullptr leaves the control without a picture. Call it
    // again whenever the raster is made anew, since its memory moves then.
    void SetPicture(Raster* raster);
    bool HasPicture() const { return !picture_.isNull(); }
    // The raster as the control sees it: a view of the raster's bytes, not a copy.
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
