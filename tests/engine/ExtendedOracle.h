#pragma once
// The x87 as the judge of Extended: each operation done both ways on the same operands, the
// results compared bit for bit. Only where long double is the x87's 80-bit type (x86-64), with
// its precision control at 64 bits, as Linux leaves it. Shared by the differential test and
// the fuzzer, so that both judge alike.

#include "ExtendedTestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

static_assert(LongDoubleIsX87, "the oracle is the x87's 80-bit long double");

// The x87 value whose ten bytes are the significand, then the sign and exponent field.
inline long double FromX87Fields(uint16_t signAndExponent, uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    long double result = 0;
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

inline long double ToLongDouble(const Extended& value) {
    return FromX87Fields(value.X87SignAndExponent(), value.X87Significand());
}

// An operand as the x87 holds it: any sign and exponent field, the integer bit set exactly
// when the field is neither 0 nor all ones (no unnormals), and a NaN always quiet.
inline long double X87Operand(uint16_t signAndExponent, uint64_t significand) {
    const uint16_t field = signAndExponent & 0x7fff;
    constexpr uint64_t IntegerBit = uint64_t{1} << 63;
    if (field == 0)
        significand &= ~IntegerBit;
    else if (field == 0x7fff && (significand << 1) != 0)
        significand |= IntegerBit | (uint64_t{1} << 62);
    else
        significand |= IntegerBit;
    return FromX87Fields(signAndExponent, significand);
}

enum class X87Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    SquareRoot,
    ToDouble,
    FromDouble,
    FromInt32,
    RoundToInt32,
    Compare,
    Count
};

inline const char* X87OperationName(X87Operation operation) {
    static constexpr const char* names[] = {
        "add",       "subtract",    "multiply",   "divide",         "square root",
        "to double", "from double", "from int32", "round to int32", "compare"};
    return names[static_cast<int>(operation)];
}

namespace x87oracle {

inline bool SameBits(const Extended& actual, long double expected) {
    const Extended wanted = FromLongDouble(expected);
    return actual.X87SignAndExponent() == wanted.X87SignAndExponent() &&
           actual.X87Significand() == wanted.X87Significand();
}

inline uint64_t DoubleBits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The old engine's rounding to a pixel: rintl, then the range of a signed 32-bit integer.
inline std::optional<int32_t> X87RoundedToInt32(long double value) {
    const long double rounded = std::rintl(value);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L))
        return std::nullopt;
    return static_cast<int32_t>(std::lrintl(rounded));
}

inline std::string Describe(X87Operation operation, long double left, long double right, uint64_t raw,
                            const std::string& actual, const std::string& expected) {
    return std::string(X87OperationName(operation)) + " of " + HexText(FromLongDouble(left)) + " and " +
           HexText(FromLongDouble(right)) + " (raw " + std::to_string(raw) + "): " + actual +
           ", the x87 gives " + expected;
}

} // namespace x87oracle

// How Extended and the x87 differ on one operation, or nothing when they agree. The unary
// operations take the left operand; the conversions from double and from int32 take raw bits
// as the bits of their argument.
inline std::optional<std::string> X87Difference(X87Operation operation, long double left, long double right,
                                                uint64_t raw) {
    using namespace x87oracle;
    const Extended a = FromLongDouble(left);
    const Extended b = FromLongDouble(right);
    const auto binary = [&](const Extended& actual, long double expected) -> std::optional<std::string> {
        if (SameBits(actual, expected))
            return std::nullopt;
        return Describe(operation, left, right, raw, HexText(actual), HexText(FromLongDouble(expected)));
    };
    switch (operation) {
    case X87Operation::Add:
        return binary(a + b, left + right);
    case X87Operation::Subtract:
        return binary(a - b, left - right);
    case X87Operation::Multiply:
        return binary(a * b, left * right);
    case X87Operation::Divide:
        return binary(a / b, left / right);
    case X87Operation::SquareRoot:
        return binary(Sqrt(a), std::sqrt(left));
    case X87Operation::ToDouble: {
        const double actual = static_cast<double>(a);
        const double expected = static_cast<double>(left);
        if (DoubleBits(actual) == DoubleBits(expected))
            return std::nullopt;
        return Describe(operation, left, right, raw, std::to_string(DoubleBits(actual)),
                        std::to_string(DoubleBits(expected)));
    }
    case X87Operation::FromDouble: {
        double value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return binary(Extended(value), static_cast<long double>(value));
    }
    case X87Operation::FromInt32: {
        const auto value = static_cast<int32_t>(static_cast<uint32_t>(raw));
        return binary(Extended(value), static_cast<long double>(value));
    }
    case X87Operation::RoundToInt32: {
        const std::optional<int32_t> actual = a.RoundedToInt32();
        const std::optional<int32_t> expected = X87RoundedToInt32(left);
        if (actual == expected)
            return std::nullopt;
        return Describe(operation, left, right, raw, actual ? std::to_string(*actual) : "none",
                        expected ? std::to_string(*expected) : "none");
    }
    case X87Operation::Compare: {
        const int actual =
            (a < b) | (a == b) << 1 | (a <= b) << 2 | (a > b) << 3 | (a >= b) << 4 | (a != b) << 5;
        const int expected = (left < right) | (left == right) << 1 | (left <= right) << 2 |
                             (left > right) << 3 | (left >= right) << 4 | (left != right) << 5;
        if (actual == expected)
            return std::nullopt;
        return Describe(operation, left, right, raw, std::to_string(actual), std::to_string(expected));
    }
    case X87Operation::Count:
        break;
    }
    return std::nullopt;
}
