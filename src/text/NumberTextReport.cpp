// Wording numbers for the user: the report on a refused number (the quote, where the fault
// lies, and the name of every invisible character the quote shows, so none is left to guess),
// and a computed number written as plainly as its size allows.

#include "NumberTextReport.h"

#include "Arithmetic.h"
#include "QuotedText.h"
#include "Translation.h"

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
        return Filled(Tr("unexpected character {name}"), {{"name", QuotedText::CharacterName(character)}});
    return Filled(Tr("unexpected character '{character}' ({name})"),
                  {{"character", QuotedText::Isolated(QuotedText::Utf8(character))},
                   {"name", QuotedText::CharacterName(character)}});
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
        return value != value ? Tr("not a number") : value > 0 ? Tr("infinity") : Tr("minus infinity");
    if (value < 0.0)
        return "-" + PlainNumber(-value);
    const double rounded = TwoFigures(value);
    if (rounded < 1e3)
        return Small(rounded);
    if (rounded < 1e6)
        return QuotedText::Count(static_cast<std::size_t>(rounded));
    static constexpr std::array<std::pair<double, const char*>, 3> units{{{1e12, Marked("{number} trillion")},
                                                                          {1e9, Marked("{number} billion")},
                                                                          {1e6, Marked("{number} million")}}};
    for (const auto& [unit, word] : units)
        if (rounded >= unit && rounded < unit * 1e3)
            return Filled(Tr(word), {{"number", Small(TwoFigures(rounded / unit))}});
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

std::string NotANumberReport(std::string_view subject, std::string_view text, const NumberReading& reading) {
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

    const std::string quote = QuotedText::Framed(quoted);
    std::string report;
    if (reading.ErrorPosition < text.size())
        report =
            Filled(Tr("{subject} holds {quote}, which is not a number: {problem} at position {position}"),
                   {{"subject", std::string(subject)},
                    {"quote", quote},
                    {"problem", problem},
                    {"position", QuotedText::Count(faultIndex + 1)}});
    else if (text.find_first_not_of(" \t") != std::string_view::npos)
        report =
            Filled(Tr("{subject} holds {quote}, which is not a number: {problem} at the end of the text"),
                   {{"subject", std::string(subject)}, {"quote", quote}, {"problem", problem}});
    else
        report = Filled(Tr("{subject} holds {quote}, which is not a number: {problem}"),
                        {{"subject", std::string(subject)}, {"quote", quote}, {"problem", problem}});

    std::string legend;
    for (const char32_t character : quoted.ShownInvisibles()) {
        if (character != named)
            legend += (legend.empty() ? "" : ", ") + QuotedText::CharacterName(character);
    }
    if (!legend.empty())
        report = Filled(Tr("{report}. The quote shows invisible characters by their code points: {names}"),
                        {{"report", report}, {"names", legend}});
    return report;
}

std::string TooLongReport(std::string_view subject, std::string_view text) {
    // A number is written in ASCII, so its bytes are its characters.
    return Filled(TrCount("{subject} holds {quote}, longer than a number may be: at most {count} character",
                          "{subject} holds {quote}, longer than a number may be: at most {count} characters",
                          MaxFieldCharacters),
                  {{"subject", std::string(subject)},
                   {"quote", QuotedText::Guillemets(text)},
                   {"count", QuotedText::Count(MaxFieldCharacters)}});
}

std::string TooLargeReport(std::string_view subject, std::string_view text) {
    return Filled(
        Tr("{subject} holds {quote}, too large a number: the largest the program holds is about 1.8e308"),
        {{"subject", std::string(subject)}, {"quote", QuotedText::Guillemets(text)}});
}

FieldNumber ReadFieldNumber(std::string_view text, const std::string& fieldName) {
    const std::string theField = Filled(Tr("The field «{field}»"), {{"field", fieldName}});
    NumberReading reading;
    try {
        reading = ReadNumber(text);
    } catch (const FloatFault& fault) {
        return {false, 0.0,
                Filled(Tr("{fault}. {report}"),
                       {{"fault", Tr(fault.what())}, {"report", TooLargeReport(theField, text)}})};
    }
    if (!reading.IsNumber)
        return {false, 0.0, NotANumberReport(theField, text, reading)};
    if (text.size() > MaxFieldCharacters)
        return {false, 0.0, TooLongReport(theField, text)};
    return {true, reading.Value, {}};
}

std::string WithFullStop(std::string message) {
    // Compared as a code unit, as the window's text is: any character beyond ASCII sorts after.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.')
        return message;
    // TRANSLATORS: a report's last sentence, ended as the language ends a sentence.
    return Filled(TrIn("report", "{sentence}."), {{"sentence", std::move(message)}});
}
