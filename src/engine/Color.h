#pragma once
// A colour as the engine takes it: three 8-bit intensities, red, green and blue. The pen keeps it
// packed into one 32-bit value, red + 256 x green + 65536 x blue, and the raster stores a pixel as
// the bytes blue, green, red; both forms are made here and nowhere else.

#include <cstdint>

struct Color {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    constexpr uint32_t Packed() const { return Red + 256u * Green + 65536u * Blue; }
    static constexpr Color OfPacked(uint32_t packed) {
        return {static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8),
                static_cast<uint8_t>(packed >> 16)};
    }
    // The colour of a raster pixel, given its three bytes.
    static constexpr Color OfPixel(const uint8_t* pixel) { return {pixel[2], pixel[1], pixel[0]}; }

    bool operator==(const Color&) const = default;
};
