#pragma once
// A pen on a Raster: colour, mode, current position, move-to and line-to. Lines are drawn
// with integer steps, the start pixel drawn and the end pixel left out, clipped to the raster
// without walking the part outside it; the same line always covers the same pixels, so
// drawing it twice in NOT-XOR mode restores the raster exactly.

#include "Color.h"
#include "Raster.h"
#include "SegmentLog.h"

#include <cstdint>

enum class PenMode {
    Copy,   // a covered pixel takes the pen colour
    NotXor, // a covered pixel becomes NOT (pen XOR pixel)
};

class Canvas {
public:
    // With a log, every line drawn in NOT-XOR mode is written into it as well.
    explicit Canvas(Raster& raster, SegmentLog* log = nullptr) : raster_(raster), log_(log) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Pen colour packed as Color packs it: red + 256 x green + 65536 x blue.
    static constexpr uint32_t PackColor(uint8_t red, uint8_t green, uint8_t blue) {
        return Color{red, green, blue}.Packed();
    }
    void SetPenColor(uint32_t color) { penColor_ = color; }
    uint32_t PenColor() const { return penColor_; }
    void SetPenMode(PenMode mode) { penMode_ = mode; }
    PenMode Mode() const { return penMode_; }

    int32_t PenX() const { return penX_; }
    int32_t PenY() const { return penY_; }

    void MoveTo(int32_t x, int32_t y);
    // Draws from the current position to (x, y), leaving out (x, y), and moves there.
    // Marks the pixels it covered as changed on the raster.
    void LineTo(int32_t x, int32_t y);

private:
    Raster& raster_;
    SegmentLog* log_;
    uint32_t penColor_ = 0;
    PenMode penMode_ = PenMode::Copy;
    int32_t penX_ = 0;
    int32_t penY_ = 0;
};
