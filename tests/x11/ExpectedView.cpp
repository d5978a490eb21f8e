// The expected pictures, drawn pixel by pixel.

#include "ExpectedView.h"

#include <QPoint>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int RasterSide = 500;

// Where the panel's initial scene puts its points: window -20 to 20 on both axes, so 12.5
// pixels a unit with the origin at (250, 250); i' = (-0.4, -0.4), j' = (1, 0), k' = (0, 1);
// halves round to even (287.5 to 288, 312.5 to 312, 187.5 to 188, 212.5 to 212).
constexpr QPoint Origin(250, 250);
constexpr QPoint AxisEndX(150, 350);
constexpr QPoint AxisEndY(500, 250);
constexpr QPoint AxisEndZ(250, 0);
constexpr QPoint CubeA(250, 250), CubeB(225, 275), CubeC(288, 275), CubeD(312, 250);
constexpr QPoint CubeAPrime(250, 188), CubeBPrime(225, 212), CubeCPrime(288, 212), CubeDPrime(312, 188);

// numerator / denominator to the nearest integer, denominator > 0. The scene's lines never
// fall exactly between two pixels, so a tie would mean this table is wrong.
int RoundedQuotient(int numerator, int denominator) {
    const std::div_t division = std::div(numerator, denominator);
    int quotient = division.quot;
    int remainder = division.rem;
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder == denominator)
        throw std::logic_error("a line of the expected picture passes exactly between two pixels");
    return 2 * remainder > denominator ? quotient + 1 : quotient;
}

// Under NOT-XOR a covered pixel becomes NOT (pen XOR pixel), so on white a line shows in the
// pen's colour and a second drawing restores the pixel.
void CoverPixel(Picture& raster, int x, int y, uint32_t pen) {
    if (x < 0 || y < 0 || x >= raster.Width || y >= raster.Height)
        return;
    raster.At(x, y) = ~(pen ^ raster.At(x, y)) & 0xFFFFFF;
}

// The pixels nearest to the ideal line, one per step along the longer axis: the first drawn,
// the last left out.
void DrawLine(Picture& raster, QPoint from, QPoint to, uint32_t pen) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int step = 0; step < steps; ++step) {
        CoverPixel(raster, from.x() + RoundedQuotient(step * dx, steps),
                   from.y() + RoundedQuotient(step * dy, steps), pen);
    }
}

Picture AxesOnWhite() {
    Picture raster(RasterSide, RasterSide, Picture::White);
    DrawLine(raster, Origin, AxisEndX, Picture::Red);
    DrawLine(raster, Origin, AxisEndY, Picture::Red);
    DrawLine(raster, Origin, AxisEndZ, Picture::Red);
    return raster;
}

} // namespace

Picture ExpectedAxesAlone() {
    return AxesOnWhite();
}

Picture ExpectedAxesAndStartCube() {
    Picture raster = AxesOnWhite();
    // The cube's twelve edges, each from its first corner to its second: the face A B C D as
    // a loop, then A' B' C' D', then the edges between the faces.
    const QPoint edges[12][2] = {
        {CubeA, CubeB},           {CubeB, CubeC},           {CubeC, CubeD},
        {CubeD, CubeA},           {CubeAPrime, CubeBPrime}, {CubeBPrime, CubeCPrime},
        {CubeCPrime, CubeDPrime}, {CubeDPrime, CubeAPrime}, {CubeA, CubeAPrime},
        {CubeB, CubeBPrime},      {CubeC, CubeCPrime},      {CubeD, CubeDPrime},
    };
    for (const auto& edge : edges)
        DrawLine(raster, edge[0], edge[1], Picture::Blue);
    return raster;
}

Picture ShownPart(const Picture& raster) {
    Picture shown(raster.Width - 1, raster.Height - 1, 0);
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x)
            shown.At(x, y) = raster.At(x, y);
    return shown;
}
