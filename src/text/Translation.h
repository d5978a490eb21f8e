#pragma once
// The program's texts in the user's language. One catalogue, chosen at start, answers every text;
// with none chosen, each text is the English written in the code, byte for byte. Tr, TrIn,
// TrCount, Marked and MarkedIn are the keywords xgettext looks for (po/CMakeLists.txt names them),
// so the texts they take are the ones extracted into the catalogue's template.
//
// Sentences are whole: a text names its variable parts as placeholders ("{path}", "{count}"),
// which Filled puts in after the translation, so each language orders them as it needs.

#include "MessageCatalogue.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A text as the user reads it.
std::string Tr(std::string_view message);
// A text in a context ("menu", "report") that tells apart equal English texts.
std::string TrIn(std::string_view context, std::string_view message);
// The form of a text for a count, by the language's plural rule: ("{count} run", "{count} runs").
std::string TrCount(std::string_view singular, std::string_view plural, unsigned long count);

// A table's constant text, marked for extraction and translated by Tr where it is shown.
constexpr const char* Marked(const char* message) {
    return message;
}
// The same for a text that TrIn shows in this context.
constexpr const char* MarkedIn(const char* /*context*/, const char* message) {
    return message;
}

// One placeholder's value: the name between the braces, and the text that stands for it.
struct Placeholder {
    std::string_view Name;
    std::string Value;
};
// The text with each "{name}" it holds replaced by its value. A brace that opens no named
// placeholder stays as it is, so a translation that drops or repeats one loses nothing else.
std::string Filled(std::string_view text, std::initializer_list<Placeholder> values);
std::string Filled(std::string_view text, const std::vector<Placeholder>& values);

// A count the user only reads, grouped by threes with the language's mark: "32,767" in English,
// a narrow space where a comma would read as a decimal point.
std::string GroupedCount(unsigned long long count);

namespace Translation {

// The catalogue every text comes from from now on; set once at start, before any text is read.
void Use(MessageCatalogue catalogue);
const MessageCatalogue& Active();

// The user's languages in order of preference, read from the environment as gettext reads it:
// LANGUAGE's list, but only where the locale (LC_ALL, LC_MESSAGES or LANG, the first set) is not
// C or POSIX, else the locale's own name. Empty for the source language.
std::vector<std::string> PreferredLanguages(const std::function<const char*(const char*)>& environment);

// The names under which a locale's catalogue may be found, most particular first:
// "de_AT.UTF-8@euro" gives "de_AT@euro", "de_AT", "de@euro", "de".
std::vector<std::string> CatalogueNames(std::string_view locale);

// Uses the first catalogue found for the languages, each looked for as
// <folder>/<name>/LC_MESSAGES/<domain>.mo in the folders in turn, and gives its name; empty, and
// the source language kept, where none is found or none reads.
std::string UseFirstFound(const std::vector<std::string>& languages, const std::vector<std::string>& folders,
                          std::string_view domain);

} // namespace Translation
