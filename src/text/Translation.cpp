/*
 * Holds one process-wide catalogue and answers every text lookup from it, copying each answer into
 * a string of its own. At start, control runs from PreferredLanguages through CatalogueNames to
 * UseFirstFound, which reads candidate files and hands the first that parses to Use. Lookups made
 * before that get the default-constructed catalogue, and nothing here locks the shared object.
 * Filled works on text already translated and does not touch the catalogue, while GroupedCount
 * asks it for its separator.
 */
#include "Translation.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

// Built on the first call, so even a lookup during another file's static initialisation meets a
// constructed catalogue.
MessageCatalogue& ActiveCatalogue() {
    static MessageCatalogue catalogue;
    return catalogue;
}

// found tells only whether the file opened: an empty file gives true and an empty string, which
// leaves the verdict to the parser.
std::string ReadFile(const std::string& path, bool& found) {
    std::ifstream file(path, std::ios::binary);
    found = static_cast<bool>(file);
    if (!found)
        return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace

std::string Tr(std::string_view message) {
    return std::string(ActiveCatalogue().Text(message));
}

std::string TrIn(std::string_view context, std::string_view message) {
    return std::string(ActiveCatalogue().Text(context, message));
}

std::string TrCount(std::string_view singular, std::string_view plural, unsigned long count) {
    return std::string(ActiveCatalogue().Plural(singular, plural, count));
}

std::string Filled(std::string_view text, std::initializer_list<Placeholder> values) {
    // Naming the vector type selects the other overload; passing values on as it is would call
    // this function again without end.
    return Filled(text, std::vector<Placeholder>(values));
}

// A single pass from left to right: inserted values are not scanned again, so a path that itself
// contains "{count}" stays literal.
std::string Filled(std::string_view text, const std::vector<Placeholder>& values) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos)
            break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Placeholder* match = nullptr;
        // The search runs on after a match, so the last of several values with the same name wins.
        for (const Placeholder& value : values)
            if (value.Name == name)
                match = &value;
        // Without a match only the brace is copied and the scan resumes right after it. With a
        // value for b, "{a{b}" first tries the name "a{b", keeps "{", then finds "{b}" and fills
        // it.
        result.append(text.substr(position, (match ? open : open + 1) - position));
        if (match) {
            result += match->Value;
            position = close + 1;
        } else {
            position = open + 1;
        }
    }
    result.append(text.substr(position));
    return result;
}

std::string GroupedCount(unsigned long long count) {
    // TRANSLATORS: the mark between groups of three digits in a count that is only read, such as
    // "32,767 characters". Where a comma reads as a decimal point, use a narrow no-break space
    // (U+202F), as ISO 80000 groups digits, never a full stop.
    const std::string mark = TrIn("digit grouping", ",");
    std::string digits = std::to_string(count);
    std::string grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        // A mark goes in where the digits left are a multiple of three: in 32767 that is index 2,
        // with three left. The test for index 0 keeps "123" from starting with a mark.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            grouped += mark;
        grouped += digits[index];
    }
    return grouped;
}

namespace Translation {

void Use(MessageCatalogue catalogue) {
    ActiveCatalogue() = std::move(catalogue);
}

const MessageCatalogue& Active() {
    return ActiveCatalogue();
}

std::vector<std::string> PreferredLanguages(const std::function<const char*(const char*)>& environment) {
    // An unset variable and an empty one both read as empty, so either falls through to the next.
    const auto value = [&](const char* name) {
        const char* text = environment(name);
        return std::string(text ? text : "");
    };
    std::string locale = value("LC_ALL");
    if (locale.empty())
        locale = value("LC_MESSAGES");
    if (locale.empty())
        locale = value("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::vector<std::string> languages;
    std::stringstream list(value("LANGUAGE"));
    for (std::string language; std::getline(list, language, ':');)
        if (!language.empty())
            languages.push_back(language);
    if (languages.empty())
        languages.push_back(locale);
    return languages;
}

std::vector<std::string> CatalogueNames(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; the codeset never names a catalogue here.
    std::string_view modifier;
    // The modifier comes off first, with its "@", because it follows the codeset and cutting at
    // the dot would lose it.
    if (const std::size_t at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at);
        locale = locale.substr(0, at);
    }
    if (const std::size_t dot = locale.find('.'); dot != std::string_view::npos)
        locale = locale.substr(0, dot);
    const std::string_view language = locale.substr(0, locale.find('_'));
    std::vector<std::string> names;
    const auto add = [&](std::string_view base, std::string_view suffix) {
        std::string name = std::string(base) + std::string(suffix);
        // Without a territory, language equals locale and the repeats are dropped: "de" gives just
        // "de".
        if (!base.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    };
    if (!modifier.empty())
        add(locale, modifier);
    add(locale, {});
    if (!modifier.empty())
        add(language, modifier);
    add(language, {});
    return names;
}

std::string UseFirstFound(const std::vector<std::string>& languages, const std::vector<std::string>& folders,
                          std::string_view domain) {
    // Folders vary fastest, so "de_AT" in the last folder is preferred to "de" in the first. A
    // file that opens but does not parse is passed over like an absent one.
    for (const std::string& language : languages) {
        for (const std::string& name : CatalogueNames(language)) {
            for (const std::string& folder : folders) {
                bool found = false;
                std::string bytes =
                    ReadFile(folder + "/" + name + "/LC_MESSAGES/" + std::string(domain) + ".mo", found);
                if (!found)
                    continue;
                if (std::optional<MessageCatalogue> catalogue = MessageCatalogue::Read(std::move(bytes))) {
                    Use(std::move(*catalogue));
                    return name;
                }
            }
        }
    }
    return {};
}

} // namespace Translation
