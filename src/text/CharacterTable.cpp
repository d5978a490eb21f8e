// Reading the character table's bytes.

#include "CharacterTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// Widening through uint8_t keeps a byte such as 0x80 from sign-extending over the higher ones. The
// caller makes sure that four bytes are there from the given place.
uint32_t ReadWord(std::string_view bytes, std::size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// 4 + 1 + 1 + 4 bytes as stored, without the padding a Range may have in memory, so two ranges put
// the texts at 8 + 20 = 28.
constexpr std::size_t RangeBytes = 10;

} // namespace

CharacterTable::CharacterTable(std::string raw) {
    const std::size_t rawSize = raw.size();
    if (rawSize < 8)
        throw std::runtime_error("the character table is damaged");
    const uint32_t rangeCount = ReadWord(raw, 0);
    const uint32_t textCount = ReadWord(raw, 4);
    const std::size_t textsAt = 8 + std::size_t(rangeCount) * RangeBytes;
    if (rangeCount == 0 || textsAt > rawSize)
        throw std::runtime_error("the character table is damaged");
    ranges_.reserve(rangeCount);
    for (std::size_t at = 8; at < textsAt; at += RangeBytes) {
        const auto naming = static_cast<uint8_t>(raw[at + 5]);
        // Checked before the cast, so Name's switch meets just the three known kinds.
        if (naming > uint8_t(Naming::Shared))
            throw std::runtime_error("the character table is damaged");
        ranges_.push_back(
            {ReadWord(raw, at), static_cast<uint8_t>(raw[at + 4]), Naming(naming), ReadWord(raw, at + 6)});
    }
    // The views in texts_ point into this string, so it is set before they are taken and must not
    // change afterwards.
    textBytes_ = raw.substr(textsAt);
    texts_.reserve(textCount);
    std::string_view rest = textBytes_;
    // An empty text counts too: "A\n\nB\n" gives three.
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            throw std::runtime_error("the character table is damaged");
        texts_.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // A first range at 0 gives RangeOf a range to step back to for the lowest characters.
    if (texts_.size() != textCount || ranges_.front().First != 0)
        throw std::runtime_error("the character table is damaged");
    for (std::size_t index = 0; index < ranges_.size(); ++index) {
        const Range& range = ranges_[index];
        const char32_t last = index + 1 < ranges_.size() ? ranges_[index + 1].First - 1 : 0x10FFFF;
        // An EachOwn range from 0x20 to 0x7E needs 95 texts from its index on; Name looks them up
        // unchecked.
        const std::size_t textsUsed = range.Names == Naming::EachOwn ? last - range.First + 1 : 1;
        if ((index > 0 && range.First <= ranges_[index - 1].First) || range.Text + textsUsed > texts_.size())
            throw std::runtime_error("the character table is damaged");
    }
}

// Finds the first range that starts after the character and steps back one: with starts 0, 0x20
// and 0x7F, 0x41 stops at 0x7F and gets 0x20's.
const CharacterTable::Range& CharacterTable::RangeOf(char32_t character) const {
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), character,
                                        [](char32_t code, const Range& range) { return code < range.First; });
    return *(after - 1);
}

std::string CharacterTable::Name(char32_t character) const {
    const Range& range = RangeOf(character);
    switch (range.Names) {
    case Naming::EachOwn:
        return std::string(texts_[range.Text + (character - range.First)]);
    case Naming::PrefixAndCode: {
        std::array<char, 16> code{};
        // Pads to four digits but cuts none off: 0x41 gives "0041", 0x20000 gives "20000".
        std::snprintf(code.data(), code.size(), "%04X", static_cast<unsigned>(character));
        return std::string(texts_[range.Text]) + code.data();
    }
    case Naming::Shared:
        break;
    }
    return std::string(texts_[range.Text]);
}
