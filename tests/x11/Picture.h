#pragma once
// A rectangle of screen pixels as 0xRRGGBB values, row by row: what the tests read from the
// X server and what they work out that it should show.

#include <QString>

#include <cstdint>
#include <vector>

struct Picture {
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr uint32_t Red = 0xFF0000;
    static constexpr uint32_t Green = 0x00FF00;
    static constexpr uint32_t Blue = 0x0000FF;

    Picture() = default;
    Picture(int width, int height, uint32_t color)
        : Width(width), Height(height), Pixels(std::size_t(width) * std::size_t(height), color) {}

    uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    uint32_t& At(int x, int y) { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    bool IsEmpty() const { return Pixels.empty(); }
    bool IsAll(uint32_t color) const {
        for (const uint32_t pixel : Pixels)
            if (pixel != color)
                return false;
        return true;
    }
    bool operator==(const Picture&) const = default;

    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// How two pictures of one size differ: the count of differing pixels and the first of them,
// for a failure message that says where to look.
inline QString DescribeDifference(const Picture& actual, const Picture& expected) {
    if (actual.Width != expected.Width || actual.Height != expected.Height)
        return QStringLiteral("sizes differ: %1x%2 against %3x%4")
            .arg(actual.Width)
            .arg(actual.Height)
            .arg(expected.Width)
            .arg(expected.Height);
    int count = 0;
    QString first;
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            if (actual.At(x, y) == expected.At(x, y))
                continue;
            if (count++ == 0)
                first = QStringLiteral("first at (%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(actual.At(x, y), 6, 16, QLatin1Char('0'))
                            .arg(expected.At(x, y), 6, 16, QLatin1Char('0'));
        }
    }
    return QStringLiteral("%1 pixels differ, %2").arg(count).arg(first);
}
