// The character facts from the engine's table, where ICU is not at hand.

#include "CharacterFacts.h"

#include "CharacterTable.h"

namespace CharacterFacts {

bool IsWide(char32_t character) {
    return CharacterTable::InUse().Has(character, CharacterTable::Wide);
}

bool ReordersText(char32_t character) {
    return CharacterTable::InUse().Has(character, CharacterTable::Reorders);
}

bool ShowsNothing(char32_t character) {
    return CharacterTable::InUse().Has(character, CharacterTable::Hidden);
}

std::string Name(char32_t character) {
    return CharacterTable::InUse().Name(character);
}

} // namespace CharacterFacts
