// Reading a .mo file: a header of seven 32-bit words, then two tables of (length, offset) pairs,
// originals sorted by their bytes and their translations in the same order. The hash table that
// follows is left alone: a binary search over the sorted originals finds the same entry.

#include "MessageCatalogue.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t Magic = 0x950412de;
constexpr uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderWords = 7;
constexpr char ContextSeparator = '\x04';

uint32_t Swapped(uint32_t word) {
    return (word >> 24) | ((word >> 8) & 0xff00) | ((word << 8) & 0xff0000) | (word << 24);
}

} // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(std::string bytes) {
    const std::size_t size = bytes.size();
    if (size < HeaderWords * 4)
        return std::nullopt;
    uint32_t first = 0;
    std::memcpy(&first, bytes.data(), 4);
    if (first != Magic && first != SwappedMagic)
        return std::nullopt;
    const bool swap = first == SwappedMagic;
    const auto wordAt = [&](std::size_t offset) {
        uint32_t word = 0;
        std::memcpy(&word, bytes.data() + offset, 4);
        return swap ? Swapped(word) : word;
    };
    // Revisions 0 and 1 share this layout; a later major revision is another format.
    if ((wordAt(4) >> 16) > 1)
        return std::nullopt;
    const uint64_t count = wordAt(8);
    const uint64_t originals = wordAt(12);
    const uint64_t translations = wordAt(16);
    if (originals + count * 8 > size || translations + count * 8 > size)
        return std::nullopt;

    MessageCatalogue catalogue;
    catalogue.entries_.reserve(count);
    // A string's bytes and the NUL the format ends it with lie inside the file.
    const auto string = [&](uint64_t table, uint64_t index, uint32_t& offset, uint32_t& length) {
        length = wordAt(table + index * 8);
        offset = wordAt(table + index * 8 + 4);
        return uint64_t{offset} + length < size && bytes[uint64_t{offset} + length] == '\0';
    };
    for (uint64_t index = 0; index < count; ++index) {
        Entry entry;
        if (!string(originals, index, entry.Key, entry.KeyLength) ||
            !string(translations, index, entry.Translation, entry.TranslationLength))
            return std::nullopt;
        entry.KeyLength = static_cast<uint32_t>(std::strlen(bytes.data() + entry.Key));
        catalogue.entries_.push_back(entry);
    }
    catalogue.bytes_ = std::move(bytes);
    const bool sorted = std::is_sorted(
        catalogue.entries_.begin(), catalogue.entries_.end(),
        [&](const Entry& a, const Entry& b) { return catalogue.KeyOf(a) < catalogue.KeyOf(b); });
    if (!sorted)
        return std::nullopt;
    const auto rule = PluralRule::OfHeader(catalogue.Header());
    if (!rule)
        return std::nullopt;
    catalogue.rule_ = *rule;
    return catalogue;
}

std::string_view MessageCatalogue::KeyOf(const Entry& entry) const {
    return std::string_view(bytes_).substr(entry.Key, entry.KeyLength);
}

std::string_view MessageCatalogue::TranslationOf(const Entry& entry) const {
    return std::string_view(bytes_).substr(entry.Translation, entry.TranslationLength);
}

std::string_view MessageCatalogue::Header() const {
    return HasHeader() ? TranslationOf(entries_.front()) : std::string_view();
}

const MessageCatalogue::Entry* MessageCatalogue::Find(std::string_view context,
                                                      std::string_view message) const {
    std::string key;
    if (!context.empty()) {
        key.reserve(context.size() + 1 + message.size());
        key.append(context).push_back(ContextSeparator);
    }
    key.append(message);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [this](const Entry& entry, const std::string& wanted) {
                                         return KeyOf(entry) < std::string_view(wanted);
                                     });
    // The header's empty key is no message.
    if (at == entries_.end() || KeyOf(*at) != key || key.empty())
        return nullptr;
    return &*at;
}

std::string_view MessageCatalogue::Text(std::string_view context, std::string_view message) const {
    const Entry* entry = Find(context, message);
    if (entry == nullptr)
        return message;
    // A plural entry asked for as a single message gives its first form, as gettext does.
    const std::string_view translation = TranslationOf(*entry);
    return translation.substr(0, translation.find('\0'));
}

std::string_view MessageCatalogue::Plural(std::string_view context, std::string_view singular,
                                          std::string_view plural, unsigned long count) const {
    const Entry* entry = Find(context, singular);
    if (entry == nullptr)
        return count == 1 ? singular : plural;
    const std::string_view forms = TranslationOf(*entry);
    std::size_t start = 0;
    for (int form = rule_.FormOf(count); form > 0; --form) {
        const std::size_t end = forms.find('\0', start);
        // A rule that names a form the entry lacks gets the first, as gettext gives it.
        if (end == std::string_view::npos)
            return forms.substr(0, forms.find('\0'));
        start = end + 1;
    }
    return forms.substr(start, forms.find('\0', start) - start);
}

std::vector<std::string_view> MessageCatalogue::Keys() const {
    std::vector<std::string_view> keys;
    for (const Entry& entry : entries_)
        if (entry.KeyLength > 0)
            keys.push_back(KeyOf(entry));
    return keys;
}
