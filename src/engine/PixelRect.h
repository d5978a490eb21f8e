#pragma once
// A rectangle of pixels, half open: columns Left .. Right - 1, rows Top .. Bottom - 1.

#include <algorithm>
#include <cstdint>

struct PixelRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    int32_t Width() const { return IsEmpty() ? 0 : Right - Left; }
    int32_t Height() const { return IsEmpty() ? 0 : Bottom - Top; }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    PixelRect United(const PixelRect& other) const {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};
