// The pen's line drawing: a closed-form clip of the line to the raster, then an integer walk
// over the visible steps only.

#include "Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

// End points span the whole signed 32-bit range, so a step count times a length reaches 2^65;
// the clip's closed forms work in 128 bits.
__extension__ using Int128 = __int128;

Int128 CeilDivide(Int128 numerator, Int128 positiveDenominator) {
    const Int128 quotient = numerator / positiveDenominator;
    return numerator % positiveDenominator > 0 ? quotient + 1 : quotient;
}

// A line of `majorLength` steps along its major axis and `minorLength` along the other. At
// step i it stands `MinorOffset(i)` pixels along the minor axis from its start: i x minor /
// major rounded, a half rounded away from the start. This one formula fixes every pixel, so
// the same line always covers the same pixels however it is clipped.
struct LineSteps {
    int64_t majorLength; // > 0, also the number of pixels, since the end pixel is left out
    int64_t minorLength; // 0 .. majorLength

    // The numerator of step i's minor offset over the denominator 2 x majorLength.
    Int128 Numerator(int64_t step) const { return Int128{2} * step * minorLength + majorLength; }
    int64_t MinorOffset(int64_t step) const {
        return static_cast<int64_t>(Numerator(step) / (Int128{2} * majorLength));
    }
    // The first step whose minor offset is at least `offset`; needs minorLength > 0. The
    // offset rises with the step, so the steps within a band of offsets form one run.
    Int128 FirstStepReaching(int64_t offset) const {
        return CeilDivide(Int128{2} * majorLength * offset - majorLength, Int128{2} * minorLength);
    }
};

// One axis of a line: where it starts, which way it goes and how many pixels the raster
// holds along it.
struct Axis {
    int64_t start;
    int64_t direction; // +1 or -1
    int64_t limit;     // pixels 0 .. limit - 1 are on the raster

    // The band of offsets from the start, counted in the line's direction, that lie on the
    // raster: first .. last inclusive.
    int64_t FirstVisibleOffset() const { return direction > 0 ? -start : start - (limit - 1); }
    int64_t LastVisibleOffset() const { return direction > 0 ? limit - 1 - start : start; }
    int64_t At(int64_t offset) const { return start + direction * offset; }
};

// The inner loop: `count` pixels from byte offset `at`, a step along the major axis each time
// and along the minor axis whenever the remainder reaches 2 x major. NOT-XOR is an exclusive
// or with the inverted pen, since NOT (pen XOR pixel) = pixel XOR (NOT pen).
template <PenMode Mode>
void WalkLine(uint8_t* bits, std::ptrdiff_t at, int64_t count, std::ptrdiff_t majorStride,
              std::ptrdiff_t minorStride, int64_t remainder, int64_t twiceMinor, int64_t twiceMajor,
              uint8_t blue, uint8_t green, uint8_t red) {
    for (; count > 0; --count) {
        uint8_t* pixel = bits + at;
        if constexpr (Mode == PenMode::Copy) {
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        } else {
            pixel[0] ^= blue;
            pixel[1] ^= green;
            pixel[2] ^= red;
        }
        at += majorStride;
        remainder += twiceMinor;
        if (remainder >= twiceMajor) {
            remainder -= twiceMajor;
            at += minorStride;
        }
    }
}

} // namespace

