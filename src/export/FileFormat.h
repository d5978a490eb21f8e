#pragma once
// The format a file is written in, told by its name in one place for the command line and the
// windows alike: the ending of the file's name, in any case. A pipe or a device has no ending
// that means anything and gets a PNG picture, so `--export /dev/stdout | …` works.

#include <QString>

#include <initializer_list>

enum class FileFormat { None, Gif, Png, Bmp, Ppm, Svg, Pdf };

// The format among those offered that the path's ending names; for a pipe or device whose
// ending names none of them, PNG when it is offered; else None.
FileFormat FormatOfPath(const QString& path, std::initializer_list<FileFormat> offered);

// The ending that names the format: "gif", "png", "bmp", "ppm", "svg", "pdf". For the pictures of
// pixels it is also the name Qt's image writers know the format by.
const char* FormatEnding(FileFormat format);

// Whether the format holds the picture as lines rather than pixels.
constexpr bool IsLineFormat(FileFormat format) {
    return format == FileFormat::Svg || format == FileFormat::Pdf;
}
