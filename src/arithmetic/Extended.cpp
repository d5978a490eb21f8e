// Extended's arithmetic on 64-bit integers. Each operation forms its exact result, or the
// result's leading 128 bits with a sticky bit for whatever lies beyond them, and rounds it once.

#include "Extended.h"

#include <cstring>
#include <limits>

// Doubles are read and written by their IEEE bits.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == sizeof(uint64_t));

namespace {

constexpr uint64_t Low32 = 0xffffffffULL;
constexpr uint64_t DoubleFraction = (uint64_t{1} << 52) - 1;

// A 128-bit unsigned number as two 64-bit halves.
struct Wide {
    uint64_t High;
    uint64_t Low;
};

// The full product of two 64-bit numbers, from four products of 32-bit halves.
Wide MultiplyWide(uint64_t left, uint64_t right) {
    const uint64_t leftLow = left & Low32;
    const uint64_t leftHigh = left >> 32;
    const uint64_t rightLow = right & Low32;
    const uint64_t rightHigh = right >> 32;
    const uint64_t lowLow = leftLow * rightLow;
    const uint64_t lowHigh = leftLow * rightHigh;
    const uint64_t highLow = leftHigh * rightLow;
    // At most 3 x (2^32 - 1): no carry is lost.
    const uint64_t middle = (lowLow >> 32) + (lowHigh & Low32) + (highLow & Low32);
    return {leftHigh * rightHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & Low32)};
}

// floor((high x 2^64 + low) / divisor) and its remainder. The divisor's top bit must be set and
// high must be below the divisor, so that the quotient fits in 64 bits. Long division in two
// 32-bit digits, each estimated from the divisor's upper half and corrected at most twice.
uint64_t DivideWide(uint64_t high, uint64_t low, uint64_t divisor, uint64_t& remainder) {
    constexpr uint64_t Base = uint64_t{1} << 32;
    const uint64_t divisorHigh = divisor >> 32;
    const uint64_t divisorLow = divisor & Low32;
    const uint64_t lowHigh = low >> 32;
    const uint64_t lowLow = low & Low32;

    uint64_t quotientHigh = high / divisorHigh;
    uint64_t estimate = high - quotientHigh * divisorHigh;
    while (quotientHigh >= Base || quotientHigh * divisorLow > ((estimate << 32) | lowHigh)) {
        --quotientHigh;
        estimate += divisorHigh;
        if (estimate >= Base)
            break;
    }
    // The partial remainder, below the divisor; the products wrap, their difference does not.
    const uint64_t partial = (high << 32) + lowHigh - quotientHigh * divisor;

    uint64_t quotientLow = partial / divisorHigh;
    estimate = partial - quotientLow * divisorHigh;
    while (quotientLow >= Base || quotientLow * divisorLow > ((estimate << 32) | lowLow)) {
        --quotientLow;
        estimate += divisorHigh;
        if (estimate >= Base)
            break;
    }
    remainder = (partial << 32) + lowLow - quotientLow * divisor;
    return (quotientHigh << 32) + quotientLow;
}

// (high + low / 2^64) / 2^shift rounded to the nearest integer, ties to even, for shift >= 1.
// The rounding may carry the result up to 2^(64 - shift).
uint64_t ShiftRightRounded(uint64_t high, uint64_t low, int64_t shift) {
    if (shift > 64)
        return 0; // below a half
    if (shift == 64) {
        const bool aboveHalf = (high >> 63) != 0 && ((high << 1) != 0 || low != 0);
        return aboveHalf ? 1 : 0; // exactly a half rounds to the even 0
    }
    uint64_t kept = high >> shift;
    const bool roundBit = ((high >> (shift - 1)) & 1) != 0;
    const bool rest = (high & ((uint64_t{1} << (shift - 1)) - 1)) != 0 || low != 0;
    if (roundBit && (rest || (kept & 1) != 0))
        ++kept;
    return kept;
}

} // namespace

