#pragma once
// Decodes an animated GIF with giflib the way a viewer shows it: each frame drawn over the
// picture the frames before left (the disposal the export writes), as 24-bit rows of blue,
// green, red like the raster's, with each frame's delay and the loop count. The pictures are
// kept as digests of their bytes: 334 whole pictures would take 250 MB.

#include <QByteArray>

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

struct GifPictures {
    bool Decoded = false;
    int Width = 0;
    int Height = 0;
    int Loops = -1;                    // 0 = forever, -1 = no loop extension
    std::vector<std::size_t> Pictures; // PictureDigest of each picture
    std::vector<int> Delays;           // hundredths of a second
    std::vector<int> Disposals;
    int PaletteSize = 0;
};

// A digest of a picture's bytes, row after row, blue, green, red: 64 bits of the standard
// library's string hash, so two different pictures agree by chance once in 2^64.
inline std::size_t PictureDigest(const uint8_t* bytes, std::size_t size) {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes), size));
}

inline GifPictures DecodeGif(const QByteArray& bytes) {
    struct Source {
        const QByteArray& Bytes;
        qsizetype Offset = 0;
    } source{bytes};
    const InputFunc read = [](GifFileType* gif, GifByteType* into, int length) {
        auto* from = static_cast<Source*>(gif->UserData);
        const qsizetype count = std::min<qsizetype>(length, from->Bytes.size() - from->Offset);
        std::memcpy(into, from->Bytes.constData() + from->Offset, static_cast<std::size_t>(count));
        from->Offset += count;
        return static_cast<int>(count);
    };
    GifPictures result;
    int error = 0;
    GifFileType* gif = DGifOpen(&source, read, &error);
    if (gif == nullptr)
        return result;
    if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr) {
        DGifCloseFile(gif, &error);
        return result;
    }
    result.Width = gif->SWidth;
    result.Height = gif->SHeight;
    result.PaletteSize = gif->SColorMap->ColorCount;
    std::vector<uint8_t> shown(static_cast<std::size_t>(3 * gif->SWidth * gif->SHeight), 0);
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& image = gif->SavedImages[index];
        for (int block = 0; block < image.ExtensionBlockCount; ++block) {
            const ExtensionBlock& extension = image.ExtensionBlocks[block];
            if (extension.Function == APPLICATION_EXT_FUNC_CODE && extension.ByteCount == 11 &&
                std::memcmp(extension.Bytes, "NETSCAPE2.0", 11) == 0 &&
                block + 1 < image.ExtensionBlockCount) {
                const ExtensionBlock& data = image.ExtensionBlocks[block + 1];
                result.Loops = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, index, &control);
        result.Delays.push_back(control.DelayTime);
        result.Disposals.push_back(control.DisposalMode);
        const GifImageDesc& desc = image.ImageDesc;
        const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int colour = image.RasterBits[y * desc.Width + x];
                if (colour == control.TransparentColor)
                    continue;
                uint8_t* pixel = shown.data() + 3 * ((desc.Top + y) * gif->SWidth + desc.Left + x);
                pixel[0] = map->Colors[colour].Blue;
                pixel[1] = map->Colors[colour].Green;
                pixel[2] = map->Colors[colour].Red;
            }
        }
        result.Pictures.push_back(PictureDigest(shown.data(), shown.size()));
    }
    DGifCloseFile(gif, &error);
    result.Decoded = true;
    return result;
}
