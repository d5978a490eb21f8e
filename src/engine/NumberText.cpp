// The number reader: checks the shape of a typed text byte by byte, then lets the standard
// library's locale-free conversion round the decimal value to the nearest double.

#include "NumberText.h"

#include "Arithmetic.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

constexpr char Blank = ' ';

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Names a byte for the user. Bytes outside printable ASCII are named by kind, so a phrase
// never carries a control character or a broken piece of UTF-8.
std::string DescribeCharacter(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code == '\t') {
        return "tab";
    }
    if (code < 32 || code == 127) {
        return "control character";
    }
    if (code > 127) {
        return "non-ASCII character";
    }
    return std::string("character '") + character + "'";
}

NumberReading Refuse(std::size_t position, std::string problem) {
    NumberReading reading;
    reading.ErrorPosition = position;
    reading.Problem = std::move(problem);
    return reading;
}

NumberReading RefuseCharacter(std::string_view text, std::size_t position) {
    NumberReading reading = Refuse(position, "unexpected " + DescribeCharacter(text[position]));
    reading.UnexpectedCharacter = true;
    return reading;
}

// The pieces of a well-formed text, as views into it.
struct NumberShape {
    bool Negative = false;
    std::string_view IntegerDigits;
    std::string_view FractionDigits;
    bool ExponentNegative = false;
    std::string_view ExponentDigits;
};

// Reads an exponent's digits with saturation. The cap lies far beyond any digit count a text in
// memory can hold, so a saturated exponent still decides the value's fate (overflow or zero)
// correctly, and the sums below never overflow.
int64_t ReadExponent(std::string_view digits) {
    constexpr int64_t Cap = 100'000'000'000'000'000;
    int64_t exponent = 0;
    for (const char digit : digits) {
        exponent = exponent * 10 + (digit - '0'); // below 10 × Cap, well inside int64_t
        if (exponent >= Cap) {
            return Cap;
        }
    }
    return exponent;
}

// Turns a checked shape into the nearest double, throwing on overflow.
double ConvertShape(const NumberShape& shape) {
    // Gather the significant digits: leading zeros say nothing, and trailing zeros only scale.
    std::string digits;
    digits.reserve(shape.IntegerDigits.size() + shape.FractionDigits.size());
    for (const std::string_view part : {shape.IntegerDigits, shape.FractionDigits}) {
        for (const char digit : part) {
            if (!digits.empty() || digit != '0') {
                digits.push_back(digit);
            }
        }
    }
    const double zero = shape.Negative ? -0.0 : 0.0;
    if (digits.empty()) {
        return zero;
    }
    const auto trailingZeros = static_cast<int64_t>(digits.size() - 1 - digits.find_last_not_of('0'));
    digits.resize(digits.size() - static_cast<std::size_t>(trailingZeros));

    const int64_t exponent = ReadExponent(shape.ExponentDigits);
    // The value is digits × 10^scale, with digits now a whole number without trailing zeros.
    const int64_t scale = (shape.ExponentNegative ? -exponent : exponent) -
                          static_cast<int64_t>(shape.FractionDigits.size()) + trailingZeros;
    // The value lies in [10^leading, 10^(leading + 1)).
    const int64_t leading = scale + static_cast<int64_t>(digits.size()) - 1;
    // Beyond these bounds the answer is plain, and the conversion below sees only small exponents.
    // 10^309 exceeds the largest double; below 10^-324 lies under half the smallest subnormal.
    if (leading >= 309) {
        throw FloatFault(FloatFaultKind::Overflow);
    }
    if (leading <= -325) {
        return zero;
    }

    digits += 'e';
    digits += std::to_string(scale);
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        // The conversion refuses both ends of the range; the size of the value tells which.
        if (leading > 0) {
            throw FloatFault(FloatFaultKind::Overflow);
        }
        return zero;
    }
    // The text was built above from digits and an exponent, so the conversion takes all of it.
    assert(error == std::errc() && end == digits.data() + digits.size());
    return shape.Negative ? -magnitude : magnitude;
}

} // namespace

NumberReading ReadNumber(std::string_view text) {
    const std::size_t length = text.size();
    std::size_t position = 0;
    const auto skipWhile = [&](auto predicate) {
        const std::size_t start = position;
        while (position < length && predicate(text[position])) {
            ++position;
        }
        return text.substr(start, position - start);
    };

    skipWhile([](char character) { return character == Blank; });
    if (position == length) {
        return Refuse(length, length == 0 ? "the text is empty" : "the text holds only blanks");
    }

    NumberShape shape;
    bool hasSign = false;
    if (text[position] == '+' || text[position] == '-') {
        shape.Negative = text[position] == '-';
        hasSign = true;
        ++position;
    }

    shape.IntegerDigits = skipWhile(IsDigit);
    bool hasPoint = false;
    if (position < length && text[position] == '.') {
        hasPoint = true;
        ++position;
        shape.FractionDigits = skipWhile(IsDigit);
    }
    const bool hasMantissa = !shape.IntegerDigits.empty() || hasPoint;

    if (position < length && (text[position] == 'e' || text[position] == 'E')) {
        const char mark = text[position];
        ++position;
        const char* missingDigit = "a digit was expected after the exponent sign";
        if (position < length && (text[position] == '+' || text[position] == '-')) {
            shape.ExponentNegative = text[position] == '-';
            ++position;
        } else {
            missingDigit = mark == 'e' ? "a digit was expected after 'e'" : "a digit was expected after 'E'";
        }
        shape.ExponentDigits = skipWhile(IsDigit);
        if (shape.ExponentDigits.empty()) {
            return Refuse(position, missingDigit);
        }
    } else if (!hasMantissa) {
        // Only a sign so far: a number must follow it.
        if (hasSign && (position == length || text[position] == Blank)) {
            return Refuse(position, "a number was expected after the sign");
        }
        return RefuseCharacter(text, position);
    }

    const std::size_t numberEnd = position;
    skipWhile([](char character) { return character == Blank; });
    if (position < length) {
        if (position > numberEnd) {
            return Refuse(position, "only blanks may follow the number");
        }
        return RefuseCharacter(text, position);
    }

    NumberReading reading;
    reading.IsNumber = true;
    reading.Value = ConvertShape(shape);
    return reading;
}
