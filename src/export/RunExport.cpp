// The export's files as Qt's byte arrays: the GIF made by RunGif, and single pictures written by
// Qt's own image writers.

#include "RunExport.h"

#include "PicturePdf.h"
#include "PictureRun.h"
#include "PictureSequence.h"
#include "PictureSvg.h"
#include "Raster.h"
#include "RunFaultCause.h"
#include "Translation.h"
#include "ViewEngine.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cassert>
#include <optional>
#include <vector>

QByteArray MakeRunGif(const SceneNumbers& scene, const ExportProgress& progress, RunStage* stage,
                      RunFaultCause* cause) {
    const std::vector<uint8_t> bytes = RunGif(scene, progress, stage, cause);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray MakeRunPng(const SceneNumbers& scene, int picture, RunStage* stage, RunFaultCause* cause) {
    assert(picture >= 1 && picture <= AnimationRun::Pictures);
    // The run stops once the picture is taken: the window shows a picture only when it is
    // complete, and what the run would do after it, a fault included, cannot change it.
    struct PictureTaken {};
    QImage image;
    try {
        RecordRun(
            scene,
            [&](int shown, const Raster& raster, const PixelRect&) {
                if (shown != picture)
                    return;
                image = QImage(raster.Bits(), raster.Width(), raster.Height(), raster.BytesPerLine(),
                               QImage::Format_BGR888)
                            .copy();
                throw PictureTaken{};
            },
            stage, cause);
    } catch (const PictureTaken&) {
    }
    return PngOf(image);
}

QByteArray MakeRunLines(const SceneNumbers& scene, int picture, FileFormat format, RunStage* stage,
                        RunFaultCause* cause) {
    assert(picture >= 1 && picture <= AnimationRun::Pictures);
    ViewEngine view;
    RunToPicture(scene, picture, view, stage, cause);
    return LinesFileOf(view, format, false);
}

QByteArray LinesFileOf(const ViewEngine& view, FileFormat format, bool axisNames) {
    assert(IsLineFormat(format));
    if (format == FileFormat::Pdf)
        return PicturePdf(view, axisNames);
    const std::string svg = PictureSvg(view, axisNames);
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QByteArray PngOf(const QImage& picture) {
    return PictureFileOf(picture, "png");
}

QByteArray PictureFileOf(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        throw std::runtime_error(
            Filled(Tr("cannot make the {format} picture: {reason}"),
                   {{"format", format}, {"reason", writer.errorString().toStdString()}}));
    return bytes;
}
