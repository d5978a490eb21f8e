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

    // Shows this raster from now on, at whatever size and in whatever memory it has when the
    // control paints; nullptr leaves the control without a picture. The raster must outlive
    // the control, or be taken away from it first.
    void SetPicture(const Raster* raster);
    bool HasPicture() const;
    // The raster as the control shows it now: a view of the raster's bytes, not a copy.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Raster* raster_ = nullptr;
};
