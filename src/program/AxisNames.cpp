// The places of the axes' names.

#include "AxisNames.h"

#include "Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// How far beyond its axis's end a name's middle stands, and how near the picture's edge.
constexpr double NameDistance = 10.0;
constexpr double EdgeMargin = 7.0;

} // namespace

std::optional<std::array<AxisNamePlace, 3>> AxisNamePlaces(const ViewEngine& view) {
    const Raster& picture = view.Image();
    if (view.ScaleX == 0.0 || view.ScaleY == 0.0 || picture.Width() <= 0 || picture.Height() <= 0)
        return std::nullopt;
    std::array<AxisNamePlace, 3> places;
    try {
        const PixelPoint origin = DrawnPixel(view, TPoint3D{});
        for (const Axis axis : {Axis::X, Axis::Y, Axis::Z}) {
            const PixelPoint end = DrawnPixel(view, AxisEndPoint(view, axis));
            // Screen placement only: plain doubles serve, nothing here reaches the raster.
            double right = static_cast<double>(end.X) - origin.X;
            double down = static_cast<double>(end.Y) - origin.Y;
            const double length = std::hypot(right, down);
            if (length < 1.0) {
                right = std::sqrt(0.5); // an axis seen end-on: the name up and to the right
                down = -std::sqrt(0.5);
            } else {
                right /= length;
                down /= length;
            }
            const double width = picture.Width();
            const double height = picture.Height();
            places[static_cast<std::size_t>(axis)] = {AxisLetter(axis),
                                                      std::clamp(end.X + right * NameDistance, EdgeMargin,
                                                                 std::max(EdgeMargin, width - EdgeMargin)),
                                                      std::clamp(end.Y + down * NameDistance, EdgeMargin,
                                                                 std::max(EdgeMargin, height - EdgeMargin))};
        }
    } catch (const FloatFault&) {
        return std::nullopt;
    }
    return places;
}
