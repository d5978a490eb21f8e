#pragma once
// The picture drawn from its pieces on a screen of any size: where it stands and how large, how
// thick its lines are, where each piece runs in device pixels, where the axes' names stand and
// how large they are, and the full screen's status line. Both faces paint exactly this, so a
// projector, a phone and a laptop at 125 % show the same even lines.

#include "Color.h"
#include "ViewEngine.h"

#include <string>
#include <vector>

class RunControls;

struct ScreenPoint {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const ScreenPoint&) const = default;
};

// One piece in device pixels: a band LineWidth wide from From to To with square ends, so that
// it covers its end pixels' places whole. From == To is a single square LineWidth on a side.
struct ScreenLine {
    ScreenPoint From;
    ScreenPoint To;
    Color Colour;
};

struct ScreenAxisName {
    const char* Letter = "x";
    ScreenPoint Middle; // the middle of the letter, in device pixels
};

struct ScreenPicture {
    double Scale = 0.0; // device pixels per picture pixel; 0 when there is no room
    double Left = 0.0;  // the picture's top-left corner, on whole device pixels
    double Top = 0.0;
    double Width = 0.0; // the picture's size in device pixels, whole ones
    double Height = 0.0;
    // Whole device pixels, so that the faces can draw crisp lines without smoothing.
    int LineWidth = 1;
    std::vector<ScreenLine> Lines;
    double NamePixelSize = 0.0; // the names' letters' size in device pixels
    std::vector<ScreenAxisName> Names;
    // The status line's letters' size, and the start of its baseline: in the area's bottom-left
    // corner, on the ground beside the picture where the screen is wider than high.
    double StatusPixelSize = 0.0;
    ScreenPoint StatusPlace;
};

// Device pixels per picture pixel for a picture of pictureWidth by pictureHeight in an area of
// areaWidth by areaHeight device pixels: the largest that fits, fractions too.
double ScreenScale(int pictureWidth, int pictureHeight, double areaWidth, double areaHeight);
// As thick as the scale makes the raster's lines, in whole device pixels: one for any scale
// below 2, so that a line never looks heavier than the raster's.
int ScreenLineWidth(double scale);

// The view's picture centred in an area of deviceWidth by deviceHeight device pixels, its pieces
// as lines, and the axes' names when asked for.
ScreenPicture PictureOnScreen(const ViewEngine& view, double deviceWidth, double deviceHeight,
                              bool axisNames);

// The line full screen shows under the picture: "Picture 200 of 334 · paused" for the innermost
// run, "Picture 120 of 334" while it plays. Nothing without a run: the kept picture needs no
// words, and the screen stays the picture alone.
std::string FullScreenStatus(const RunControls& runs);

// The key each face keeps the two view choices under, as Axis names is kept; the menu's entries
// are the table of commands' "PixelPicture" and "StatusLine".
inline constexpr const char* PixelPictureSetting = "pixelPicture";
inline constexpr bool PixelPictureAtFirst = false;
inline constexpr const char* StatusLineSetting = "statusLine";
inline constexpr bool StatusLineAtFirst = true;
