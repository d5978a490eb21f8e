// The pen's line drawing: the line's visible steps in closed form (PixelLine), then an integer
// walk over them only.

#include "Canvas.h"

#include "PixelLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace {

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
    const PixelLine line(penX_, penY_, x, y);
    if (log_ != nullptr && penMode_ == PenMode::NotXor)
        log_->Add({penX_, penY_, x, y, penColor_});
    penX_ = x;
    penY_ = y;

    const int64_t width = raster_.Width();
    const int64_t height = raster_.Height();
    const PixelLine::StepRange visible = line.Visible(width, height);
    if (visible.IsEmpty())
        return;

    // Start the walk at the first visible step with its position and remainder in closed form.
    const PixelLine::Place start = line.PlaceAt(visible.First);
    const PixelLine::Pixel last = line.At(visible.Last - 1);
    const bool alongX = line.AlongX();

    const std::ptrdiff_t bytesPerLine = static_cast<std::ptrdiff_t>(width) * Raster::BytesPerPixel;
    const std::ptrdiff_t strideX = line.DirectionX() * Raster::BytesPerPixel;
    const std::ptrdiff_t strideY = line.DirectionY() * bytesPerLine;
    const std::ptrdiff_t at = start.At.Y * bytesPerLine + start.At.X * Raster::BytesPerPixel;

    const auto [red, green, blue] = Color::OfPacked(penColor_);
    const int64_t count = visible.Last - visible.First;
    const int64_t twiceMinor = 2 * line.MinorLength();
    const int64_t twiceMajor = 2 * line.MajorLength();
    if (penMode_ == PenMode::Copy)
        WalkLine<PenMode::Copy>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                alongX ? strideY : strideX, start.Remainder, twiceMinor, twiceMajor, blue,
                                green, red);
    else
        WalkLine<PenMode::NotXor>(raster_.Bits(), at, count, alongX ? strideX : strideY,
                                  alongX ? strideY : strideX, start.Remainder, twiceMinor, twiceMajor,
                                  static_cast<uint8_t>(~blue), static_cast<uint8_t>(~green),
                                  static_cast<uint8_t>(~red));

    // The line moves one way along each axis, so its first and last visible pixels span the
    // rectangle it touched.
    raster_.MarkChanged(PixelRect{static_cast<int32_t>(std::min(start.At.X, last.X)),
                                  static_cast<int32_t>(std::min(start.At.Y, last.Y)),
                                  static_cast<int32_t>(std::max(start.At.X, last.X) + 1),
                                  static_cast<int32_t>(std::max(start.At.Y, last.Y) + 1)});
}
