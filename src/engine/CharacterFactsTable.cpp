// The character facts from the table built into the engine, where ICU is not at hand.

#include "CharacterFacts.h"

#include "CharacterTable.h"

namespace CharacterFacts {

bool IsWide(char32_t character) {
    return CharacterTable::BuiltIn().Has(character, CharacterTable::Wide);
}

bool ReordersText(char32_t character) {
    return CharacterTable::BuiltIn().Has(character, CharacterTable::Reorders);
}

bool ShowsNothing(char32_t character) {
    return CharacterTable::BuiltIn().Has(character, CharacterTable::Hidden);
}

std::string Name(char32_t character) {
    return CharacterTable::BuiltIn().Name(character);
}

} // namespace CharacterFacts
