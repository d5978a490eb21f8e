// The character facts from ICU, so names and properties follow the system's Unicode version.

#include "CharacterFacts.h"

#include <unicode/uchar.h>

#include <array>

namespace CharacterFacts {

bool IsWide(char32_t character) {
    const auto width = u_getIntPropertyValue(UChar32(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

bool ReordersText(char32_t character) {
    switch (u_charDirection(UChar32(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT:
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE:
    case U_POP_DIRECTIONAL_ISOLATE:
        return true;
    default:
        return false;
    }
}

bool ShowsNothing(char32_t character) {
    switch (u_charType(UChar32(character))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    default:
        // Fillers and variation selectors are letters or marks that fonts draw as nothing.
        return u_hasBinaryProperty(UChar32(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

std::string Name(char32_t character) {
    std::array<char, 128> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, buffer.data(),
                                static_cast<int32_t>(buffer.size()), &status);
    if (U_SUCCESS(status) && length > 0)
        return std::string(buffer.data(), static_cast<std::size_t>(length));
    // Controls, private-use and unassigned code points have no name, only a kind:
    // "<control-0007>", which repeats the code point that a report already gives.
    status = U_ZERO_ERROR;
    length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, buffer.data(),
                        static_cast<int32_t>(buffer.size()), &status);
    std::string name = U_SUCCESS(status) ? std::string(buffer.data(), static_cast<std::size_t>(length))
                                         : std::string("<unknown>");
    const std::size_t dash = name.rfind('-');
    if (dash != std::string::npos && dash > 0 && name.back() == '>')
        name = name.substr(0, dash) + '>';
    return name;
}

} // namespace CharacterFacts
