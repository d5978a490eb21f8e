#pragma once
// The segments a canvas has drawn in NOT-XOR mode since its raster was last filled, with their
// end pixels and colours, for the picture as lines. A segment drawn a second time the same way
// erases itself on the raster, so it leaves the log too: a run's log holds the axes and the box
// it shows, not the thousands of lines that drew and erased it.

#include <cstdint>
#include <vector>

struct DrawnSegment {
    int32_t StartX = 0; // the start pixel, drawn
    int32_t StartY = 0;
    int32_t EndX = 0; // the end pixel, left out
    int32_t EndY = 0;
    uint32_t Color = 0; // packed as the pen's colour is
    bool operator==(const DrawnSegment&) const = default;
};

class SegmentLog {
public:
    void Clear() { segments_.clear(); }
    // A segment whose ends are one pixel draws nothing and is not kept.
    void Add(const DrawnSegment& segment);
    // In no particular order: the picture does not depend on the order of NOT-XOR lines.
    const std::vector<DrawnSegment>& Segments() const { return segments_; }

private:
    std::vector<DrawnSegment> segments_;
};