Extended Extended::FromX87(uint16_t signAndExponent, uint64_t significand) {
    Extended result;
    result.negative_ = (signAndExponent >> 15) != 0;
    const int32_t field = signAndExponent & 0x7fff;
    if (field == 0x7fff) {
        result.exponent_ = SpecialExponent;
        result.significand_ = significand == IntegerBit ? IntegerBit : significand | IntegerBit | QuietBit;
        return result;
    }
    if (significand == 0)
        return result;
    // A subnormal's exponent field is 0 but its scale that of field 1.
    const int leadingZeros = std::countl_zero(significand);
    result.significand_ = significand << leadingZeros;
    result.exponent_ = (field == 0 ? 1 : field) - 16383 - leadingZeros;
    return result;
}

uint16_t Extended::X87SignAndExponent() const {
    const uint16_t sign = negative_ ? 0x8000 : 0;
    if (exponent_ == SpecialExponent)
        return sign | 0x7fff;
    if (exponent_ < MinExponent)
        return sign; // zero or subnormal
    return static_cast<uint16_t>(sign | (exponent_ + 16383));
}

uint64_t Extended::X87Significand() const {
    if (exponent_ == ZeroExponent)
        return 0;
    if (exponent_ < MinExponent)
        return significand_ >> (MinExponent - exponent_);
    return significand_;
}

