// Keeping the segments drawn, with those drawn twice the same way taken out.

#include "SegmentLog.h"

#include <utility>

void SegmentLog::Add(const DrawnSegment& segment) {
    if (segment.StartX == segment.EndX && segment.StartY == segment.EndY)
        return;
    // An erase follows its draw by a box or two, so the search goes from the newest back.
    for (auto kept = segments_.rbegin(); kept != segments_.rend(); ++kept) {
        if (*kept == segment) {
            *kept = segments_.back();
            segments_.pop_back();
            return;
        }
    }
    segments_.push_back(segment);
}
