// The scale of the picture in an area of the screen.

#include "PictureScale.h"

#include <cassert>
#include <cmath>

PictureScale PictureScale::ToFit(int pictureSide, double areaWidth, double areaHeight) {
    assert(pictureSide > 0);
    if (std::isnan(areaWidth) || std::isnan(areaHeight))
        return {0, false};
    const double room = std::fmin(areaWidth, areaHeight);
    if (room <= 0)
        return {0, false};
    const double side = pictureSide;
    if (room < side)
        return {room / side, false};
    return {std::floor(room / side), true};
}
