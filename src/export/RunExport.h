#pragma once
// The export of a run: an animated GIF of every picture the view window shows during the run,
// or one of those pictures as a PNG, an SVG or a PDF, written whole or not at all.

#include "FileFormat.h"
#include "RunGif.h"
#include "Scene.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

// RunGif's file as a byte array.
QByteArray MakeRunGif(const SceneNumbers& scene, const ExportProgress& progress = {},
                      RunStage* stage = nullptr, RunFaultCause* cause = nullptr);

// Picture `picture` (1 to AnimationRun::Pictures) of the run as a PNG. The run goes as far as
// that picture, so only a fault before it throws, as above.
QByteArray MakeRunPng(const SceneNumbers& scene, int picture, RunStage* stage = nullptr,
                      RunFaultCause* cause = nullptr);

// Picture `picture` of the run as lines: an SVG or a one-page PDF, without the axes' names. The
// PDF needs a GUI application, as PicturePdf says.
QByteArray MakeRunLines(const SceneNumbers& scene, int picture, FileFormat format, RunStage* stage = nullptr,
                        RunFaultCause* cause = nullptr);

// The picture the engine holds as lines, in an SVG or a PDF file.
QByteArray LinesFileOf(const ViewEngine& view, FileFormat format, bool axisNames);

// The picture as the bytes of a PNG file, every pixel as it is.
QByteArray PngOf(const QImage& picture);

// The picture as the bytes of a file in a format Qt writes without loss ("png", "bmp", "ppm").
QByteArray PictureFileOf(const QImage& picture, const char* format);
