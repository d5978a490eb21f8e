#pragma once
// The character facts as a table, for an engine built without ICU. tools/MakeCharacterTable
// writes the table from ICU's answers, deflated; this reads it back. The table is either built
// into the engine, inflated here by zlib, or, in the page's engine, a file of its own that the
// page loads once its first picture is shown, since only a report that quotes typed text needs
// it, and inflates with the browser's own zlib.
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

    // The table from its bytes, as they are before deflating. Throws std::runtime_error when
    // they are not such a table.
    explicit CharacterTable(std::string raw);
    // The bytes of a deflated table (a zlib stream) of the given size before deflating
    // (CharacterTableInflate.cpp). Throws std::runtime_error when they do not inflate to it.
    static std::string Inflated(const unsigned char* deflated, std::size_t deflatedSize, std::size_t rawSize);
    // Its texts are views into its own bytes.
    CharacterTable(const CharacterTable&) = delete;
    CharacterTable& operator=(const CharacterTable&) = delete;

    // The table built into this engine (CharacterTableBuiltIn.cpp).
    static const CharacterTable& BuiltIn();
    // The table this engine answers from: the built-in one, or the one installed from its file
    // (CharacterTableLoaded.cpp), which must be installed before any character is asked about.
    static const CharacterTable& InUse();
    // For an engine whose table is a file of its own: the table's bytes, once the page has
    // inflated the file MakeCharacterTable --file writes (the deflated table, a zlib stream).
    // Throws std::runtime_error when they are not such a table; an installed table stays.
    static void Install(std::string_view bytes);
    static bool IsInstalled();

    bool Has(char32_t character, Facts facts) const { return (RangeOf(character).Facts & facts) != 0; }
    std::string Name(char32_t character) const;

private:
    const Range& RangeOf(char32_t character) const;

    std::vector<Range> ranges_;
    std::string textBytes_;
    std::vector<std::string_view> texts_;
};
