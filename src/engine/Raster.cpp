// The 24-bit raster: sizing, pixel reads and the changed-area bookkeeping.

#include "Raster.h"

#include "Color.h"

#include <cassert>

void Raster::Reset(int32_t width, int32_t height) {
    // A size below 1 in either direction holds no pixels at all, so both sides become 0.
    if (width < 1 || height < 1) {
        width = 0;
        height = 0;
    }
    // Assign rather than resize: resize would keep the old pixels, assign makes every byte 255,
    // white, and keeps the buffer's memory when it is large enough.
    bytes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel, 255);
    width_ = width;
    height_ = height;
    // The whole new raster differs from what the window last showed.
    changed_ = PixelRect{0, 0, width_, height_};
}

uint32_t Raster::PixelColor(int32_t x, int32_t y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return Color::OfPixel(Row(y) + static_cast<std::size_t>(x) * BytesPerPixel).Packed();
}

PixelRect Raster::TakeChangedRect() {
    const PixelRect taken = changed_;
    changed_ = PixelRect{};
    return taken;
}
