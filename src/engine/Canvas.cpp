// The pen's line drawing: a closed-form clip of the line to the raster, then an integer walk
// over the visible steps only.

#include "Canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

// A line of `majorLength` steps along its major axis and `minorLength` along the other. At
// step i it stands `MinorOffset(i)` pixels along the minor axis from its start: i x minor /
// major rounded, a half rounded away from the start. This one formula fixes every pixel, so
// the same line always covers the same pixels however it is clipped.
//
// End points span the whole signed 32-bit range, so both lengths are below 2^32: every product
// of two of them, and of a length and an offset within the line, fits in 64 bits unsigned. The
// closed forms are written as quotients and remainders of such products, never of anything
// twice as large.
struct LineSteps {
    int64_t majorLength; // > 0, also the number of pixels, since the end pixel is left out
    int64_t minorLength; // 0 .. majorLength

    // Step i's minor offset, and the remainder of (2 i minor + major) / (2 major), the walk's
    // running error there. With i minor = q major + r: the offset is q, plus 1 when 2 r >= major.
    struct Place {
        int64_t offset;
        int64_t remainder; // 0 .. 2 majorLength - 1
    };
    Place At(int64_t step) const {
        const uint64_t product = static_cast<uint64_t>(step) * static_cast<uint64_t>(minorLength);
        const auto quotient = static_cast<int64_t>(product / static_cast<uint64_t>(majorLength));
        const auto rest = static_cast<int64_t>(product % static_cast<uint64_t>(majorLength));
        if (2 * rest >= majorLength)
            return {quotient + 1, 2 * rest - majorLength};
        return {quotient, 2 * rest + majorLength};
    }
    int64_t MinorOffset(int64_t step) const { return At(step).offset; }
    // The first step whose minor offset is at least `offset`, or majorLength when none is;
    // needs minorLength > 0. The offset rises with the step, so the steps within a band of
    // offsets form one run. The step is ceil(major (2 offset - 1) / (2 minor)); with
    // major x offset = q minor + r that is q + ceil((2 r - major) / (2 minor)).
    int64_t FirstStepReaching(int64_t offset) const {
        if (offset <= 0)
            return 0;
        if (offset > minorLength)
            return majorLength;
        const uint64_t product = static_cast<uint64_t>(majorLength) * static_cast<uint64_t>(offset);
        const auto quotient = static_cast<int64_t>(product / static_cast<uint64_t>(minorLength));
        const auto rest = static_cast<int64_t>(product % static_cast<uint64_t>(minorLength));
        return quotient + CeilDivide(2 * rest - majorLength, 2 * minorLength);
    }

private:
    static int64_t CeilDivide(int64_t numerator, int64_t positiveDenominator) {
        const int64_t quotient = numerator / positiveDenominator;
        return numerator % positiveDenominator > 0 ? quotient + 1 : quotient;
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
        first = std::max(first, steps.FirstStepReaching(lowestOffset));
        last = std::min(last, steps.FirstStepReaching(highestOffset + 1));
    }
    if (first >= last)
        return;

    // Start the walk at the first visible step with its position and remainder in closed form.
    const LineSteps::Place start = steps.At(first);
    const int64_t firstMajor = major.At(first);
    const int64_t firstMinor = minor.At(start.offset);
    const int64_t remainder = start.remainder;
    const int64_t lastMajor = major.At(last - 1);
    const int64_t lastMinor = minor.At(steps.MinorOffset(last - 1));

    const std::ptrdiff_t bytesPerLine = static_cast<std::ptrdiff_t>(width) * Raster::BytesPerPixel;
    const std::ptrdiff_t strideX = axisX.direction * Raster::BytesPerPixel;
    const std::ptrdiff_t strideY = axisY.direction * bytesPerLine;
    const int64_t firstX = alongX ? firstMajor : firstMinor;
    const int64_t firstY = alongX ? firstMinor : firstMajor;
    const std::ptrdiff_t at = firstY * bytesPerLine + firstX * Raster::BytesPerPixel;

    const auto [red, green, blue] = Color::OfPacked(penColor_);
    const int64_t count = last - first;
    const int64_t twiceMinor = 2 * steps.minorLength;
    const int64_t twiceMajor = 2 * steps.majorLength;
    if (penMode_ == PenMode::Copy)
        WalkLine<PenMode::Copy>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                alongX ? strideY : strideX, remainder, twiceMinor, twiceMajor, blue, green,
                                red);
    else
        WalkLine<PenMode::NotXor>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                  alongX ? strideY : strideX, remainder, twiceMinor, twiceMajor,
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
