// Writes the character table for builds without ICU: every code point's facts and name as this
// machine's ICU gives them, as ranges of code points that share their facts and the way their
// names are made, deflated into a C++ source file, or into a file of its own (the deflated table
// alone, a zlib stream) that the page inflates and installs at run time.
//
//     MakeCharacterTable OUTPUT.cpp
//     MakeCharacterTable --file OUTPUT

#include "CharacterFacts.h"
#include "CharacterTable.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;

// What one code point adds to the table, before neighbours are merged into ranges. Names says how
// to read Text: as the start of a name, as a whole name that a run shares, or as this code point's
// own name.
struct Entry {
    uint8_t Facts;
    CharacterTable::Naming Names;
    std::string Text; // the name, or its part before the code point
};

// Classifies a name by its form. The code is printed in hexadecimal with at least four digits, so
// U+4E00 is tested against the ending "-4E00" and U+20000 against "-20000".
Entry EntryOf(char32_t character) {
    uint8_t facts = 0;
    if (CharacterFacts::IsWide(character))
        facts |= CharacterTable::Wide;
    if (CharacterFacts::ReordersText(character))
        facts |= CharacterTable::Reorders;
    if (CharacterFacts::ShowsNothing(character))
        facts |= CharacterTable::Hidden;
    std::string name = CharacterFacts::Name(character);
    std::array<char, 16> code{};
    std::snprintf(code.data(), code.size(), "%04X", static_cast<unsigned>(character));
    const std::string suffix = std::string("-") + code.data();
    // The hyphen stays in the stored part: "CJK UNIFIED IDEOGRAPH-4E00" gives "CJK UNIFIED
    // IDEOGRAPH-", and a reader has only to append the code. The size test demands some text
    // before the suffix.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return {facts, CharacterTable::Naming::PrefixAndCode,
                name.substr(0, name.size() - suffix.size() + 1)};
    if (name.starts_with('<'))
        return {facts, CharacterTable::Naming::Shared, name};
    return {facts, CharacterTable::Naming::EachOwn, name};
}

// Lowest byte first whatever the machine's own byte order: 0x10FFFF becomes FF FF 10 00.
void WriteWord(std::string& bytes, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((word >> shift) & 0xFF);
}

// The table's bytes before deflating, in the layout CharacterTable reads.
std::string Encoded(const std::vector<CharacterTable::Range>& ranges, const std::vector<std::string>& texts) {
    // Two counts, then ten bytes for each range, then the texts. A text's number is its place
    // among the newlines, so no text may contain one, and an empty text still takes a line.
    std::string bytes;
    WriteWord(bytes, static_cast<uint32_t>(ranges.size()));
    WriteWord(bytes, static_cast<uint32_t>(texts.size()));
    for (const CharacterTable::Range& range : ranges) {
        WriteWord(bytes, range.First);
        bytes += static_cast<char>(range.Facts);
        bytes += static_cast<char>(range.Names);
        WriteWord(bytes, range.Text);
    }
    for (const std::string& text : texts)
        bytes += text + '\n';
    return bytes;
}

std::string Deflated(const std::string& raw) {
    // compressBound gives the worst case, so one call is enough. compress2 then replaces size with
    // the length it really used, and the string is cut to that.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib cannot deflate the table");
    deflated.resize(size);
    return deflated;
}

} // namespace

int main(int argc, char** argv) {
    const bool asFile = argc == 3 && std::string(argv[1]) == "--file";
    if (argc != 2 && !asFile) {
        std::cerr << "usage: MakeCharacterTable OUTPUT.cpp | MakeCharacterTable --file OUTPUT\n";
        return 2;
    }
    const char* output = argv[argc - 1];
    std::vector<CharacterTable::Range> ranges;
    std::vector<std::string> texts;
    Entry previous{};
    for (char32_t character = 0; character <= LastCodePoint; ++character) {
        Entry entry = EntryOf(character);
        // Names of their own may differ within a range, but a prefix or a shared name must be
        // equal: U+4E00 and U+4E01 both yield "CJK UNIFIED IDEOGRAPH-" and stay together if their
        // facts agree.
        const bool continues =
            !ranges.empty() && entry.Facts == previous.Facts && entry.Names == previous.Names &&
            (entry.Names == CharacterTable::Naming::EachOwn || entry.Text == previous.Text);
        if (!continues) {
            // No end is stored: a range runs up to the next one's First, which works because the
            // loop skips no code point. The text index is taken before the push below, so it names
            // the text about to be added.
            ranges.push_back({character, entry.Facts, entry.Names, static_cast<uint32_t>(texts.size())});
            texts.push_back(entry.Text);
        } else if (entry.Names == CharacterTable::Naming::EachOwn) {
            // One text per code point keeps the numbering in step: the name of character is at the
            // range's Text plus character minus First.
            texts.push_back(entry.Text);
        }
        previous = std::move(entry);
    }
    const std::string raw = Encoded(ranges, texts);
    const std::string deflated = Deflated(raw);

    // Binary mode keeps the deflated bytes from being altered by newline translation.
    std::ofstream out(output, std::ios::binary);
    if (asFile) {
        out << deflated;
    } else {
        out << "// Made by tools/MakeCharacterTable from this machine's ICU: " << ranges.size() << " ranges, "
            << texts.size() << " texts.\n#include \"CharacterTableData.h\"\n\n"
            << "const std::size_t CharacterTableRawSize = " << raw.size() << ";\n"
            << "const std::size_t CharacterTableDeflatedSize = " << deflated.size() << ";\n"
            << "const unsigned char CharacterTableDeflated[] = {";
        // The cast to uint8_t keeps bytes above 127 from turning negative, and unsigned makes the
        // stream print a number instead of a character.
        for (std::size_t index = 0; index < deflated.size(); ++index)
            out << (index % 24 == 0 ? "\n" : "") << unsigned(uint8_t(deflated[index])) << ',';
        out << "\n};\n";
    }
    // A stream keeps its failed state, so this one check also catches a file that did not open and
    // any earlier write that failed.
    if (!out.flush()) {
        std::cerr << output << ": cannot write the table\n";
        return 1;
    }
    return 0;
}
