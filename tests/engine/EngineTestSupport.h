#pragma once
// What the engine's tests share: doubles and the records made of them as texts that carry
// every bit, the fault an action raises, and rasters and their rectangles in failure messages.

#include "Arithmetic.h"
#include "Geometry.h"
#include "PixelRect.h"
#include "Raster.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <cstring>

Q_DECLARE_METATYPE(PixelRect)

inline char* toString(const PixelRect& rect) {
    return QTest::toString(QStringLiteral("PixelRect(%1, %2, %3, %4)")
                               .arg(rect.Left)
                               .arg(rect.Top)
                               .arg(rect.Right)
                               .arg(rect.Bottom));
}

// The bits of a double; by memcpy, which every standard library has.
inline uint64_t DoubleBits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A double with its bits, so that comparing two of these compares bit for bit.
inline QString Exact(double value) {
    return QString::asprintf("%.17g [%016llx]", value, static_cast<unsigned long long>(DoubleBits(value)));
}
inline QString Exact(const TPoint2D& point) {
    return QStringLiteral("(%1, %2)").arg(Exact(point.X), Exact(point.Y));
}
inline QString Exact(const TPoint3D& point) {
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(Exact(point.X), Exact(point.Y), Exact(point.Z), Exact(point.W));
}
inline QString Exact(const TMatrix4& matrix) {
    QStringList rows;
    for (const auto& row : matrix.M)
        rows << QStringLiteral("%1 %2 %3 %4").arg(Exact(row[0]), Exact(row[1]), Exact(row[2]), Exact(row[3]));
    return rows.join(QStringLiteral(" / "));
}
inline QString Exact(const TBox& box) {
    QStringList corners;
    for (const TPoint3D& corner : box.Corner)
        corners << Exact(corner);
    return corners.join(QStringLiteral(" "));
}

// Random numbers from a generator's raw output, which the standard fixes, rather than from the
// standard library's distributions, which each library implements its own way: a seed then
// gives the same cases everywhere. The slight bias of a remainder does not matter to a test.
template <typename Generator> int32_t RandomBetween(Generator& random, int32_t low, int32_t high) {
    const uint64_t span = static_cast<uint64_t>(int64_t{high} - low) + 1;
    return static_cast<int32_t>(low + static_cast<int64_t>(static_cast<uint64_t>(random()) % span));
}
// low .. high, from 32 raw bits.
template <typename Generator> double RandomReal(Generator& random, double low, double high) {
    const double fraction = static_cast<double>(static_cast<uint32_t>(random())) / 4294967296.0;
    return low + (high - low) * fraction;
}

// The text of the fault an action raises, or "no fault".
template <typename Action> QString FaultOf(Action action) {
    try {
        action();
    } catch (const FloatFault& fault) {
        return QString::fromLatin1(fault.what());
    }
    return QStringLiteral("no fault");
}

// Compares the pixels of `actual` from (left, top) on with the whole of `expected`; an empty
// string when they agree, else where they first differ.
inline QString FirstDifference(const Raster& actual, const Raster& expected, int32_t left = 0,
                               int32_t top = 0) {
    if (left == 0 && top == 0 && (actual.Width() != expected.Width() || actual.Height() != expected.Height()))
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(actual.Width())
            .arg(actual.Height())
            .arg(expected.Width())
            .arg(expected.Height());
    for (int32_t y = 0; y < expected.Height(); ++y) {
        if (std::memcmp(actual.Row(top + y) + 3 * left, expected.Row(y), expected.BytesPerLine()) == 0)
            continue;
        for (int32_t x = 0; x < expected.Width(); ++x)
            if (actual.PixelColor(left + x, top + y) != expected.PixelColor(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.PixelColor(left + x, top + y), 6, 16, QChar('0'))
                    .arg(expected.PixelColor(x, y), 6, 16, QChar('0'));
    }
    return {};
}