Extended::operator double() const {
    uint64_t bits = negative_ ? uint64_t{1} << 63 : 0;
    constexpr uint64_t InfinityBits = uint64_t{0x7ff} << 52;
    if (exponent_ == SpecialExponent) {
        if (IsNaN(*this))
            bits |= InfinityBits | (uint64_t{1} << 51) | ((significand_ >> 11) & DoubleFraction);
        else
            bits |= InfinityBits;
    } else if (exponent_ >= -1022) {
        uint64_t rounded = ShiftRightRounded(significand_, 0, 11); // 2^52 .. 2^53
        int32_t exponent = exponent_;
        if ((rounded >> 53) != 0) {
            rounded >>= 1;
            ++exponent;
        }
        if (exponent > 1023)
            bits |= InfinityBits;
        else
            bits |= (static_cast<uint64_t>(exponent + 1023) << 52) | (rounded & DoubleFraction);
    } else if (exponent_ != ZeroExponent) {
        // A subnormal double, counted in units of 2^-1074; rounding up to 2^52 of them gives
        // the smallest normal double, whose bits are the same number.
        bits |= ShiftRightRounded(significand_, 0, int64_t{-1011} - exponent_);
    }
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<int32_t> Extended::RoundedToInt32() const {
    if (exponent_ == SpecialExponent || exponent_ > 62)
        return std::nullopt;
    if (exponent_ < -1)
        return 0; // below a half, zero included
    const uint64_t magnitude = ShiftRightRounded(significand_, 0, 63 - exponent_);
    if (negative_) {
        if (magnitude > (uint64_t{1} << 31))
            return std::nullopt;
        return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    }
    if (magnitude > (uint64_t{1} << 31) - 1)
        return std::nullopt;
    return static_cast<int32_t>(magnitude);
}

Extended Extended::Round(bool negative, int32_t exponent, uint64_t high, uint64_t low) {
    Extended result;
    result.negative_ = negative;
    if (exponent >= MinExponent) {
        if ((low >> 63) != 0 && ((low << 1) != 0 || (high & 1) != 0)) {
            ++high;
            if (high == 0) {
                high = IntegerBit;
                ++exponent;
            }
        }
        if (exponent > MaxExponent)
            return Infinity(negative);
        result.exponent_ = exponent;
        result.significand_ = high;
        return result;
    }
    // Below the normal range the result is rounded once, at the place of the smallest
    // subnormal, 2^(MinExponent - 63), as the FPU rounds with underflow masked.
    const uint64_t units = ShiftRightRounded(high, low, int64_t{MinExponent} - exponent);
    if (units == 0)
        return result;
    const int leadingZeros = std::countl_zero(units);
    result.significand_ = units << leadingZeros;
    result.exponent_ = MinExponent - leadingZeros;
    return result;
}

Extended Extended::NaNOf(const Extended& left, const Extended& right) {
    // Of two NaNs the one with the larger significand, as the FPU chooses, and of two equal ones
    // the positive; made quiet.
    Extended result = left;
    if (!IsNaN(left))
        result = right;
    else if (IsNaN(right)) {
        const uint64_t leftBits = left.significand_ | QuietBit;
        const uint64_t rightBits = right.significand_ | QuietBit;
        if (rightBits > leftBits || (rightBits == leftBits && !right.negative_))
            result = right;
    }
    result.significand_ |= QuietBit;
    return result;
}

Extended Extended::Add(const Extended& left, const Extended& right, bool subtract) {
    const bool rightNegative = right.negative_ != subtract;
    if (left.exponent_ == SpecialExponent || right.exponent_ == SpecialExponent) {
        if (IsNaN(left) || IsNaN(right))
            return NaNOf(left, right);
        if (IsInfinite(left) && IsInfinite(right) && left.negative_ != rightNegative)
            return DefaultNaN();
        return IsInfinite(left) ? left : Infinity(rightNegative);
    }
    if (right.IsZero())
        return left.IsZero() ? Zero(left.negative_ && rightNegative) : left;
    if (left.IsZero()) {
        Extended result = right;
        result.negative_ = rightNegative;
        return result;
    }

    // The larger magnitude first; the smaller one aligned below it, with a sticky bit.
    const bool leftLarger = left.exponent_ > right.exponent_ ||
                            (left.exponent_ == right.exponent_ && left.significand_ >= right.significand_);
    const Extended& larger = leftLarger ? left : right;
    const Extended& smaller = leftLarger ? right : left;
    const bool largerNegative = leftLarger ? left.negative_ : rightNegative;
    const bool smallerNegative = leftLarger ? rightNegative : left.negative_;
    const int64_t gap = int64_t{larger.exponent_} - smaller.exponent_;
    uint64_t high = smaller.significand_;
    uint64_t low = 0;
    if (gap >= 128) {
        high = 0;
        low = 1;
    } else if (gap >= 64) {
        low = high >> (gap - 64);
        if (gap > 64 && (high << (128 - gap)) != 0)
            low |= 1;
        high = 0;
    } else if (gap > 0) {
        low = high << (64 - gap);
        high >>= gap;
    }

    int32_t exponent = larger.exponent_;
    if (largerNegative == smallerNegative) {
        uint64_t sum = larger.significand_ + high;
        if (sum < high) { // carried out of the top: one place right, keeping the sticky bit
            low = (low >> 1) | (sum << 63) | (low & 1);
            sum = (sum >> 1) | IntegerBit;
            ++exponent;
        }
        return Round(largerNegative, exponent, sum, low);
    }

    uint64_t differenceLow = uint64_t{0} - low;
    uint64_t differenceHigh = larger.significand_ - high - (low != 0 ? 1 : 0);
    if (differenceHigh == 0 && differenceLow == 0)
        return Zero(false); // x - x is +0 when rounding to nearest
    // A large cancellation happens only for gaps of 0 or 1, where nothing was cut off.
    if (differenceHigh == 0) {
        differenceHigh = differenceLow;
        differenceLow = 0;
        exponent -= 64;
    }
    const int leadingZeros = std::countl_zero(differenceHigh);
    if (leadingZeros != 0) {
        differenceHigh = (differenceHigh << leadingZeros) | (differenceLow >> (64 - leadingZeros));
        differenceLow <<= leadingZeros;
        exponent -= leadingZeros;
    }
    return Round(largerNegative, exponent, differenceHigh, differenceLow);
}

Extended operator*(const Extended& left, const Extended& right) {
    const bool negative = left.negative_ != right.negative_;
    if (left.exponent_ == Extended::SpecialExponent || right.exponent_ == Extended::SpecialExponent) {
        if (IsNaN(left) || IsNaN(right))
            return Extended::NaNOf(left, right);
        if (left.IsZero() || right.IsZero())
            return Extended::DefaultNaN(); // infinity x 0
        return Extended::Infinity(negative);
    }
    if (left.IsZero() || right.IsZero())
        return Extended::Zero(negative);
    Wide product = MultiplyWide(left.significand_, right.significand_); // 2^126 .. 2^128
    int32_t exponent = left.exponent_ + right.exponent_;
    if ((product.High >> 63) != 0) {
        ++exponent;
    } else {
        product.High = (product.High << 1) | (product.Low >> 63);
        product.Low <<= 1;
    }
    return Extended::Round(negative, exponent, product.High, product.Low);
}

Extended operator/(const Extended& left, const Extended& right) {
    const bool negative = left.negative_ != right.negative_;
    if (left.exponent_ == Extended::SpecialExponent || right.exponent_ == Extended::SpecialExponent) {
        if (IsNaN(left) || IsNaN(right))
            return Extended::NaNOf(left, right);
        if (IsInfinite(left) && IsInfinite(right))
            return Extended::DefaultNaN();
        return IsInfinite(left) ? Extended::Infinity(negative) : Extended::Zero(negative);
    }
    if (right.IsZero())
        return left.IsZero() ? Extended::DefaultNaN() : Extended::Infinity(negative);
    if (left.IsZero())
        return Extended::Zero(negative);

    // The quotient of the significands, 1/2 .. 2, as 64 bits from 2^63 on and a remainder.
    uint64_t remainder = 0;
    uint64_t quotient = 0;
    int32_t exponent = left.exponent_ - right.exponent_;
    if (left.significand_ >= right.significand_) {
        quotient = DivideWide(left.significand_ >> 1, left.significand_ << 63, right.significand_, remainder);
    } else {
        quotient = DivideWide(left.significand_, 0, right.significand_, remainder);
        --exponent;
    }
    // What lies beyond the quotient, as a half and a sticky bit: remainder / divisor against 1/2.
    uint64_t beyond = 0;
    if (remainder != 0) {
        const uint64_t rest = right.significand_ - remainder;
        beyond = remainder > rest ? 0xc000000000000000ULL : remainder == rest ? Extended::IntegerBit : 1;
    }
    return Extended::Round(negative, exponent, quotient, beyond);
}

Extended Sqrt(const Extended& value) {
    if (IsNaN(value))
        return Extended::NaNOf(value, value);
    if (value.IsZero())
        return value; // the square root of -0 is -0
    if (value.negative_)
        return Extended::DefaultNaN();
    if (IsInfinite(value))
        return value;

    // N = the significand x 2^63, or x 2^64 for an odd exponent: its root, 2^63 .. 2^64, is the
    // result's significand. Found digit by digit, two bits of N at a time.
    const bool odd = (value.exponent_ & 1) != 0;
    const Wide number =
        odd ? Wide{value.significand_, 0} : Wide{value.significand_ >> 1, value.significand_ << 63};
    uint64_t root = 0;
    uint64_t remainderHigh = 0;
    uint64_t remainderLow = 0;
    for (int digit = 63; digit >= 0; --digit) {
        const uint64_t twoBits =
            digit >= 32 ? (number.High >> (2 * digit - 64)) & 3 : (number.Low >> (2 * digit)) & 3;
        remainderHigh = (remainderHigh << 2) | (remainderLow >> 62);
        remainderLow = (remainderLow << 2) | twoBits;
        const uint64_t trialHigh = root >> 62;
        const uint64_t trialLow = (root << 2) | 1;
        if (remainderHigh > trialHigh || (remainderHigh == trialHigh && remainderLow >= trialLow)) {
            remainderHigh = remainderHigh - trialHigh - (remainderLow < trialLow ? 1 : 0);
            remainderLow -= trialLow;
            root = (root << 1) | 1;
        } else {
            root <<= 1;
        }
    }
    // N - root^2 against root decides the rounding: a square root is never a tie.
    Extended result;
    result.exponent_ = value.exponent_ >> 1; // floor(exponent / 2)
    result.significand_ = root;
    if (remainderHigh != 0 || remainderLow > root) {
        ++result.significand_;
        if (result.significand_ == 0) {
            result.significand_ = Extended::IntegerBit;
            ++result.exponent_;
        }
    }
    return result;
}

std::partial_ordering operator<=>(const Extended& left, const Extended& right) {
    if (IsNaN(left) || IsNaN(right))
        return std::partial_ordering::unordered;
    if (left.IsZero() && right.IsZero())
        return std::partial_ordering::equivalent;
    if (left.negative_ != right.negative_)
        return left.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
    // Zero's exponent lies below and infinity's above every finite one.
    std::strong_ordering magnitude = left.exponent_ <=> right.exponent_;
    if (magnitude == 0)
        magnitude = left.significand_ <=> right.significand_;
    return left.negative_ ? 0 <=> magnitude : magnitude;
}
