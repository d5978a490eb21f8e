#pragma once
// The view window's 24-bit raster: rows from the top, three bytes a pixel in the order
// blue, green, red, rows packed with no padding (3 x width bytes each). It remembers the
// rectangle changed since the window last took it, so the window repaints only that.

#include "PixelRect.h"

#include <cstdint>
#include <vector>

class Raster {
public:
    static constexpr int32_t BytesPerPixel = 3;

    // Discards the old pixels and makes a new raster of the given size, every pixel white.
    // A width or height below 1 gives an empty raster.
    void Reset(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int32_t BytesPerLine() const { return width_ * BytesPerPixel; }

    // The bytes of one row, row 0 at the top.
    uint8_t* Row(int32_t y) { return bytes_.data() + static_cast<std::size_t>(y) * BytesPerLine(); }
    const uint8_t* Row(int32_t y) const {
        return bytes_.data() + static_cast<std::size_t>(y) * BytesPerLine();
    }
    // All rows, row 0 first; stable until the next Reset.
    uint8_t* Bits() { return bytes_.data(); }
    const uint8_t* Bits() const { return bytes_.data(); }

    // Colour of a pixel packed as the pen's colour is (Color::Packed).
    uint32_t PixelColor(int32_t x, int32_t y) const;

    // Changed-area bookkeeping for repainting.
    void MarkChanged(const PixelRect& rect) { changed_ = changed_.United(rect); }
    PixelRect TakeChangedRect();

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> bytes_;
    PixelRect changed_;
};
