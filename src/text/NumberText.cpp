// The number reader: checks the shape of a typed text byte by byte, then lets the standard
// library's locale-free conversion round the decimal value to the nearest double.

#include "NumberText.h"

#include "Arithmetic.h"
#include "Translation.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cassert>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

constexpr char Blank = ' ';

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Names a byte the reader did not expect. Bytes outside printable ASCII are named by kind, so a
// phrase never carries a control character or a broken piece of UTF-8.
std::string UnexpectedByte(char character) {
    const auto code = static_cast<unsigned char>(character);
    if (code == '\t')
        return Tr("unexpected tab");
    if (code < 32 || code == 127)
        return Tr("unexpected control character");
    if (code > 127)
        return Tr("unexpected non-ASCII character");
    return Filled(Tr("unexpected character '{character}'"), {{"character", std::string(1, character)}});
}

NumberReading Refuse(std::size_t position, std::string problem) {
    NumberReading reading;
    reading.ErrorPosition = position;
    reading.Problem = std::move(problem);
    return reading;
}

NumberReading RefuseCharacter(std::string_view text, std::size_t position) {
    NumberReading reading = Refuse(position, UnexpectedByte(text[position]));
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
    const auto [end, error] = fast_float::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The text was built above from digits and an exponent, so the conversion takes all of it.
    assert(end == digits.data() + digits.size());
    // Out of range, the conversion gives an infinity or zero, or says so: the size of the value
    // tells which end.
    if (error == std::errc::result_out_of_range || std::isinf(magnitude) || magnitude == 0.0) {
        if (leading > 0) {
            throw FloatFault(FloatFaultKind::Overflow);
        }
        return zero;
    }
    assert(error == std::errc());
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
        return Refuse(length, length == 0 ? Tr("the text is empty") : Tr("the text holds only blanks"));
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
        const char* missingDigit = Marked("a digit was expected after the exponent sign");
        if (position < length && (text[position] == '+' || text[position] == '-')) {
            shape.ExponentNegative = text[position] == '-';
            ++position;
        } else {
            missingDigit = mark == 'e' ? Marked("a digit was expected after 'e'")
                                       : Marked("a digit was expected after 'E'");
        }
        shape.ExponentDigits = skipWhile(IsDigit);
        if (shape.ExponentDigits.empty()) {
            return Refuse(position, Tr(missingDigit));
        }
    } else if (!hasMantissa) {
        // Only a sign so far: a number must follow it.
        if (hasSign && (position == length || text[position] == Blank)) {
            return Refuse(position, Tr("a number was expected after the sign"));
        }
        return RefuseCharacter(text, position);
    }

    const std::size_t numberEnd = position;
    skipWhile([](char character) { return character == Blank; });
    if (position < length) {
        if (position > numberEnd) {
            return Refuse(position, Tr("only blanks may follow the number"));
        }
        return RefuseCharacter(text, position);
    }

    NumberReading reading;
    reading.IsNumber = true;
    reading.Value = ConvertShape(shape);
    return reading;
}

namespace {

// The shortest digits that read back as the value, and the place of the decimal point: the
// value is 0.digits x 10^point.
struct ShortestDigits {
    std::string Digits;
    int Point = 0;
};

ShortestDigits ShortestDigitsOf(double magnitude) {
    // {fmt} writes the shortest digits, in fixed or in exponent form; both are read back here.
    const std::string text = fmt::format(FMT_COMPILE("{}"), magnitude);
    ShortestDigits shortest;
    int point = 0;
    bool pointSeen = false;
    std::size_t position = 0;
    for (; position < text.size() && text[position] != 'e'; ++position) {
        const char character = text[position];
        if (character == '.') {
            pointSeen = true;
            continue;
        }
        if (character == '0' && shortest.Digits.empty()) {
            if (pointSeen)
                --point; // a leading zero after the point
            continue;
        }
        shortest.Digits += character;
        if (!pointSeen)
            ++point;
    }
    if (!pointSeen && shortest.Digits.size() > 0) {
        // "100000": the zeros after the last nonzero digit only place the point.
        while (shortest.Digits.size() > 1 && shortest.Digits.back() == '0')
            shortest.Digits.pop_back();
    }
    if (position < text.size())
        point += std::stoi(text.substr(position + 1));
    shortest.Point = point;
    return shortest;
}

} // namespace

std::string ShortestText(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return fmt::format(FMT_COMPILE("{}"), value);
    const std::string sign = std::signbit(value) ? "-" : "";
    const ShortestDigits shortest = ShortestDigitsOf(std::fabs(value));
    const std::string& digits = shortest.Digits;
    const int count = static_cast<int>(digits.size());
    const int point = shortest.Point;

    // The exponent form: d.ddde-07, at least two digits of exponent.
    const int exponent = point - 1;
    std::string scientific = digits.substr(0, 1);
    if (count > 1)
        scientific += "." + digits.substr(1);
    scientific +=
        fmt::format(FMT_COMPILE("e{}{:02}"), exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);

    // The fixed form. A whole number is written with all its digits, exactly, as the closest
    // text of that length.
    std::string fixed;
    if (point >= count)
        fixed = fmt::format(FMT_COMPILE("{:.0f}"), std::fabs(value));
    else if (point > 0)
        fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    else
        fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;

    // The shorter of the two, the fixed one on a tie.
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string RoundedText(double value, int figures) {
    return fmt::format(FMT_COMPILE("{:.{}g}"), value, figures);
}
