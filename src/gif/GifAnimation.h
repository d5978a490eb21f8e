#pragma once
// An animated GIF built in memory with giflib: one global palette that holds every colour
// exactly, frames that store only the rectangle that changed and leave the rest in place, one
// delay for every frame, and a loop that never ends. Unchanged pixels inside the rectangle are
// stored in their colour, not as transparent: LZW compresses the long runs of white better than
// runs broken by a transparent index, and the initial scene's run came out smallest so.

#include "Color.h"
#include "PixelRect.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

class Raster;
struct GifFileType;

// A picture that needs more colours than a GIF palette holds. It is never dithered.
class TooManyColors : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The colours of pictures in the order first seen.
class Palette {
public:
    static constexpr int Capacity = 256;

    // Adds the colours of a rectangle of the raster; throws TooManyColors beyond Capacity.
    void Add(const Raster& raster, const PixelRect& rect);
    int IndexOf(Color color) const; // -1 when absent
    const std::vector<Color>& Colors() const { return colors_; }

private:
    std::vector<Color> colors_;
};

class GifAnimation {
public:
    // Every frame is held for delayHundredths hundredths of a second.
    GifAnimation(int width, int height, const Palette& palette, int delayHundredths);
    ~GifAnimation();
    GifAnimation(const GifAnimation&) = delete;
    GifAnimation& operator=(const GifAnimation&) = delete;

    // Adds the raster as the next picture. Pixels outside `changed` must be as the picture before
    // left them; the first picture is stored whole. Every colour must be in the palette.
    void AddPicture(const Raster& raster, const PixelRect& changed);
    // Ends the file and hands over its bytes.
    std::vector<uint8_t> Finish();

private:
    // The tightest rectangle around the pixels of `changed` that differ from what the viewer
    // shows now.
    PixelRect Difference(const Raster& raster, const PixelRect& changed) const;
    void PutFrame(const Raster& raster, const PixelRect& rect);
    void Check(int result) const;

    GifFileType* gif_ = nullptr;
    std::vector<uint8_t> bytes_;
    const Palette& palette_;
    int delay_;
    std::vector<uint8_t> shown_; // the picture as a viewer shows it after the frames so far
    std::vector<uint8_t> line_;
};
