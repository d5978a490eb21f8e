#pragma once
// The character facts as a table, for an engine built without ICU. tools/MakeCharacterTable
// writes the table from ICU's answers, deflated; this reads it back.
//
// The table, before deflating, in little-endian order: the number of ranges (4 bytes) and of
// texts (4 bytes); each range as its first code point (4 bytes), its facts (1 byte: 1 wide,
// 2 reorders text, 4 shows nothing), how its names are made (1 byte) and the index of its first
// text (4 bytes); then the texts, each ended by a line feed. A range runs up to the next one's
// first code point; the last one up to U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CharacterTable {
public:
    enum Facts : uint8_t { Wide = 1, Reorders = 2, Hidden = 4 };
    enum class Naming : uint8_t {
        EachOwn,       // the range's code points take its texts in turn
        PrefixAndCode, // its text, then the code point in hexadecimal: "CJK UNIFIED IDEOGRAPH-4E00"
        Shared,        // one text for all: "<unassigned>"
    };
    struct Range {
        char32_t First;
        uint8_t Facts;
        Naming Names;
        uint32_t Text;
    };

    // Throws std::runtime_error when the bytes are not such a table.
    CharacterTable(const unsigned char* deflated, std::size_t deflatedSize, std::size_t rawSize);
    // Its texts are views into its own bytes.
    CharacterTable(const CharacterTable&) = delete;
    CharacterTable& operator=(const CharacterTable&) = delete;

    // The table built into this engine.
    static const CharacterTable& BuiltIn();

    bool Has(char32_t character, Facts facts) const { return (RangeOf(character).Facts & facts) != 0; }
    std::string Name(char32_t character) const;

private:
    const Range& RangeOf(char32_t character) const;

    std::vector<Range> ranges_;
    std::string textBytes_;
    std::vector<std::string_view> texts_;
};
