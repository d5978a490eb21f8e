// Wording numbers for the user: the report on a refused number (the quote, where the fault
// lies, and the name of every invisible character the quote shows, so none is left to guess),
// and a computed number written as plainly as its size allows.

#include "NumberTextReport.h"

#include "Arithmetic.h"
#include "QuotedText.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Names a character the reader blamed but could describe only by its kind. A visible one is
// shown as well as named; an invisible one can only be named.
std::string UnexpectedCharacter(char32_t character) {
    if (QuotedText::IsInvisible(character))
        return "unexpected character " + QuotedText::CharacterName(character);
    return "unexpected character '" + QuotedText::Isolated(QuotedText::Utf8(character)) + "' (" +
           QuotedText::CharacterName(character) + ")";
}

// The value to two significant figures, rounded as printing rounds it.
double TwoFigures(double value) {
    try {
        return ReadNumber(RoundedText(value, 2)).Value;
    } catch (const FloatFault&) {
        return value; // the largest doubles round up past the largest; they are shown as they are
    }
}

// A value from 0 to below 1000, already of two figures, without a needless ".0".
std::string Small(double value) {
    std::string text = value >= 1.0 ? fmt::format(FMT_COMPILE("{:.{}f}"), value, value < 10.0 ? 1 : 0)
                                    : RoundedText(value, 2);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return TidyExponent(text);
}

} // namespace

std::string PlainNumber(double value) {
    if (!std::isfinite(value))
        return value != value ? "not a number" : value > 0 ? "infinity" : "minus infinity";
    if (value < 0.0)
        return "-" + PlainNumber(-value);
    const double rounded = TwoFigures(value);
    if (rounded < 1e3)
        return Small(rounded);
    if (rounded < 1e6)
        return QuotedText::Count(static_cast<std::size_t>(rounded));
    static constexpr std::array<std::pair<double, const char*>, 3> units{
        {{1e12, " trillion"}, {1e9, " billion"}, {1e6, " million"}}};
    for (const auto& [unit, word] : units)
        if (rounded >= unit && rounded < unit * 1e3)
            return Small(TwoFigures(rounded / unit)) + word;
    return TidyExponent(RoundedText(rounded, 2));
}

std::string TypedText(double value) {
    return TidyExponent(ShortestText(value));
}

std::string TidyExponent(const std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::size_t digits = e + 1;
    std::string sign;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        if (text[digits] == '-')
            sign = "-";
        ++digits;
    }
    while (digits + 1 < text.size() && text[digits] == '0')
        ++digits;
    return text.substr(0, e + 1) + sign + text.substr(digits);
}

std::string NotANumberReport(std::string_view text, const NumberReading& reading) {
    const std::size_t faultIndex = QuotedText::CodePointsIn(text, reading.ErrorPosition);
    const QuotedText quoted(text, faultIndex);
    const std::vector<char32_t> codePoints = QuotedText::CodePoints(text);

    std::string problem = reading.Problem;
    char32_t named = 0;
    if (reading.UnexpectedCharacter && faultIndex < codePoints.size()) {
        const char32_t character = codePoints[faultIndex];
        // Printable ASCII and the tab are named well enough by the reader already.
        if (character > U'~' || (character < U' ' && character != U'\t')) {
            problem = UnexpectedCharacter(character);
            named = character;
        }
    }

    std::string where;
    if (reading.ErrorPosition < text.size())
        where = " at position " + QuotedText::Count(faultIndex + 1);
    else if (text.find_first_not_of(" \t") != std::string_view::npos)
        where = " at the end of the text";

    const std::string length =
        quoted.IsShortened() ? ", " + QuotedText::Count(quoted.Length()) + " characters long" : std::string();
    std::string report =
        "holds «" + quoted.Quote() + "»" + length + ", which is not a number: " + problem + where;

    std::string legend;
    for (const char32_t character : quoted.ShownInvisibles()) {
        if (character != named)
            legend += (legend.empty() ? "" : ", ") + QuotedText::CharacterName(character);
    }
    if (!legend.empty())
        report += ". The quote shows invisible characters by their code points: " + legend;
    return report;
}

std::string TooLongReport(std::string_view text) {
    // A number is written in ASCII, so its bytes are its characters.
    return "holds " + QuotedText::Guillemets(text) + ", longer than a number may be: at most " +
           QuotedText::Count(MaxFieldCharacters) + " characters";
}

std::string TooLargeReport(std::string_view text) {
    return "holds " + QuotedText::Guillemets(text) +
           ", too large a number: the largest the program holds is about 1.8e308";
}

FieldNumber ReadFieldNumber(std::string_view text, const std::string& fieldName) {
    const std::string theField = "The field «" + fieldName + "» ";
    NumberReading reading;
    try {
        reading = ReadNumber(text);
    } catch (const FloatFault& fault) {
        return {false, 0.0, std::string(fault.what()) + ". " + theField + TooLargeReport(text)};
    }
    if (!reading.IsNumber)
        return {false, 0.0, theField + NotANumberReport(text, reading)};
    if (text.size() > MaxFieldCharacters)
        return {false, 0.0, theField + TooLongReport(text)};
    return {true, reading.Value, {}};
}

std::string WithFullStop(std::string message) {
    // Compared as a code unit, as the window's text is: any character beyond ASCII sorts after.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
