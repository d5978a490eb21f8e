// The picture laid out on a screen of any size, from its pieces.

#include "ScreenPicture.h"

#include "Arithmetic.h"
#include "AxisNames.h"
#include "LinePieces.h"
#include "RunControls.h"

#include <algorithm>
#include <cmath>

namespace {

// The middle of a band `width` device pixels wide that lies on whole device pixels, nearest to
// `middle`: an odd width centres on a pixel's middle, an even one on the line between two.
double OnDevicePixels(double middle, int width) {
    const double half = width / 2.0;
    return std::round(middle - half) + half;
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
    if (axisNames) {
        const AxisNameArea area{screen.Scale,  screen.Left,      screen.Top,          screen.Width,
                                screen.Height, screen.LineWidth, screen.NamePixelSize};
        for (const AxisNamePlace& name : AxisNamesIn(view, area))
            screen.Names.push_back({name.Letter, {name.X, name.Y}});
    }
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
