// Segments on one line are found by the line's equation in whole numbers, laid along a common
// parameter and split at every end; each stretch between two ends takes the exclusive or of the
// colours over it.

#include "LinePieces.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <numeric>

namespace {

// The line's constant n.y x - n.x y reaches 2^64 for end points in the 32-bit range.
__extension__ typedef __int128 WideInteger;

constexpr uint32_t White = 0xFFFFFF;

// A segment laid on its line. Two segments lie on one line when their reduced directions, made to
// point one agreed way, and their constants agree. Along the line, the parameter t counts pixels
// along the major axis in the agreed direction, so one pixel of the line has one t whichever
// segment covers it.
struct Laid {
    int64_t DirectionX; // reduced, pointing the agreed way: x > 0, or x = 0 and y > 0
    int64_t DirectionY;
    WideInteger Constant;
    int64_t From; // the t of the visible pixels, From .. To - 1
    int64_t To;
    uint32_t Mask;     // what the segment does to a pixel: pixel XOR Mask
    bool Forward;      // drawn the agreed way
    int64_t StartT;    // t at the segment's start pixel
    std::size_t Index; // into the log

    bool SameLine(const Laid& other) const {
        return DirectionX == other.DirectionX && DirectionY == other.DirectionY && Constant == other.Constant;
    }
    bool operator<(const Laid& other) const {
        if (DirectionX != other.DirectionX)
            return DirectionX < other.DirectionX;
        if (DirectionY != other.DirectionY)
            return DirectionY < other.DirectionY;
        if (Constant != other.Constant)
            return Constant < other.Constant;
        if (From != other.From)
            return From < other.From;
        if (To != other.To)
            return To < other.To;
        if (Forward != other.Forward)
            return Forward;
        return Mask < other.Mask;
    }
};

PixelLine LineOf(const DrawnSegment& segment) {
    return PixelLine(segment.StartX, segment.StartY, segment.EndX, segment.EndY);
}

Laid Lay(const DrawnSegment& segment, const PixelLine& line, PixelLine::StepRange visible,
         std::size_t index) {
    const int64_t deltaX = int64_t{segment.EndX} - segment.StartX;
    const int64_t deltaY = int64_t{segment.EndY} - segment.StartY;
    const int64_t divisor = std::gcd(std::abs(deltaX), std::abs(deltaY));
    const bool forward = deltaX > 0 || (deltaX == 0 && deltaY > 0);
    const int64_t directionX = (forward ? deltaX : -deltaX) / divisor;
    const int64_t directionY = (forward ? deltaY : -deltaY) / divisor;
    // The agreed direction's sign along the major axis turns the major coordinate into t.
    const int64_t majorDirection = line.AlongX() ? directionX : directionY;
    const int64_t sign = majorDirection > 0 ? 1 : -1;
    const int64_t startT = sign * (line.AlongX() ? segment.StartX : segment.StartY);
    Laid laid{directionX,
              directionY,
              WideInteger{directionY} * segment.StartX - WideInteger{directionX} * segment.StartY,
              forward ? startT + visible.First : startT - visible.Last + 1,
              forward ? startT + visible.Last : startT - visible.First + 1,
              (~segment.Color) & White,
              forward,
              startT,
              index};
    return laid;
}

// The steps of a segment that cover t from .. to - 1.
PixelLine::StepRange StepsOn(const Laid& carrier, int64_t from, int64_t to) {
    if (carrier.Forward)
        return {from - carrier.StartT, to - carrier.StartT};
    return {carrier.StartT - to + 1, carrier.StartT - from + 1};
}

// A segment of the given way over t from .. to - 1. A stretch with a mask of that way lies inside
// one.
const Laid* CarrierOf(const Laid* first, const Laid* last, bool forward, int64_t from, int64_t to) {
    const Laid* carrier = std::find_if(first, last, [&](const Laid& segment) {
        return segment.Forward == forward && segment.From <= from && segment.To >= to;
    });
    assert(carrier != last);
    return carrier;
}

// A stretch drawn both ways. A line rounds its half-way pixels away from its start, so where the
// line passes half way between two pixels, the two ways cover different ones: there the raster
// keeps one pixel of each way's colour, and the stretches between take both colours at once.
void SplitBothWays(const std::vector<DrawnSegment>& segments, const Laid& forward, const Laid& backward,
                   int64_t from, int64_t to, uint32_t forwardMask, uint32_t backwardMask,
                   std::vector<LinePiece>& pieces) {
    const PixelLine forwardLine = LineOf(segments[forward.Index]);
    const PixelLine backwardLine = LineOf(segments[backward.Index]);
    const Color both = Color::OfPacked(White ^ forwardMask ^ backwardMask);
    const bool bothShow = (forwardMask ^ backwardMask) != 0;
    int64_t shared = from; // the first t of the stretch both ways cover alike
    for (int64_t t = from; t <= to; ++t) {
        const PixelLine::StepRange forwardStep = StepsOn(forward, t, t + 1);
        const PixelLine::StepRange backwardStep = StepsOn(backward, t, t + 1);
        if (t < to && forwardLine.At(forwardStep.First) == backwardLine.At(backwardStep.First))
            continue;
        if (t > shared && bothShow)
            pieces.push_back({forwardLine, StepsOn(forward, shared, t), both});
        if (t < to) {
            pieces.push_back({forwardLine, forwardStep, Color::OfPacked(White ^ forwardMask)});
            pieces.push_back({backwardLine, backwardStep, Color::OfPacked(White ^ backwardMask)});
        }
        shared = t + 1;
    }
}

struct Boundary {
    int64_t T;
    uint32_t Mask;
    bool Forward;
    bool operator<(const Boundary& other) const { return T < other.T; }
};

// The pieces of one line's segments, first .. last in `laid`.
void SplitLine(const std::vector<DrawnSegment>& segments, const Laid* first, const Laid* last,
               std::vector<LinePiece>& pieces) {
    std::vector<Boundary> boundaries;
    boundaries.reserve(2 * static_cast<std::size_t>(last - first));
    for (const Laid* segment = first; segment != last; ++segment) {
        boundaries.push_back({segment->From, segment->Mask, segment->Forward});
        boundaries.push_back({segment->To, segment->Mask, segment->Forward});
    }
    std::sort(boundaries.begin(), boundaries.end());
    // Each segment's mask goes in at its first t and out past its last, so between two
    // boundaries the running masks are those of the segments over the stretch, split by the way
    // they were drawn.
    uint32_t forwardMask = 0;
    uint32_t backwardMask = 0;
    for (std::size_t at = 0; at < boundaries.size();) {
        const int64_t from = boundaries[at].T;
        for (; at < boundaries.size() && boundaries[at].T == from; ++at)
            (boundaries[at].Forward ? forwardMask : backwardMask) ^= boundaries[at].Mask;
        if (at == boundaries.size())
            break;
        const int64_t to = boundaries[at].T;
        if (forwardMask != 0 && backwardMask != 0) {
            SplitBothWays(segments, *CarrierOf(first, last, true, from, to),
                          *CarrierOf(first, last, false, from, to), from, to, forwardMask, backwardMask,
                          pieces);
            continue;
        }
        const uint32_t mask = forwardMask ^ backwardMask;
        if (mask == 0)
            continue;
        const Laid* carrier = CarrierOf(first, last, forwardMask != 0, from, to);
        pieces.push_back(
            {LineOf(segments[carrier->Index]), StepsOn(*carrier, from, to), Color::OfPacked(White ^ mask)});
    }
}

} // namespace

