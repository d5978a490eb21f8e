// A file's format from its name.

#include "FileFormat.h"

#include "FileWriting.h"

#include <QFileInfo>

#include <algorithm>

FileFormat FormatOfPath(const QString& path, std::initializer_list<FileFormat> offered) {
    // The file's name alone: a folder such as "runs.gif/" says nothing of what is inside it.
    const QString ending = QFileInfo(path).suffix().toLower();
    for (const FileFormat format : offered)
        if (ending == QLatin1String(FormatEnding(format)))
            return format;
    const bool png = std::find(offered.begin(), offered.end(), FileFormat::Png) != offered.end();
    return png && IsStream(path) ? FileFormat::Png : FileFormat::None;
}

const char* FormatEnding(FileFormat format) {
    switch (format) {
    case FileFormat::Gif:
        return "gif";
    case FileFormat::Png:
        return "png";
    case FileFormat::Bmp:
        return "bmp";
    case FileFormat::Ppm:
        return "ppm";
    case FileFormat::Svg:
        return "svg";
    case FileFormat::Pdf:
        return "pdf";
    case FileFormat::None:
        break;
    }
    return "";
}