void Canvas::MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int32_t x, int32_t y) {
    const int64_t startX = penX_;
    const int64_t startY = penY_;
    penX_ = x;
    penY_ = y;

    const int64_t deltaX = int64_t{x} - startX;
    const int64_t deltaY = int64_t{y} - startY;
    const int64_t width = raster_.Width();
    const int64_t height = raster_.Height();
    if ((deltaX == 0 && deltaY == 0) || width == 0 || height == 0)
        return;

    // The longer side is the major axis; a diagonal steps along x.
    const bool alongX = std::abs(deltaX) >= std::abs(deltaY);
    const Axis axisX{startX, deltaX < 0 ? -1 : 1, width};
    const Axis axisY{startY, deltaY < 0 ? -1 : 1, height};
    const Axis& major = alongX ? axisX : axisY;
    const Axis& minor = alongX ? axisY : axisX;
    const LineSteps steps{alongX ? std::abs(deltaX) : std::abs(deltaY),
                          alongX ? std::abs(deltaY) : std::abs(deltaX)};

    // The visible steps, first .. last - 1: on the raster along the major axis, and with a
    // minor offset inside the raster's band.
    int64_t first = std::max<int64_t>(0, major.FirstVisibleOffset());
    int64_t last = std::min<int64_t>(steps.majorLength, major.LastVisibleOffset() + 1);
    const int64_t lowestOffset = minor.FirstVisibleOffset();
    const int64_t highestOffset = minor.LastVisibleOffset();
    if (steps.minorLength == 0) {
        if (lowestOffset > 0 || highestOffset < 0)
            return;
    } else {
        first = static_cast<int64_t>(std::max<Int128>(first, steps.FirstStepReaching(lowestOffset)));
        last = static_cast<int64_t>(std::min<Int128>(last, steps.FirstStepReaching(highestOffset + 1)));
    }
    if (first >= last)
        return;

    // Start the walk at the first visible step with its position and remainder in closed form.
    const Int128 twiceMajor = Int128{2} * steps.majorLength;
    const Int128 numerator = steps.Numerator(first);
    const int64_t firstMajor = major.At(first);
    const int64_t firstMinor = minor.At(static_cast<int64_t>(numerator / twiceMajor));
    const int64_t remainder = static_cast<int64_t>(numerator % twiceMajor);
    const int64_t lastMajor = major.At(last - 1);
    const int64_t lastMinor = minor.At(steps.MinorOffset(last - 1));

    const std::ptrdiff_t bytesPerLine = static_cast<std::ptrdiff_t>(width) * Raster::BytesPerPixel;
    const std::ptrdiff_t strideX = axisX.direction * Raster::BytesPerPixel;
    const std::ptrdiff_t strideY = axisY.direction * bytesPerLine;
    const int64_t firstX = alongX ? firstMajor : firstMinor;
    const int64_t firstY = alongX ? firstMinor : firstMajor;
    const std::ptrdiff_t at = firstY * bytesPerLine + firstX * Raster::BytesPerPixel;

    const auto blue = static_cast<uint8_t>(penColor_ >> 16);
    const auto green = static_cast<uint8_t>(penColor_ >> 8);
    const auto red = static_cast<uint8_t>(penColor_);
    const int64_t count = last - first;
    const int64_t twiceMinor = 2 * steps.minorLength;
    const auto twiceMajorNarrow = static_cast<int64_t>(twiceMajor);
    if (penMode_ == PenMode::Copy)
        WalkLine<PenMode::Copy>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                alongX ? strideY : strideX, remainder, twiceMinor, twiceMajorNarrow, blue,
                                green, red);
    else
        WalkLine<PenMode::NotXor>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                  alongX ? strideY : strideX, remainder, twiceMinor, twiceMajorNarrow,
                                  static_cast<uint8_t>(~blue), static_cast<uint8_t>(~green),
                                  static_cast<uint8_t>(~red));

    // The line moves one way along each axis, so its first and last visible pixels span the
    // rectangle it touched.
    const int64_t lastX = alongX ? lastMajor : lastMinor;
    const int64_t lastY = alongX ? lastMinor : lastMajor;
    raster_.MarkChanged(PixelRect{static_cast<int32_t>(std::min(firstX, lastX)),
                                  static_cast<int32_t>(std::min(firstY, lastY)),
                                  static_cast<int32_t>(std::max(firstX, lastX) + 1),
                                  static_cast<int32_t>(std::max(firstY, lastY) + 1)});
}