std::vector<LinePiece> LinePiecesOf(const SegmentLog& log, int32_t width, int32_t height) {
    const std::vector<DrawnSegment>& segments = log.Segments();
    std::vector<Laid> laid;
    laid.reserve(segments.size());
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const PixelLine line = LineOf(segments[index]);
        const PixelLine::StepRange visible = line.Visible(width, height);
        if (!visible.IsEmpty())
            laid.push_back(Lay(segments[index], line, visible, index));
    }
    std::sort(laid.begin(), laid.end());

    std::vector<LinePiece> pieces;
    pieces.reserve(laid.size() + 4);
    for (auto first = laid.begin(); first != laid.end();) {
        auto last =
            std::find_if(first + 1, laid.end(), [&](const Laid& other) { return !first->SameLine(other); });
        if (last - first == 1) {
            // A segment alone on its line is one piece, in its own colour.
            const DrawnSegment& segment = segments[first->Index];
            const PixelLine line = LineOf(segment);
            pieces.push_back({line, line.Visible(width, height), Color::OfPacked(segment.Color)});
        } else {
            SplitLine(segments, &*first, &*first + (last - first), pieces);
        }
        first = last;
    }
    return pieces;
}

void DrawLinePieces(const std::vector<LinePiece>& pieces, Raster& raster, bool notXor) {
    for (const LinePiece& piece : pieces) {
        for (int64_t step = piece.Steps.First; step < piece.Steps.Last; ++step) {
            const PixelLine::Pixel pixel = piece.Line.At(step);
            uint8_t* bytes = raster.Row(static_cast<int32_t>(pixel.Y)) + pixel.X * Raster::BytesPerPixel;
            const uint8_t channels[3] = {piece.Colour.Blue, piece.Colour.Green, piece.Colour.Red};
            for (int channel = 0; channel < 3; ++channel)
                bytes[channel] =
                    notXor ? static_cast<uint8_t>(bytes[channel] ^ ~channels[channel]) : channels[channel];
        }
    }
}
