// Inflating the deflated character table with zlib, for the engines that carry it built in.

#include "CharacterTable.h"

#include <zlib.h>

#include <stdexcept>

std::string CharacterTable::Inflated(const unsigned char* deflated, std::size_t deflatedSize,
                                     std::size_t rawSize) {
    std::string raw(rawSize, '\0');
    uLongf length = static_cast<uLongf>(rawSize);
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &length, deflated,
                   static_cast<uLong>(deflatedSize)) != Z_OK ||
        length != rawSize)
        throw std::runtime_error("the character table is damaged");
    return raw;
}
