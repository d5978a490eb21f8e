#pragma once
// The deflated character table that tools/MakeCharacterTable writes for builds without ICU.

#include <cstddef>

extern const unsigned char CharacterTableDeflated[];
extern const std::size_t CharacterTableDeflatedSize;
extern const std::size_t CharacterTableRawSize;
