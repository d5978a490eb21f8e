// giflib does the encoding; this file gives it the palette, the frames' places and the
// extensions of an animation (the loop and each frame's delay and disposal).

#include "GifAnimation.h"

#include "Raster.h"
#include "Translation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <string>

namespace {

// Encodes a series of rasters as a looping GIF in memory. A Palette gathers the distinct colours
// first; it must be complete before a GifAnimation is built, since the constructor writes the
// colour table, and must outlive it, since only a reference is kept. AddPicture then narrows each
// picture to what differs from shown_, and PutFrame writes that rectangle as palette indices and
// brings shown_ up to date. giflib hands its output to the callback here, which appends it to
// bytes_, and Finish closes the file before giving the bytes away.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

// The smallest palette size a GIF allows that holds the colours: a power of two from 2 to 256.
int TableSize(std::size_t colors) {
    // Five colours go 2, 4, 8 and get a table of 8; none or one still get 2. Palette's Capacity
    // keeps the result within 256.
    int size = 2;
    while (static_cast<std::size_t>(size) < colors)
        size *= 2;
    return size;
}

} // namespace

void Palette::Add(const Raster& raster, const PixelRect& rect) {
    Color last = colors_.empty() ? Color{} : colors_.back();
    for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
        const uint8_t* pixel = raster.Row(y) + Raster::BytesPerPixel * rect.Left;
        for (int32_t x = rect.Left; x < rect.Right; ++x, pixel += Raster::BytesPerPixel) {
            const Color color = Color::OfPixel(pixel);
            // Neighbouring pixels often share a colour, so comparing with the last one saves the
            // linear search. The check for an empty palette matters because `last` then holds a
            // default colour that was not added yet.
            if ((color == last && !colors_.empty()) || IndexOf(color) >= 0) {
                last = color;
                continue;
            }
            // Reached only by a colour not yet held, so a full palette still accepts pictures that
            // reuse its 256 colours.
            if (colors_.size() == Capacity)
                throw TooManyColors(
                    Tr("the pictures hold more than 256 colours, more than a GIF can show exactly"));
            colors_.push_back(color);
            last = color;
        }
    }
}

int Palette::IndexOf(Color color) const {
    const auto found = std::find(colors_.begin(), colors_.end(), color);
    return found == colors_.end() ? -1 : static_cast<int>(found - colors_.begin());
}

GifAnimation::GifAnimation(int width, int height, const Palette& palette, int delayHundredths)
    : palette_(palette), delay_(delayHundredths), line_(static_cast<std::size_t>(width)) {
    int error = 0;
    // giflib keeps the address of bytes_ as its UserData, so this object must stay where it is;
    // copying is deleted.
    gif_ = EGifOpen(&bytes_, WriteToVector, &error);
    if (gif_ == nullptr)
        throw std::runtime_error(
            Filled(Tr("cannot start a GIF: {reason}"), {{"reason", GifErrorString(error)}}));
    // A constructor that throws gets no destructor call: the file is closed here instead.
    try {
        // Animation extensions belong to GIF89a, and the version has to be set before the screen
        // descriptor writes the header.
        EGifSetGifVersion(gif_, true);

        const std::vector<Color>& colors = palette.Colors();
        ColorMapObject* map = GifMakeMapObject(TableSize(colors.size()), nullptr);
        if (map == nullptr)
            throw std::bad_alloc();
        for (std::size_t index = 0; index < colors.size(); ++index)
            map->Colors[index] = {colors[index].Red, colors[index].Green, colors[index].Blue};
        // The result is checked only after the map is freed, so a failure does not leak it.
        const int result = EGifPutScreenDesc(gif_, width, height, 8, 0, map);
        GifFreeMapObject(map); // giflib keeps a copy of its own
        Check(result);

        // The Netscape extension: loop forever.
        static constexpr std::array<GifByteType, 3> loopForever{1, 0, 0};
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
        // The 1 is the sub-block's id; the two zero bytes are a 16-bit loop count, where 0 means
        // no end.
        Check(EGifPutExtensionBlock(gif_, static_cast<int>(loopForever.size()), loopForever.data()));
        Check(EGifPutExtensionTrailer(gif_));
    } catch (...) {
        EGifCloseFile(gif_, nullptr);
        gif_ = nullptr;
        throw;
    }
}

// Still open only if Finish was not called; the close then just releases giflib's memory, and its
// result is dropped.
GifAnimation::~GifAnimation() {
    if (gif_ != nullptr)
        EGifCloseFile(gif_, nullptr);
}

