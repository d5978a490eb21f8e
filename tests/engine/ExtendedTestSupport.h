#pragma once
// Extended values from long double and as text, for tests that write their operands as
// strtold reads them. Where long double is the x87's own type the conversion is a copy of its
// bits; elsewhere (binary128) it rounds once to 64 bits.

#include "Extended.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

inline constexpr bool LongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

inline Extended FromLongDouble(long double value) {
    if constexpr (LongDoubleIsX87) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &value, sizeof value);
        uint64_t significand = 0;
        uint16_t signAndExponent = 0;
        std::memcpy(&significand, bytes, sizeof significand);
        std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
        return Extended::FromX87(signAndExponent, significand);
    } else {
        if (std::isnan(value)) {
            // A quiet NaN of the value's sign, as the x87 holds the one strtold gives.
            const Extended quiet(std::numeric_limits<double>::quiet_NaN());
            return std::signbit(value) ? -quiet : quiet;
        }
        if (std::isinf(value))
            return Extended::Infinity(value < 0);
        if (value == 0)
            return std::signbit(value) ? -Extended() : Extended();
        int exponent = 0;
        const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64); // 2^63 .. 2^64
        const auto high = static_cast<uint64_t>(scaled);
        // What lies below the 64 bits: at most 49 bits of a binary128, exact in a double.
        const auto rest = static_cast<double>(scaled - static_cast<long double>(high));
        const Extended rounded = Extended::Scaled(high, 0) + Extended(rest);
        // Scaled back in two steps, since 2^(exponent - 64) alone may lie outside the range.
        const int half = (exponent - 64) / 2;
        const Extended result =
            rounded * Extended::Scaled(1, half) * Extended::Scaled(1, exponent - 64 - half);
        return value < 0 ? -result : result;
    }
}

// The x87 encoding of a value, sign and exponent then significand: "3fff:8000000000000000".
inline std::string HexText(const Extended& value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(value.X87SignAndExponent()),
                  static_cast<unsigned long long>(value.X87Significand()));
    return text;
}
