#pragma once
// What quoting needs to know of a character: its width, whether it can reorder the text around
// it, whether it shows nothing, and its name. On the desktop ICU answers, as Qt's core loads it
// anyway; where ICU is not at hand (the browser) a table made from ICU's answers does.

#include <string>

namespace CharacterFacts {

// Wide and full-width characters take about two columns of a proportional face.
bool IsWide(char32_t character);
// A character that can move text beside it out of a left-to-right sentence's order: a strong
// right-to-left one, an Arabic number, or a directional embedding, override or isolate.
bool ReordersText(char32_t character);
// Controls, formats, surrogates, private use, unassigned code points, spaces and separators of
// every kind (the plain blank included), and what fonts ignore, such as fillers and variation
// selectors.
bool ShowsNothing(char32_t character);
// "ZERO WIDTH SPACE"; a character without a name gets its kind, as in "<control>".
std::string Name(char32_t character);

} // namespace CharacterFacts
