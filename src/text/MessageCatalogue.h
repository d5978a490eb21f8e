#pragma once
// One language's messages, read from a compiled GNU gettext catalogue (a .mo file): the text for a
// message, the form for a count by the language's plural rule, and the source text itself for
// any message the catalogue lacks. The desktop and the page read the same file through it.

#include "PluralRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MessageCatalogue {
public:
    // The source language's catalogue: every message is its own text, with English's plural rule.
    MessageCatalogue() = default;

    // The catalogue in a .mo file's bytes, either byte order, or nothing when they are not one: a
    // header, table or string past the end, an unknown revision, unsorted messages, a plural rule
    // that does not read.
    static std::optional<MessageCatalogue> Read(std::string bytes);

    // The text for a message, or the message itself where the catalogue has none.
    std::string_view Text(std::string_view message) const { return Text({}, message); }
    // The same, for a message in a context ("menu", "report") that tells apart equal source texts.
    std::string_view Text(std::string_view context, std::string_view message) const;
    // The form for a count: the catalogue's by its rule, or the source's singular for 1 and its
    // plural for any other count where it has none.
    std::string_view Plural(std::string_view singular, std::string_view plural, unsigned long count) const {
        return Plural({}, singular, plural, count);
    }
    std::string_view Plural(std::string_view context, std::string_view singular, std::string_view plural,
                            unsigned long count) const;

    const PluralRule& Rule() const { return rule_; }
    // The catalogue's header ("Language: de\nPlural-Forms: …"), empty for the source's.
    std::string_view Header() const;
    // Every message it translates, each with its context and the separator gettext puts between.
    std::vector<std::string_view> Keys() const;
    // How many messages it translates, the header not counted.
    std::size_t Size() const { return entries_.empty() ? 0 : entries_.size() - (HasHeader() ? 1 : 0); }

private:
    // Offsets into bytes_, so a copy of the catalogue stays whole.
    struct Entry {
        uint32_t Key = 0;
        uint32_t KeyLength = 0; // up to the first NUL: a plural's key is its singular
        uint32_t Translation = 0;
        uint32_t TranslationLength = 0; // all forms with the NULs between them
    };

    std::string_view KeyOf(const Entry& entry) const;
    std::string_view TranslationOf(const Entry& entry) const;
    const Entry* Find(std::string_view context, std::string_view message) const;
    bool HasHeader() const { return !entries_.empty() && entries_.front().KeyLength == 0; }

    std::string bytes_;
    std::vector<Entry> entries_; // sorted by key, as the file keeps them
    PluralRule rule_;
};
