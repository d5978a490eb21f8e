#pragma once
// The picture as lines: the segments drawn since the raster was filled white, those on one line
// split where they overlap, each piece with the colour NOT-XOR drawing gives it on white. A
// piece drawn twice in one colour vanishes, and a blue piece over a red one is green, as on the
// raster. Where two lines cross, the pixel they share belongs to neither alone: each line's
// pieces run through it, and only the raster shows what the two made of it.

#include "Color.h"
#include "PixelLine.h"
#include "Raster.h"
#include "SegmentLog.h"

#include <cstdint>
#include <vector>

struct LinePiece {
    // A segment drawn on the piece's line in the piece's direction: the piece's pixels are its
    // pixels, so the piece follows the pen's line rule to the pixel.
    PixelLine Line;
    PixelLine::StepRange Steps; // the piece's steps on Line, all on the raster
    Color Colour;

    PixelLine::Pixel First() const { return Line.At(Steps.First); }
    PixelLine::Pixel Last() const { return Line.At(Steps.Last - 1); }
};

// The pieces of the logged segments on a raster of the given size, line after line and along
// each line in its order. Pieces of one colour that touch on one line stay apart when different
// segments drew them.
std::vector<LinePiece> LinePiecesOf(const SegmentLog& log, int32_t width, int32_t height);

// Draws the pieces on the raster by the pen's line rule: in NOT-XOR mode this gives back the
// raster the segments drew from white; in copy mode the pieces' colours, so the two differ only
// where lines cross.
void DrawLinePieces(const std::vector<LinePiece>& pieces, Raster& raster, bool notXor);
