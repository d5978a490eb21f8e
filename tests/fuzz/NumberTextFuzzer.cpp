// A libFuzzer target for the number reader. Its judge shares no code with the reader: a table
// automaton decides the shape and the place where it breaks, and the C library's strtod in the
// "C" locale gives the correctly rounded value of every well-formed text.

#include "Arithmetic.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h> // newlocale
#include <stdlib.h> // strtod_l
#include <string>
#include <string_view>

namespace {

// The shape as a finite automaton over classes of bytes.
enum ByteClass { BlankByte, SignByte, DigitByte, PointByte, MarkByte, OtherByte, ByteClassCount };

enum State {
    Dead,
    LeadingBlanks,
    AfterSign,
    IntegerDigits, // at least one digit, no point yet
    AfterPoint,    // a point, with or without digits on either side
    AfterMark,
    AfterExponentSign,
    ExponentDigits,
    TrailingBlanks,
    StateCount
};

// clang-format off
// The next state for each state (rows) and class of byte (columns).
constexpr std::array<std::array<State, ByteClassCount>, StateCount> Transitions = {{
    // blank,          sign,              digit,          point,      mark,      other
    {Dead,           Dead,              Dead,           Dead,       Dead,      Dead}, // Dead
    {LeadingBlanks,  AfterSign,         IntegerDigits,  AfterPoint, AfterMark, Dead}, // LeadingBlanks
    {Dead,           Dead,              IntegerDigits,  AfterPoint, AfterMark, Dead}, // AfterSign
    {TrailingBlanks, Dead,              IntegerDigits,  AfterPoint, AfterMark, Dead}, // IntegerDigits
    {TrailingBlanks, Dead,              AfterPoint,     Dead,       AfterMark, Dead}, // AfterPoint
    {Dead,           AfterExponentSign, ExponentDigits, Dead,       Dead,      Dead}, // AfterMark
    {Dead,           Dead,              ExponentDigits, Dead,       Dead,      Dead}, // AfterExponentSign
    {TrailingBlanks, Dead,              ExponentDigits, Dead,       Dead,      Dead}, // ExponentDigits
    {TrailingBlanks, Dead,              Dead,           Dead,       Dead,      Dead}, // TrailingBlanks
}};
// clang-format on

constexpr bool IsAccepting(State state) {
    return state == IntegerDigits || state == AfterPoint || state == ExponentDigits ||
           state == TrailingBlanks;
}

ByteClass Classify(unsigned char byte) {
    switch (byte) {
    case ' ':
        return BlankByte;
    case '+':
    case '-':
        return SignByte;
    case '.':
        return PointByte;
    case 'e':
    case 'E':
        return MarkByte;
    default:
        return byte >= '0' && byte <= '9' ? DigitByte : OtherByte;
    }
}

struct ShapeVerdict {
    bool WellFormed;
    std::size_t BreakPosition; // where the automaton died, or the length when it ran out
};

ShapeVerdict JudgeShape(const uint8_t* data, std::size_t size) {
    State state = LeadingBlanks;
    for (std::size_t index = 0; index < size; ++index) {
        state = Transitions[state][Classify(data[index])];
        if (state == Dead) {
            return {false, index};
        }
    }
    return {IsAccepting(state), size};
}

// The value of a well-formed text, ±HUGE_VAL when it overflows.
double ExpectedValue(const uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    const bool negative = text.front() == '-';
    // Without a mantissa digit the value is a zero that keeps the sign, whatever the exponent.
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    if (text.substr(0, mark).find_first_of("0123456789") == std::string_view::npos) {
        return negative ? -0.0 : 0.0;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string terminated(text);
    char* end = nullptr;
    const double value = strtod_l(terminated.c_str(), &end, cLocale);
    if (end != terminated.c_str() + terminated.size()) {
        std::fprintf(stderr, "oracle: strtod stopped early on a well-formed text\n");
        std::abort();
    }
    return value;
}

[[noreturn]] void Fail(const char* what, const uint8_t* data, std::size_t size) {
    std::fprintf(stderr, "number reader fuzzer: %s\ntext (%zu bytes): \"", what, size);
    for (std::size_t index = 0; index < size; ++index) {
        std::fprintf(stderr, data[index] >= 32 && data[index] < 127 ? "%c" : "\\x%02x", data[index]);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const ShapeVerdict verdict = JudgeShape(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!verdict.WellFormed) {
        NumberReading reading;
        try {
            reading = ReadNumber(text);
        } catch (...) {
            Fail("a malformed text threw", data, size);
        }
        if (reading.IsNumber) {
            Fail("a malformed text was read as a number", data, size);
        }
        if (reading.ErrorPosition != verdict.BreakPosition) {
            Fail("the error position differs from where the shape breaks", data, size);
        }
        if (reading.Problem.empty()) {
            Fail("a refusal names no problem", data, size);
        }
        return 0;
    }

    const double expected = ExpectedValue(data, size);
    try {
        const NumberReading reading = ReadNumber(text);
        if (!reading.IsNumber) {
            Fail("a well-formed text was refused", data, size);
        }
        if (std::isinf(expected)) {
            Fail("an overflowing text gave a finite value", data, size);
        }
        if (std::memcmp(&reading.Value, &expected, sizeof expected) != 0) {
            Fail("the value is not the correctly rounded one", data, size);
        }
    } catch (const FloatFault& fault) {
        if (fault.Kind() != FloatFaultKind::Overflow || !std::isinf(expected)) {
            Fail("a fault where none belongs", data, size);
        }
    }
    return 0;
}
