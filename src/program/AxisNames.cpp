// The places of the axes' names.

#include "AxisNames.h"

#include "Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A letter's box is about this share of its pixel size on each side, italic included.
constexpr double NameBoxShare = 0.8;
// The gap between an axis's end and the nearest edge of its name, in picture pixels.
constexpr double NameGap = 2.0;

struct Place {
    double X = 0.0;
    double Y = 0.0;
};

// Where a name whose box reaches `reach` along the axis's direction (right, down) stands clear of
// the axis from `from` to `to`: beyond its end; where that leaves the picture, beside the axis,
// as near its end as fits, on either side; else the nearest place inside.
Place NamePlace(const AxisNameArea& area, Place from, Place to, double right, double down, double reach,
                double margin) {
    const auto fits = [&](Place place) {
        return place.X - margin >= area.Left && place.X + margin <= area.Left + area.Width &&
               place.Y - margin >= area.Top && place.Y + margin <= area.Top + area.Height;
    };
    const Place beyond{to.X + right * reach, to.Y + down * reach};
    if (fits(beyond))
        return beyond;
    // The box reaches as far across the axis as along it, so beside the axis it is clear too.
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    for (double back = 0.0; back <= length; back += 1.0)
        for (const double side : {-1.0, 1.0}) {
            const Place beside{to.X - right * back + side * down * reach,
                               to.Y - down * back - side * right * reach};
            if (fits(beside))
                return beside;
        }
    return {std::clamp(beyond.X, area.Left + margin,
                       std::max(area.Left + margin, area.Left + area.Width - margin)),
            std::clamp(beyond.Y, area.Top + margin,
                       std::max(area.Top + margin, area.Top + area.Height - margin))};
}

} // namespace

std::vector<AxisNamePlace> AxisNamesIn(const ViewEngine& view, const AxisNameArea& area) {
    if (view.ScaleX == 0.0 || view.ScaleY == 0.0 || !(area.Width > 0.0) || !(area.Height > 0.0))
        return {};
    std::vector<AxisNamePlace> names;
    const double half = area.NamePixelSize * NameBoxShare / 2.0;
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
            // Far enough along the axis that the box's nearest corner clears the line's end.
            const double reach = half * (std::fabs(right) + std::fabs(down)) + area.LineWidth / 2.0 +
                                 NameGap * std::max(1.0, area.Scale);
            const Place from{area.Left + (origin.X + 0.5) * area.Scale,
                             area.Top + (origin.Y + 0.5) * area.Scale};
            const Place to{area.Left + (end.X + 0.5) * area.Scale, area.Top + (end.Y + 0.5) * area.Scale};
            const Place middle = NamePlace(area, from, to, right, down, reach, half + 1.0);
            names.push_back({AxisLetter(axis), middle.X, middle.Y});
        }
    } catch (const FloatFault&) {
        return {};
    }
    return names;
}

std::optional<std::array<AxisNamePlace, 3>> AxisNamePlaces(const ViewEngine& view) {
    const Raster& picture = view.Image();
    AxisNameArea area;
    area.Width = picture.Width();
    area.Height = picture.Height();
    const std::vector<AxisNamePlace> names = AxisNamesIn(view, area);
    if (names.size() != 3)
        return std::nullopt;
    return std::array<AxisNamePlace, 3>{names[0], names[1], names[2]};
}
