#pragma once
// The pixels of one line as the pen draws it: from its start pixel, one step along the longer
// axis at a time, the end pixel left out. One formula fixes every pixel, so the canvas that draws
// the line and whoever asks which pixels it covers (the picture as lines) agree however the line
// is clipped.

#include <cstdint>

class PixelLine {
public:
    struct Pixel {
        int64_t X = 0;
        int64_t Y = 0;
        bool operator==(const Pixel&) const = default;
    };
    // Steps First .. Last - 1 of the line.
    struct StepRange {
        int64_t First = 0;
        int64_t Last = 0;
        bool IsEmpty() const { return Last <= First; }
    };
    // Where the line stands at a step: its pixel, and the remainder of (2 i minor + major) /
    // (2 major), the running error an integer walk carries from there.
    struct Place {
        Pixel At;
        int64_t Remainder = 0; // 0 .. 2 MajorLength() - 1
    };

    // End points anywhere in the signed 32-bit range.
    PixelLine(int64_t startX, int64_t startY, int64_t endX, int64_t endY);

    // The pixels the whole line covers; 0 when its ends are one pixel.
    int64_t Steps() const { return majorLength_; }
    // Whether it steps along x: the longer side is the major axis, and a diagonal steps along x.
    bool AlongX() const { return alongX_; }
    int64_t DirectionX() const { return directionX_; } // +1 or -1
    int64_t DirectionY() const { return directionY_; }
    int64_t MajorLength() const { return majorLength_; }
    int64_t MinorLength() const { return minorLength_; }
    Pixel Start() const { return {startX_, startY_}; }

    // Step 0 .. Steps() - 1: at step i the line stands i pixels along its major axis from its
    // start and i x minor / major along the other, rounded, a half rounded away from the start.
    Place PlaceAt(int64_t step) const;
    Pixel At(int64_t step) const { return PlaceAt(step).At; }

    // The steps whose pixels lie on a raster of the given size, found in closed form without
    // walking the part outside it.
    StepRange Visible(int64_t width, int64_t height) const;

private:
    int64_t startX_;
    int64_t startY_;
    int64_t directionX_;
    int64_t directionY_;
    bool alongX_;
    int64_t majorLength_;
    int64_t minorLength_;

    // The first step whose minor offset is at least `offset`, or majorLength_ when none is;
    // needs minorLength_ > 0.
    int64_t FirstStepReaching(int64_t offset) const;
};
