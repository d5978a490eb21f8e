// Quoting what the user typed: shortening a long text around its fault, naming invisible
// characters, and isolating right-to-left text.

#include "QuotedText.h"

#include "CharacterFacts.h"
#include "Translation.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Decodes typed text into code points and renders it as a quote a message can hold. The
// constructor measures the text in display columns; if it is too wide, it keeps the head, the tail
// and a window around the fault, joined by ellipses. Piece writes the kept characters, putting a
// bracketed code point for each invisible one and remembering which it showed, and Isolated wraps
// the result if it holds characters that reorder text. Guillemets, Framed and Path build on that
// quote. The UTF-8 helpers at the end turn ill-formed bytes into replacement characters instead of
// failing.
constexpr std::string_view Ellipsis = "\u2026";
constexpr std::string_view FirstStrongIsolate = "\u2068";
constexpr std::string_view PopDirectionalIsolate = "\u2069";
constexpr char32_t Replacement = U'\uFFFD';

// Pads to at least four hex digits, as in U+0007, and lets longer values grow, as in U+1F600.
std::string CodePoint(char32_t character) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<unsigned>(character));
    return text.data();
}

} // namespace

// Stops measuring once the total passes WholeColumns, so a huge text is not measured to its end. A
// faultIndex at or past the text's length, such as npos, means there is no fault to show.
QuotedText::QuotedText(std::string_view text, std::size_t faultIndex) : codePoints_(CodePoints(text)) {
    const std::size_t length = codePoints_.size();
    int total = 0;
    for (std::size_t index = 0; index < length && total <= WholeColumns; ++index)
        total += Columns(index);
    if (total <= WholeColumns) {
        quote_ = Isolated(Piece(0, length));
        return;
    }
    shortened_ = true;

    // The pieces grow one character at a time while they stay within their columns.
    const auto fits = [this](int& used, std::size_t index) {
        // Each piece has its own count of used columns, changed only when the character is
        // accepted.
        if (used + Columns(index) > PieceColumns)
            return false;
        used += Columns(index);
        return true;
    };
    std::size_t headEnd = 0;
    for (int used = 0; headEnd < length && fits(used, headEnd);)
        ++headEnd;
    std::size_t tailBegin = length;
    // Grows backwards from the end and stops at headEnd, so head and tail cannot overlap.
    for (int used = 0; tailBegin > headEnd && fits(used, tailBegin - 1);)
        --tailBegin;

    struct Range {
        std::size_t Begin;
        std::size_t End;
    };
    std::vector<Range> ranges{{0, headEnd}};
    // A fault inside the head or the tail is already visible and needs no third piece.
    if (faultIndex >= headEnd && faultIndex < tailBegin) {
        // The fault's character first, then its neighbours on both sides in turn, so the user
        // sees what comes before and after it.
        std::size_t begin = faultIndex;
        std::size_t end = faultIndex + 1;
        // The fault's own width is counted but not tested, so it is shown whatever its width. Were
        // PieceColumns 10, a narrow fault at index 50 among narrow characters would be shown with
        // indexes 45 to 54.
        int used = Columns(faultIndex);
        for (bool grew = true; grew;) {
            grew = false;
            if (begin > headEnd && fits(used, begin - 1)) {
                --begin;
                grew = true;
            }
            if (end < tailBegin && fits(used, end)) {
                ++end;
                grew = true;
            }
        }
        ranges.push_back({begin, end});
    }
    ranges.push_back({tailBegin, length});

    std::string quote;
    std::size_t shownEnd = 0;
    for (const Range& range : ranges) {
        // Pieces that touch are joined without an ellipsis, because nothing was left out between
        // them.
        if (range.Begin > shownEnd)
            quote += Ellipsis;
        quote += Piece(range.Begin, range.End);
        shownEnd = range.End;
    }
    quote_ = Isolated(quote);
}

std::string QuotedText::Guillemets(std::string_view text) {
    return Framed(QuotedText(text, std::string_view::npos));
}

// The guillemets go outside the isolate, so right-to-left text inside cannot move them.
std::string QuotedText::Framed(const QuotedText& quoted) {
    const std::string framed = "«" + quoted.Quote() + "»";
    if (!quoted.IsShortened())
        return framed;
    return Filled(
        TrCount("{quote}, {count} character long", "{quote}, {count} characters long", quoted.Length()),
        {{"quote", framed}, {"count", Count(quoted.Length())}});
}

