// The pen's line rule in closed form: a pixel of any step, and the steps inside a raster.

#include "PixelLine.h"

#include <algorithm>
#include <cstdlib>

namespace {

int64_t CeilDivide(int64_t numerator, int64_t positiveDenominator) {
    const int64_t quotient = numerator / positiveDenominator;
    return numerator % positiveDenominator > 0 ? quotient + 1 : quotient;
}

// One axis of a line: where it starts, which way it goes and how many pixels the raster holds
// along it.
struct Axis {
    int64_t start;
    int64_t direction; // +1 or -1
    int64_t limit;     // pixels 0 .. limit - 1 are on the raster

    // The band of offsets from the start, counted in the line's direction, that lie on the
    // raster: first .. last inclusive.
    int64_t FirstVisibleOffset() const { return direction > 0 ? -start : start - (limit - 1); }
    int64_t LastVisibleOffset() const { return direction > 0 ? limit - 1 - start : start; }
};

} // namespace

PixelLine::PixelLine(int64_t startX, int64_t startY, int64_t endX, int64_t endY)
    : startX_(startX), startY_(startY), directionX_(endX < startX ? -1 : 1),
      directionY_(endY < startY ? -1 : 1), alongX_(std::abs(endX - startX) >= std::abs(endY - startY)),
      majorLength_(alongX_ ? std::abs(endX - startX) : std::abs(endY - startY)),
      minorLength_(alongX_ ? std::abs(endY - startY) : std::abs(endX - startX)) {}

// End points span the whole signed 32-bit range, so both lengths are below 2^32: every product
// of two of them, and of a length and an offset within the line, fits in 64 bits unsigned. The
// closed forms are written as quotients and remainders of such products, never of anything
// twice as large.
PixelLine::Place PixelLine::PlaceAt(int64_t step) const {
    // With i minor = q major + r: the offset is q, plus 1 when 2 r >= major.
    int64_t offset = 0;
    int64_t remainder = majorLength_;
    if (majorLength_ > 0) {
        const uint64_t product = static_cast<uint64_t>(step) * static_cast<uint64_t>(minorLength_);
        const auto quotient = static_cast<int64_t>(product / static_cast<uint64_t>(majorLength_));
        const auto rest = static_cast<int64_t>(product % static_cast<uint64_t>(majorLength_));
        offset = 2 * rest >= majorLength_ ? quotient + 1 : quotient;
        remainder = 2 * rest >= majorLength_ ? 2 * rest - majorLength_ : 2 * rest + majorLength_;
    }
    const int64_t alongMajor = step;
    const int64_t x = startX_ + directionX_ * (alongX_ ? alongMajor : offset);
    const int64_t y = startY_ + directionY_ * (alongX_ ? offset : alongMajor);
    return {{x, y}, remainder};
}

int64_t PixelLine::FirstStepReaching(int64_t offset) const {
    // The offset rises with the step, so the steps within a band of offsets form one run. The
    // step is ceil(major (2 offset - 1) / (2 minor)); with major x offset = q minor + r that is
    // q + ceil((2 r - major) / (2 minor)).
    if (offset <= 0)
        return 0;
    if (offset > minorLength_)
        return majorLength_;
    const uint64_t product = static_cast<uint64_t>(majorLength_) * static_cast<uint64_t>(offset);
    const auto quotient = static_cast<int64_t>(product / static_cast<uint64_t>(minorLength_));
    const auto rest = static_cast<int64_t>(product % static_cast<uint64_t>(minorLength_));
    return quotient + CeilDivide(2 * rest - majorLength_, 2 * minorLength_);
}

PixelLine::StepRange PixelLine::Visible(int64_t width, int64_t height) const {
    if (majorLength_ == 0 || width <= 0 || height <= 0)
        return {};
    const Axis axisX{startX_, directionX_, width};
    const Axis axisY{startY_, directionY_, height};
    const Axis& major = alongX_ ? axisX : axisY;
    const Axis& minor = alongX_ ? axisY : axisX;
    // On the raster along the major axis, and with a minor offset inside the raster's band.
    int64_t first = std::max<int64_t>(0, major.FirstVisibleOffset());
    int64_t last = std::min<int64_t>(majorLength_, major.LastVisibleOffset() + 1);
    const int64_t lowestOffset = minor.FirstVisibleOffset();
    const int64_t highestOffset = minor.LastVisibleOffset();
    if (minorLength_ == 0) {
        if (lowestOffset > 0 || highestOffset < 0)
            return {};
    } else {
        first = std::max(first, FirstStepReaching(lowestOffset));
        last = std::min(last, FirstStepReaching(highestOffset + 1));
    }
    if (first >= last)
        return {};
    return {first, last};
}
