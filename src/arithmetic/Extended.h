#pragma once
// The engine's extended precision: a 64-bit significand and the x87's exponent range, subnormals
// included, computed on 64-bit integers alone, so that every processor gives the same bits.
// Each operation rounds its exact result once, to nearest with ties to even, as the x87 does
// with its precision control at 64 bits; an infinity or a NaN goes through as it does there.

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>

class Extended {
public:
    // +0.
    constexpr Extended() = default;
    // Exact: every double and every 32-bit integer has a 64-bit significand.
    Extended(double value); // exact, like the FPU's load
    constexpr Extended(int32_t value) : negative_(value < 0) {
        if (value == 0)
            return;
        const uint64_t magnitude =
            value < 0 ? uint64_t{0} - static_cast<uint64_t>(int64_t{value}) : static_cast<uint64_t>(value);
        *this = Scaled(magnitude, 0, negative_);
    }

    // significand x 2^exponent, which must be exact and within the normal range: the way to
    // write a constant whose decimal literal would mean something else on another processor.
    static constexpr Extended Scaled(uint64_t significand, int32_t exponent, bool negative = false) {
        Extended result;
        result.negative_ = negative;
        if (significand == 0)
            return result;
        const int leadingZeros = std::countl_zero(significand);
        result.significand_ = significand << leadingZeros;
        result.exponent_ = exponent + 63 - leadingZeros;
        return result;
    }
    static constexpr Extended Infinity(bool negative = false) {
        Extended result;
        result.negative_ = negative;
        result.exponent_ = SpecialExponent;
        result.significand_ = IntegerBit;
        return result;
    }
    // The x87's default NaN, the "real indefinite" an invalid operation gives.
    static constexpr Extended DefaultNaN() {
        Extended result;
        result.negative_ = true;
        result.exponent_ = SpecialExponent;
        result.significand_ = IntegerBit | QuietBit;
        return result;
    }

    // The x87's 80-bit encoding: sign and 15-bit biased exponent, and the significand with its
    // explicit integer bit. FromX87 takes any encoding the x87 takes as an operand; a signalling
    // NaN comes out quiet, and the x87's unnormals are read as their values.
    static Extended FromX87(uint16_t signAndExponent, uint64_t significand);
    uint16_t X87SignAndExponent() const;
    uint64_t X87Significand() const;

    // Rounds to the nearest double, ties to even; beyond the range of a double, an infinity.
    explicit operator double() const;
    // Rounds to the nearest integer, ties to even; nothing when that lies outside the range of
    // a signed 32-bit integer, or for an infinity or a NaN.
    std::optional<int32_t> RoundedToInt32() const;

    friend Extended operator+(const Extended& left, const Extended& right) { return Add(left, right, false); }
    friend Extended operator-(const Extended& left, const Extended& right) { return Add(left, right, true); }
    friend Extended operator*(const Extended& left, const Extended& right);
    friend Extended operator/(const Extended& left, const Extended& right);
    Extended operator-() const {
        Extended result = *this;
        result.negative_ = !negative_;
        return result;
    }
    Extended& operator+=(const Extended& other) { return *this = *this + other; }
    Extended& operator-=(const Extended& other) { return *this = *this - other; }
    Extended& operator*=(const Extended& other) { return *this = *this * other; }
    Extended& operator/=(const Extended& other) { return *this = *this / other; }

    // IEEE comparison: NaN is unordered, -0 equals +0.
    friend std::partial_ordering operator<=>(const Extended& left, const Extended& right);
    friend bool operator==(const Extended& left, const Extended& right) {
        return (left <=> right) == std::partial_ordering::equivalent;
    }

    friend Extended Sqrt(const Extended& value);
    friend Extended Abs(const Extended& value) {
        Extended result = value;
        result.negative_ = false;
        return result;
    }
    friend bool IsNaN(const Extended& value) {
        return value.exponent_ == SpecialExponent && value.significand_ != IntegerBit;
    }
    friend bool IsInfinite(const Extended& value) {
        return value.exponent_ == SpecialExponent && value.significand_ == IntegerBit;
    }
    friend bool IsFinite(const Extended& value) { return value.exponent_ != SpecialExponent; }
    friend bool SignBit(const Extended& value) { return value.negative_; }

    // The exponent range of normal values: 2^-16382 to just below 2^16384.
    static constexpr int32_t MinExponent = -16382;
    static constexpr int32_t MaxExponent = 16383;

private:
    static constexpr uint64_t IntegerBit = uint64_t{1} << 63;
    static constexpr uint64_t QuietBit = uint64_t{1} << 62;
    // Exponents that mark zero, and infinity or NaN; a finite nonzero value, subnormals
    // included, is kept normalized with its exponent in MinExponent - 63 .. MaxExponent.
    static constexpr int32_t ZeroExponent = INT32_MIN;
    static constexpr int32_t SpecialExponent = INT32_MAX;

    bool IsZero() const { return exponent_ == ZeroExponent; }
    static Extended Zero(bool negative) {
        Extended result;
        result.negative_ = negative;
        return result;
    }
    // The exact value (high + low / 2^64) x 2^(exponent - 63), high normalized, rounded once;
    // low's lowest bit may stand for any nonzero bits beyond it.
    static Extended Round(bool negative, int32_t exponent, uint64_t high, uint64_t low);
    static Extended Add(const Extended& left, const Extended& right, bool subtract);
    static Extended NaNOf(const Extended& left, const Extended& right);

    // value = significand_ / 2^63 x 2^exponent_
    uint64_t significand_ = 0;
    int32_t exponent_ = ZeroExponent;
    bool negative_ = false;
};

// Inline: every formula loads its doubles.
inline Extended::Extended(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const auto field = static_cast<int32_t>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (field == 0x7ff) {
        exponent_ = SpecialExponent;
        // A NaN keeps its payload and comes out quiet, as the FPU loads it.
        significand_ = fraction == 0 ? IntegerBit : IntegerBit | QuietBit | (fraction << 11);
    } else if (field == 0) {
        if (fraction != 0) {
            const int leadingZeros = std::countl_zero(fraction);
            significand_ = fraction << leadingZeros;
            exponent_ = -1011 - leadingZeros; // fraction x 2^-1074
        }
    } else {
        significand_ = IntegerBit | (fraction << 11);
        exponent_ = field - 1023;
    }
}
