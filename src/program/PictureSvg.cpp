// Writing the picture's pieces and names as SVG elements.

#include "PictureSvg.h"

#include "AxisNames.h"
#include "NumberText.h"

#include <cmath>

namespace {

// A pixel's middle: a line from the middle of the first pixel to the middle of the last, one
// pixel wide with square ends, covers both pixels whole.
std::string Middle(int64_t pixel) {
    return std::to_string(pixel) + ".5";
}

// Hundredths are finer than any screen places a name.
std::string Coordinate(double value) {
    return ShortestText(std::round(value * 100.0) / 100.0);
}

} // namespace

std::string ColorText(Color color) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const uint8_t channel : {color.Red, color.Green, color.Blue}) {
        text += Digits[channel >> 4];
        text += Digits[channel & 15];
    }
    return text;
}

std::string PictureSvg(const ViewEngine& view, bool axisNames) {
    const std::string width = std::to_string(view.Image().Width());
    const std::string height = std::to_string(view.Image().Height());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n<title>Vexlar</title>\n<rect width=\"" + width + "\" height=\"" + height +
                      "\" fill=\"#ffffff\"/>\n"
                      "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\">\n";
    for (const LinePiece& piece : LinePiecesOf(view.Drawn(), view.Image().Width(), view.Image().Height())) {
        const PixelLine::Pixel first = piece.First();
        const PixelLine::Pixel last = piece.Last();
        svg += "<line x1=\"" + Middle(first.X) + "\" y1=\"" + Middle(first.Y) + "\" x2=\"" + Middle(last.X) +
               "\" y2=\"" + Middle(last.Y) + "\" stroke=\"" + ColorText(piece.Colour) + "\"/>\n";
    }
    svg += "</g>\n";
    if (axisNames) {
        if (const auto places = AxisNamePlaces(view)) {
            // The baseline a third of the size below the middle puts a small letter's middle there,
            // without dominant-baseline, which not every reader knows.
            svg += "<g font-family=\"DejaVu Sans, Nimbus Sans, Arial, sans-serif\" font-size=\"" +
                   std::to_string(AxisNamePixelSize) + "\" font-style=\"italic\" fill=\"" +
                   ColorText(AxisNameColor) + "\" text-anchor=\"middle\">\n";
            for (const AxisNamePlace& place : *places)
                svg += "<text x=\"" + Coordinate(place.X) + "\" y=\"" +
                       Coordinate(place.Y + AxisNamePixelSize / 3.0) + "\">" + place.Letter + "</text>\n";
            svg += "</g>\n";
        }
    }
    svg += "</svg>\n";
    return svg;
}
