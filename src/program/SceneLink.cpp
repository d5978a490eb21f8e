// Scenes in addresses: percent escapes both ways, and the scene file reader for the rest.

#include "SceneLink.h"

#include "NumberTextReport.h"
#include "QuotedText.h"
#include "Translation.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

// Ranges are spelled out so that no locale adds letters. A byte above 0x7F matches none of them,
// whether char is signed or not, and neither does "%", so Encoded escapes both and Decoded can
// restore the text exactly.
bool StaysAsItIs(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' ||
           character == '_' || character == '~';
}

// Minus one marks a character that is no hexadecimal digit; 0 is a valid value, so callers test
// for below zero.
int HexValue(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return -1;
}

// The text without its escapes; where an escape is broken, nullopt and its byte offset.
std::optional<std::string> Decoded(std::string_view encoded, std::size_t& brokenAt) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            text += encoded[at];
            continue;
        }
        // An escape cut off by the end counts as broken too: for a final "%4", high is 4 and low
        // is -1.
        const int high = at + 1 < encoded.size() ? HexValue(encoded[at + 1]) : -1;
        const int low = at + 2 < encoded.size() ? HexValue(encoded[at + 2]) : -1;
        if (high < 0 || low < 0) {
            brokenAt = at;
            return std::nullopt;
        }
        // "%C3" gives 12 * 16 + 3 = 195, one byte. A character of several bytes comes back
        // together from consecutive escapes.
        text += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step skips the "%".
        at += 2;
    }
    return text;
}

} // namespace

std::string SceneLink::Fragment(const Scene& scene) {
    return std::string(Prefix) + Encoded(WriteSceneFile(scene));
}

std::string SceneLink::Encoded(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size() * 2);
    for (const char character : text) {
        if (StaysAsItIs(character)) {
            encoded += character;
            continue;
        }
        // Where char is signed, a byte such as 0xC3 is negative, and shifting it as it is would
        // give a negative index into HexDigits.
        const auto byte = static_cast<unsigned char>(character);
        encoded += '%';
        encoded += HexDigits[byte >> 4];
        encoded += HexDigits[byte & 0x0F];
    }
    return encoded;
}

bool SceneLink::HoldsScene(std::string_view fragment) {
    return fragment.starts_with(Prefix);
}

SceneFileReading SceneLink::Read(std::string_view fragment) {
    // The prefix is dropped by length and not compared, so HoldsScene must have accepted the
    // fragment first. The min keeps substr from throwing on a shorter one.
    const std::string_view encoded = fragment.substr(std::min(fragment.size(), Prefix.size()));
    std::size_t brokenAt = 0;
    const std::optional<std::string> text = Decoded(encoded, brokenAt);
    if (!text) {
        // The broken escape as the address shows it: the "%" and up to two characters after it.
        std::string_view rest = encoded.substr(brokenAt + 1);
        // Counts bytes, starting with the "%" itself; one that ends the text leaves rest empty and
        // the length at 1.
        std::size_t length = 1;
        // Steps by whole sequences, so the quoted piece is not cut inside a character: "%é1" takes
        // 1 + 2 + 1 = 4 bytes in UTF-8. The minimum of 1 keeps the loop advancing.
        for (int kept = 0; kept < 2 && !rest.empty(); ++kept) {
            const std::size_t sequence = std::max<std::size_t>(QuotedText::SequenceLength(rest), 1);
            length += sequence;
            rest.remove_prefix(sequence);
        }
        SceneFileReading reading;
        // The position counts characters from 1 after the prefix, which is named without its "#":
        // in "ab%zz" the escape stands at 3.
        reading.Problem =
            Filled(Tr("{typed} at character {position} after «{prefix}» is no escape: a \"%\" takes two "
                      "hexadecimal digits, as in %20"),
                   {{"typed", QuotedText::Guillemets(encoded.substr(brokenAt, length))},
                    {"position", QuotedText::Count(QuotedText::CodePointsIn(encoded, brokenAt) + 1)},
                    {"prefix", std::string(Prefix.substr(1))}});
        return reading;
    }
    return ReadSceneFile(*text);
}

std::string SceneLink::DamagedReport(const std::string& problem) {
    return Filled(Tr("{problem} The initial scene is shown instead."), {{"problem", WithFullStop(problem)}});
}
