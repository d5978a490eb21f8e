// The character table as a file of its own, installed once its bytes have come.

#include "CharacterTable.h"

#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<const CharacterTable>& Installed() {
    static std::unique_ptr<const CharacterTable> table;
    return table;
}

constexpr std::size_t SizeBytes = 4;

} // namespace

void CharacterTable::Install(std::string_view file) {
    if (file.size() < SizeBytes)
        throw std::runtime_error("the character table is damaged");
    std::size_t rawSize = 0;
    for (std::size_t at = 0; at < SizeBytes; ++at)
        rawSize |= std::size_t(uint8_t(file[at])) << (8 * at);
    const auto* deflated = reinterpret_cast<const unsigned char*>(file.data()) + SizeBytes;
    // Read whole before it is taken, so a damaged file leaves the table that was there.
    auto table = std::make_unique<const CharacterTable>(deflated, file.size() - SizeBytes, rawSize);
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