void GifAnimation::AddPicture(const Raster& raster, const PixelRect& changed) {
    if (shown_.empty()) {
        // Filled before PutFrame, which copies its rows into shown_ and needs the room there.
        // Later rasters must have the same size and row length, because offsets are shared between
        // the two.
        shown_.assign(raster.Bits(),
                      raster.Bits() + static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height());
        PutFrame(raster, {0, 0, raster.Width(), raster.Height()});
        return;
    }
    const PixelRect difference = Difference(raster, changed);
    // A picture that changed nothing still needs a frame to hold its delay: one pixel, as it was.
    PutFrame(raster, difference.IsEmpty() ? PixelRect{0, 0, 1, 1} : difference);
}

PixelRect GifAnimation::Difference(const Raster& raster, const PixelRect& changed) const {
    // Starts inside out, so if no row differs it stays empty. Say `changed` spans columns 10 to
    // 20, and row 12 differs at column 13 and row 14 at columns 15 and 16: Left becomes 13, Right
    // 17, Top 12 and Bottom 15, the right and bottom edges lying just outside.
    PixelRect difference{changed.Right, changed.Bottom, changed.Left, changed.Top};
    const std::size_t length = static_cast<std::size_t>(Raster::BytesPerPixel) * changed.Width();
    for (int32_t y = changed.Top; y < changed.Bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * raster.BytesPerLine() +
                                  static_cast<std::size_t>(Raster::BytesPerPixel) * changed.Left;
        const uint8_t* now = raster.Bits() + start;
        const uint8_t* before = shown_.data() + start;
        if (std::memcmp(now, before, length) == 0)
            continue;
        int32_t first = 0;
        // Neither this scan nor the one from the right needs a bound: the row is known to differ,
        // so each stops at a differing pixel.
        while (std::memcmp(now + 3 * first, before + 3 * first, 3) == 0)
            ++first;
        int32_t last = changed.Width() - 1;
        while (std::memcmp(now + 3 * last, before + 3 * last, 3) == 0)
            --last;
        difference.Left = std::min(difference.Left, changed.Left + first);
        difference.Right = std::max(difference.Right, changed.Left + last + 1);
        difference.Top = std::min(difference.Top, y);
        difference.Bottom = y + 1;
    }
    return difference;
}

void GifAnimation::PutFrame(const Raster& raster, const PixelRect& rect) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT; // the next frame draws over this one
    control.DelayTime = delay_;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    // A graphics control block applies to the image that follows it, so it goes out before each
    // frame's descriptor.
    Check(
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()));
    Check(EGifPutImageDesc(gif_, rect.Left, rect.Top, rect.Width(), rect.Height(), false, nullptr));

    const std::size_t length = static_cast<std::size_t>(Raster::BytesPerPixel) * rect.Width();
    // Seeds the one-colour cache from the first pixel, so the rectangle must hold at least one.
    // The palette is searched again only where the colour changes along the scan.
    Color lastColor = Color::OfPixel(raster.Row(rect.Top) + Raster::BytesPerPixel * rect.Left);
    int lastIndex = palette_.IndexOf(lastColor);
    for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
        const uint8_t* pixel = raster.Row(y) + Raster::BytesPerPixel * rect.Left;
        // The pixel's offset in the raster is also its offset in shown_.
        uint8_t* shown = shown_.data() + (pixel - raster.Bits());
        for (int32_t x = 0; x < rect.Width(); ++x, pixel += Raster::BytesPerPixel) {
            const Color color = Color::OfPixel(pixel);
            if (color != lastColor) {
                lastColor = color;
                lastIndex = palette_.IndexOf(color);
            }
            assert(lastIndex >= 0);
            line_[static_cast<std::size_t>(x)] = static_cast<uint8_t>(lastIndex);
        }
        // The next Difference compares against these rows, so each frame must record what it
        // draws.
        std::memcpy(shown, raster.Row(y) + Raster::BytesPerPixel * rect.Left, length);
        Check(EGifPutLine(gif_, line_.data(), rect.Width()));
    }
}

std::vector<uint8_t> GifAnimation::Finish() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    // The handle is spent once closed, even on failure; clearing it before the throw keeps the
    // destructor from closing it again. No picture can be added after this.
    gif_ = nullptr;
    if (result != GIF_OK)
        throw std::runtime_error(
            Filled(Tr("cannot finish the GIF: {reason}"), {{"reason", GifErrorString(error)}}));
    return std::move(bytes_);
}

// Reads the reason from the open handle, so it serves only while gif_ is set; Finish takes its
// error from the close call instead.
void GifAnimation::Check(int result) const {
    if (result != GIF_OK)
        throw std::runtime_error(
            Filled(Tr("cannot write the GIF: {reason}"), {{"reason", GifErrorString(gif_->Error)}}));
}
