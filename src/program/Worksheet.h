#pragma once
// The worksheet to print: one page with pictures of a run as lines, each captioned with where the
// run stands, room to draw beside each, and the scene's numbers as a table. It is laid out here
// once, in millimetres from the page's top left corner, and the desktop's PDF painter and the
// page's print view each only draw what this says.

#include "LinePieces.h"
#include "PictureSize.h"
#include "RunFaultCause.h"
#include "Scene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The menu item, and the key each face keeps the chosen pictures under.
inline constexpr const char* WorksheetItem = "Print worksheet…";
inline constexpr const char* WorksheetPicturesSetting = "worksheetPictures";
inline constexpr int WorksheetMostPictures = 6;
// The run's phases at their edges: the axes alone, the shift done, each turn done, the end.
inline const std::vector<int> WorksheetFirstPictures{1, 34, 134, 234, 334};

// "1,34,134,234,334"
std::string WorksheetPicturesText(const std::vector<int>& pictures);
// 1 to WorksheetMostPictures pictures from 1 to AnimationRun::Pictures joined by commas, blanks
// allowed around them; nothing for any other text.
std::optional<std::vector<int>> ReadWorksheetPictures(std::string_view text);

// What both faces ask for, and what is wrong with pictures typed for a worksheet.
std::string WorksheetPicturesPrompt();
std::string WorksheetPicturesRefusal(const std::string& typed);

enum class Paper { A4, Letter };
// The paper of a country or region (ISO 3166 code, as "US" or "de"): Letter in the Americas that
// print on it, else A4.
Paper PaperOfRegion(std::string_view region);

struct WorksheetBox {
    double X = 0.0; // millimetres from the page's left edge
    double Y = 0.0; // and from its top
    double Width = 0.0;
    double Height = 0.0;
};

struct WorksheetText {
    WorksheetBox Box;
    std::string Text;
    double Points = 10.0; // the font's size
    bool Bold = false;
    enum Alignment { Left, Centre } Align = Left;
};

struct WorksheetLine {
    double X1 = 0.0; // millimetres, as the boxes
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    Color Colour;
};

struct WorksheetPage {
    double Width = 0.0; // millimetres
    double Height = 0.0;
    std::vector<WorksheetText> Texts;
    std::vector<WorksheetBox> Frames; // thin grey frames: each picture's and each room to draw
    std::vector<WorksheetLine> Lines; // the pictures' pieces, drawn LineWidth wide with square ends
    double LineWidth = 0.0;
    // One line under the table, kept free for a line of text about the view.
    WorksheetBox NoteLine;
};

// One picture of the run for the worksheet: its number and its pieces on a raster of the size.
struct WorksheetPicture {
    int Picture = 1;
    std::vector<LinePiece> Pieces;
    int32_t Width = PictureSize;
    int32_t Height = PictureSize;
};

// The pictures of the scene's run, each drawn on an engine of its own. A fault before the last
// picture throws FloatFault, with cause, when given, saying what to change.
std::vector<WorksheetPicture> WorksheetPicturesOf(const SceneNumbers& scene, const std::vector<int>& pictures,
                                                  RunFaultCause* cause = nullptr);

// The page for the scene as typed, its pictures in the order given, and under the parallel
// projection what the view is in the note line, as the panel's strip says it.
WorksheetPage LayOutWorksheet(const Scene& scene, const std::vector<WorksheetPicture>& pictures, Paper paper);
