#pragma once
// What the view window writes over its picture and never into the raster: the axes' names, and
// the small square that marks the axis end the keyboard holds. It lies over the image control,
// lets every click through to it, and paints nothing where it has nothing to say.

#include "AxisDrag.h"

#include <QWidget>

#include <optional>

class QPainter;

class ViewEngine;

class AxisOverlay : public QWidget {
    Q_OBJECT

public:
    // Over the picture, the same size, naming the axes the engine drew last.
    AxisOverlay(QWidget& picture, const ViewEngine& view);

    void SetNamesShown(bool shown);
    bool NamesShown() const { return namesShown_; }
    // The raster pixel of the held end, or nothing.
    void SetMarker(std::optional<PixelPoint> marker);
    std::optional<PixelPoint> Marker() const { return marker_; }

    // Half the marker's side, in pixels.
    static constexpr int MarkerHalf = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The marker needs the painter set to the raster's pixels.
    void PaintMarker(QPainter& painter) const;

    const ViewEngine& view_;
    bool namesShown_ = false;
    std::optional<PixelPoint> marker_;
};
