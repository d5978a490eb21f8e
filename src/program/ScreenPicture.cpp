// The picture laid out on a screen of any size, from its pieces.

#include "ScreenPicture.h"

#include "Arithmetic.h"
#include "AxisDrag.h"
#include "LinePieces.h"
#include "PictureSvg.h"
#include "RunControls.h"

#include <algorithm>
#include <cmath>

namespace {

// A letter's box is about this share of its pixel size on each side, italic included.
constexpr double NameBoxShare = 0.8;
// The gap between an axis's end and the nearest edge of its name, in picture pixels.
constexpr double NameGap = 2.0;

// The middle of a band `width` device pixels wide that lies on whole device pixels, nearest to
// `middle`: an odd width centres on a pixel's middle, an even one on the line between two.
double OnDevicePixels(double middle, int width) {
    const double half = width / 2.0;
    return std::round(middle - half) + half;
}

// Where a name whose box reaches `reach` along the axis's direction (right, down) stands clear of
// the axis from `from` to `to`: beyond its end; where that leaves the picture, beside the axis,
// as near its end as fits, on either side; else the nearest place inside.
ScreenPoint NamePlace(const ScreenPicture& screen, ScreenPoint from, ScreenPoint to, double right,
                      double down, double reach, double margin) {
    const auto fits = [&](ScreenPoint place) {
        return place.X - margin >= screen.Left && place.X + margin <= screen.Left + screen.Width &&
               place.Y - margin >= screen.Top && place.Y + margin <= screen.Top + screen.Height;
    };
    const ScreenPoint beyond{to.X + right * reach, to.Y + down * reach};
    if (fits(beyond))
        return beyond;
    // The box reaches as far across the axis as along it, so beside the axis it is clear too.
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    for (double back = 0.0; back <= length; back += 1.0)
        for (const double side : {-1.0, 1.0}) {
            const ScreenPoint beside{to.X - right * back + side * down * reach,
                                     to.Y - down * back - side * right * reach};
            if (fits(beside))
                return beside;
        }
    return {std::clamp(beyond.X, screen.Left + margin,
                       std::max(screen.Left + margin, screen.Left + screen.Width - margin)),
            std::clamp(beyond.Y, screen.Top + margin,
                       std::max(screen.Top + margin, screen.Top + screen.Height - margin))};
}

// The names a little beyond each axis's end along the axis, their boxes clear of its line, and
// inside the picture.
std::vector<ScreenAxisName> NamesOnScreen(const ViewEngine& view, const ScreenPicture& screen) {
    if (view.ScaleX == 0.0 || view.ScaleY == 0.0)
        return {};
    std::vector<ScreenAxisName> names;
    const double half = screen.NamePixelSize * NameBoxShare / 2.0;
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
            const double reach = half * (std::fabs(right) + std::fabs(down)) + screen.LineWidth / 2.0 +
                                 NameGap * std::max(1.0, screen.Scale);
            const ScreenPoint from{screen.Left + (origin.X + 0.5) * screen.Scale,
                                   screen.Top + (origin.Y + 0.5) * screen.Scale};
            const ScreenPoint to{screen.Left + (end.X + 0.5) * screen.Scale,
                                 screen.Top + (end.Y + 0.5) * screen.Scale};
            names.push_back({AxisLetter(axis), NamePlace(screen, from, to, right, down, reach, half + 1.0)});
        }
    } catch (const FloatFault&) {
        return {};
    }
    return names;
}

} // namespace

double ScreenScale(int pictureWidth, int pictureHeight, double areaWidth, double areaHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || !(areaWidth > 0) || !(areaHeight > 0))
        return 0.0;
    return std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
}

int ScreenLineWidth(double scale) {
    return std::max(1, static_cast<int>(std::floor(scale)));
}

ScreenPicture PictureOnScreen(const ViewEngine& view, double deviceWidth, double deviceHeight,
                              bool axisNames) {
    ScreenPicture screen;
    const Raster& raster = view.Image();
    screen.Scale = ScreenScale(raster.Width(), raster.Height(), deviceWidth, deviceHeight);
    if (screen.Scale <= 0.0)
        return screen;
    screen.Width = std::round(raster.Width() * screen.Scale);
    screen.Height = std::round(raster.Height() * screen.Scale);
    screen.Left = std::floor((deviceWidth - screen.Width) / 2.0);
    screen.Top = std::floor((deviceHeight - screen.Height) / 2.0);
    screen.LineWidth = ScreenLineWidth(screen.Scale);
    // Each end at its pixel's middle, scaled, then onto whole device pixels: a band of whole
    // pixels needs no smoothing, and every line of one width looks the same.
    const auto place = [&](PixelLine::Pixel pixel) {
        return ScreenPoint{OnDevicePixels(screen.Left + (pixel.X + 0.5) * screen.Scale, screen.LineWidth),
                           OnDevicePixels(screen.Top + (pixel.Y + 0.5) * screen.Scale, screen.LineWidth)};
    };
    for (const LinePiece& piece : LinePiecesOf(view.Drawn(), raster.Width(), raster.Height()))
        screen.Lines.push_back({place(piece.First()), place(piece.Last()), piece.Colour});
    screen.NamePixelSize = AxisNamePixelSize * std::max(1.0, screen.Scale);
    // Read from the back of a classroom: a fortieth of the screen's height, never below 14.
    screen.StatusPixelSize = std::max(14.0, std::round(deviceHeight / 40.0));
    screen.StatusPlace = {std::round(screen.StatusPixelSize * 0.6),
                          deviceHeight - std::round(screen.StatusPixelSize * 0.6)};
    if (axisNames)
        screen.Names = NamesOnScreen(view, screen);
    return screen;
}

std::string FullScreenStatus(const RunControls& runs) {
    if (!runs.IsRunning())
        return {};
    const RunPlace place = runs.Place();
    std::string status =
        "Picture " + std::to_string(place.Picture) + " of " + std::to_string(AnimationRun::Pictures);
    if (runs.IsPaused())
        status += " · paused";
    return status;
}
