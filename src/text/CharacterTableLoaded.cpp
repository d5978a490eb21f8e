// The character table as a file of its own, installed once its bytes have come.

#include "CharacterTable.h"

#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<const CharacterTable>& Installed() {
    static std::unique_ptr<const CharacterTable> table;
    return table;
}

} // namespace

void CharacterTable::Install(std::string_view bytes) {
    // Read whole before it is taken, so a damaged table leaves the one that was there.
    auto table = std::make_unique<const CharacterTable>(std::string(bytes));
    Installed() = std::move(table);
}

bool CharacterTable::IsInstalled() {
    return Installed() != nullptr;
}

const CharacterTable& CharacterTable::InUse() {
    // The page installs the table before it lets anything quote a text.
    if (!IsInstalled())
        throw std::logic_error("the character table is asked about before it has come");
    return *Installed();
}
