// The character table built into the engine: inflated at the first question.

#include "CharacterTable.h"

#include "CharacterTableData.h"

const CharacterTable& CharacterTable::BuiltIn() {
    static const CharacterTable table(
        Inflated(CharacterTableDeflated, CharacterTableDeflatedSize, CharacterTableRawSize));
    return table;
}

const CharacterTable& CharacterTable::InUse() {
    return BuiltIn();
}