std::string QuotedText::Path(std::string_view path) {
    const std::vector<char32_t> characters = CodePoints(path);
    const auto invisible = std::find_if(characters.begin(), characters.end(), IsInvisible);
    // A tab is no invisible character in typed text, but a path with one would look like two.
    const auto tab = std::find(characters.begin(), characters.end(), U'\t');
    // Isolated lengthens the text only when it holds a reordering character, so comparing sizes
    // tests for one. IsUtf8 is asked separately because CodePoints hides ill-formed bytes behind
    // replacements.
    const bool plain = invisible == characters.end() && tab == characters.end() && IsUtf8(path) &&
                       Isolated(path).size() == path.size();
    if (plain)
        return std::string(path);
    // With neither an invisible character nor a tab, both iterators are the end and the index is
    // the length, which the constructor takes as no fault.
    return Framed(QuotedText(path, static_cast<std::size_t>(std::min(invisible, tab) - characters.begin())));
}

// Must agree with what Piece writes. A marker is ASCII, so its bytes are its columns: "[U+0007]"
// takes 8.
int QuotedText::Columns(std::size_t index) const {
    const char32_t character = codePoints_[index];
    if (IsInvisible(character))
        return static_cast<int>(Marker(character).size());
    return CharacterFacts::IsWide(character) ? 2 : 1;
}

std::string QuotedText::Piece(std::size_t begin, std::size_t end) {
    std::string piece;
    for (std::size_t index = begin; index < end; ++index) {
        const char32_t character = codePoints_[index];
        if (IsInvisible(character)) {
            piece += Marker(character);
            // Kept once each, in order of first appearance, and only if shown; NotANumberReport
            // builds its legend from them.
            if (std::find(shownInvisibles_.begin(), shownInvisibles_.end(), character) ==
                shownInvisibles_.end())
                shownInvisibles_.push_back(character);
        } else {
            piece += Utf8(character);
        }
    }
    return piece;
}

bool QuotedText::IsInvisible(char32_t character) {
    return character != U'\t' && character != U' ' && CharacterFacts::ShowsNothing(character);
}

std::string QuotedText::CharacterName(char32_t character) {
    return CodePoint(character) + ' ' + CharacterFacts::Name(character);
}

std::string QuotedText::Marker(char32_t character) {
    return '[' + CodePoint(character) + ']';
}

std::string QuotedText::Isolated(std::string_view text) {
    for (const char32_t character : CodePoints(text)) {
        if (CharacterFacts::ReordersText(character))
            return std::string(FirstStrongIsolate) + std::string(text) + std::string(PopDirectionalIsolate);
    }
    return std::string(text);
}

// Length in bytes of the sequence at the start of the text, or 0 if it is empty or ill-formed, in
// which case *codePoint stays untouched. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
std::size_t QuotedText::SequenceLength(std::string_view text, char32_t* codePoint) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        length = 1, value = lead;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), values past the last code point (F4
    // 90 80 80 gives 0x110000) and surrogates (ED A0 80 gives 0xD800).
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
        return 0;
    if (codePoint != nullptr)
        *codePoint = value;
    return length;
}

bool QuotedText::IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::vector<char32_t> QuotedText::CodePoints(std::string_view text) {
    std::vector<char32_t> codePoints;
    codePoints.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = Replacement;
        const std::size_t length = SequenceLength(text, &codePoint);
        codePoints.push_back(length == 0 ? Replacement : codePoint);
        // An ill-formed byte is stepped over alone, giving one replacement per byte; advancing by
        // at least 1 keeps the loop from standing still.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return codePoints;
}

// Turns a byte offset into a character index. In "é5x" the x is at byte 3, but two characters
// precede it, so its index is 2.
std::size_t QuotedText::CodePointsIn(std::string_view text, std::size_t bytes) {
    return CodePoints(text.substr(0, std::min(bytes, text.size()))).size();
}

std::string QuotedText::Count(std::size_t number) {
    return GroupedCount(number);
}

// Expects a valid code point, as CodePoints yields, and does not check for surrogates. U+2026
// becomes E2 80 A6.
std::string QuotedText::Utf8(char32_t character) {
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}
