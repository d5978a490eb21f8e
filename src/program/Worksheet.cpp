// The worksheet's layout: the title, the pictures in rows with their captions and rooms to draw,
// then the scene's table at the foot of the page.

#include "Worksheet.h"

#include "AnimationRun.h"
#include "PictureRun.h"
#include "QuotedText.h"
#include "RunPlace.h"
#include "Translation.h"
#include "ViewAnalysis.h"
#include "ViewEngine.h"

#include <algorithm>
#include <cctype>

namespace {

// All lengths here are millimetres, as in WorksheetPage. The layout below is derived from them, so
// changing one moves the pictures and the table together.
constexpr double Margin = 15.0;
constexpr double TitleHeight = 10.0;
constexpr double CaptionHeight = 5.0;
constexpr double RowGap = 3.0;
constexpr double TableRowHeight = 5.0;
// Four rows of corners, three of vectors and one for the projection. LayOutWorksheet places its
// rows by the literal offsets 4 and 7, so a row added there needs this count raised too, or the
// table runs into the note line.
constexpr double TableRows = 8.0;
constexpr double LargestPicture = 90.0;
constexpr double PrintedLineWidth = 0.3; // a line any printer shows, at any picture size

std::string Joined(const std::string* texts, std::size_t count) {
    std::string joined = "(";
    for (std::size_t index = 0; index < count; ++index)
        joined += (index > 0 ? ", " : "") + texts[index];
    return joined + ")";
}

// The corner, vector or window edge that starts at field `first`, as "(0, 5, 5)".
std::string Numbers(const Scene& scene, int first, std::size_t count) {
    // Takes the fields as typed, not as parsed values. The caller must keep first + count within
    // Texts, as nothing checks it here.
    return Joined(scene.Texts.data() + first, count);
}

void AddTableCell(WorksheetPage& page, double x, double y, double width, const std::string& text, bool bold) {
    page.Texts.push_back({{x, y, width, TableRowHeight}, text, 9.0, bold, WorksheetText::Left});
}

} // namespace

// Written without blanks, in a form ReadWorksheetPictures takes back as long as the list holds 1
// to WorksheetMostPictures pictures in range. An empty list gives an empty text, which that reader
// refuses.
std::string WorksheetPicturesText(const std::vector<int>& pictures) {
    std::string text;
    for (const int picture : pictures)
        text += (text.empty() ? "" : ",") + std::to_string(picture);
    return text;
}

std::string WorksheetPicturesPrompt() {
    return Filled(
        Tr("Pictures to print, 1 to {most} of them from 1 to {last}, parted by commas:"),
        {{"most", std::to_string(WorksheetMostPictures)}, {"last", std::to_string(AnimationRun::Pictures)}});
}

// The example is made from WorksheetFirstPictures, so it follows that list when it changes.
std::string WorksheetPicturesRefusal(const std::string& typed) {
    return Filled(
        Tr("A worksheet shows 1 to {most} pictures from 1 to {last} parted by commas, as {example}, not "
           "{typed}"),
        {{"most", std::to_string(WorksheetMostPictures)},
         {"last", std::to_string(AnimationRun::Pictures)},
         {"example", WorksheetPicturesText(WorksheetFirstPictures)},
         {"typed", QuotedText::Guillemets(typed)}});
}

// The code is compared in upper case, so "us" and "US" both give Letter. An empty or unlisted
// region falls through to A4.
Paper PaperOfRegion(std::string_view region) {
    static constexpr std::string_view letterRegions[] = {"US", "CA", "MX", "PH", "CL", "CO", "VE", "PR",
                                                         "GT", "CR", "PA", "DO", "SV", "NI", "HN", "BO"};
    std::string upper(region);
    for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return std::find(std::begin(letterRegions), std::end(letterRegions), upper) != std::end(letterRegions)
               ? Paper::Letter
               : Paper::A4;
}

// Each pass reads one number with the blanks around it, then expects the end or a comma. Order and
// duplicates are kept: " 34 , 1,1" gives 34, 1, 1.
std::optional<std::vector<int>> ReadWorksheetPictures(std::string_view text) {
    std::vector<int> pictures;
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        int value = 0;
        std::size_t digits = 0;
        // Stopping at four digits keeps the value at 9999 or less, so it cannot overflow. A fifth
        // digit stays unread and fails the comma test below, if the range test has not already
        // refused the number.
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 4;
             ++at, ++digits)
            value = 10 * value + (text[at] - '0');
        // No digits means an empty text, a stray sign or letter, or nothing after a comma, so "1,"
        // is refused on the pass that follows its comma.
        if (digits == 0 || value < 1 || value > AnimationRun::Pictures)
            return std::nullopt;
        pictures.push_back(value);
        while (at < text.size() && text[at] == ' ')
            ++at;
        if (at == text.size())
            break;
        if (text[at] != ',')
            return std::nullopt;
        ++at;
    }
    if (pictures.size() > static_cast<std::size_t>(WorksheetMostPictures))
        return std::nullopt;
    return pictures;
}

std::vector<WorksheetPicture> WorksheetPicturesOf(const SceneNumbers& scene, const std::vector<int>& pictures,
                                                  RunFaultCause* cause) {
    // A fault thrown on the way to one picture leaves this function, so the pictures already drawn
    // are dropped and the caller gets all of them or none.
    std::vector<WorksheetPicture> drawn;
    for (const int picture : pictures) {
        ViewEngine view;
        RunToPicture(scene, picture, view, nullptr, cause);
        drawn.push_back({picture, LinePiecesOf(view.Drawn(), view.Image().Width(), view.Image().Height()),
                         view.Image().Width(), view.Image().Height()});
    }
    return drawn;
}

WorksheetPage LayOutWorksheet(const Scene& scene, const std::vector<WorksheetPicture>& pictures,
                              Paper paper) {
    WorksheetPage page;
    page.Width = paper == Paper::A4 ? 210.0 : 215.9;
    page.Height = paper == Paper::A4 ? 297.0 : 279.4;
    page.LineWidth = PrintedLineWidth;
    const double innerWidth = page.Width - 2 * Margin;
    page.Texts.push_back({{Margin, Margin, innerWidth, TitleHeight},
                          Tr("Vexlar: a box in space, seen in a projection"),
                          14.0,
                          true,
                          WorksheetText::Left});

    // The table and its note line sit at the foot; the pictures share what lies between.
    const double tableTop = page.Height - Margin - TableRows * TableRowHeight - TableRowHeight - 2.0;
    const double picturesTop = Margin + TitleHeight + 2.0;
    // At least one row, so an empty list does not divide by zero.
    const double rows = static_cast<double>(std::max<std::size_t>(pictures.size(), 1));
    const double rowHeight = (tableTop - 4.0 - picturesTop) / rows;
    // The picture's square is limited by its row, by the largest size and by half the width, which
    // leaves space to draw beside it. Five pictures on A4 get rows of (235 - 4 - 27) / 5 = 40.8 mm
    // and squares of 40.8 - 5 - 3 = 32.8 mm; a single picture would have 196 mm of height and is
    // held to 90.
    const double side = std::min({rowHeight - CaptionHeight - RowGap, LargestPicture, innerWidth / 2.0});
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const WorksheetPicture& picture = pictures[index];
        const double top = picturesTop + static_cast<double>(index) * rowHeight;
        page.Texts.push_back({{Margin, top, innerWidth, CaptionHeight},
                              RunPlace::OfPicture(picture.Picture).Caption(),
                              10.0,
                              false,
                              WorksheetText::Left});
        const WorksheetBox frame{Margin, top + CaptionHeight, side, side};
        page.Frames.push_back(frame);
        // The room to draw: beside the picture, as tall, to the right margin.
        page.Frames.push_back({Margin + side + 6.0, frame.Y, innerWidth - side - 6.0, side});
        // Dividing by the longer side fits the whole raster into the square frame without
        // distortion; one that is not square starts at the frame's top left corner.
        const double scale = side / std::max(picture.Width, picture.Height);
        for (const LinePiece& piece : picture.Pieces) {
            const PixelLine::Pixel first = piece.First();
            const PixelLine::Pixel last = piece.Last();
            // The half moves each end from the pixel's corner to its centre, so a piece whose
            // first and last pixel are the same becomes a line of no length in the middle of that
            // pixel.
            page.Lines.push_back({frame.X + (static_cast<double>(first.X) + 0.5) * scale,
                                  frame.Y + (static_cast<double>(first.Y) + 0.5) * scale,
                                  frame.X + (static_cast<double>(last.X) + 0.5) * scale,
                                  frame.Y + (static_cast<double>(last.Y) + 0.5) * scale, piece.Colour});
        }
    }

    // The table: the corners in two columns, then the vectors beside the window and projection.
    const double column = innerWidth / 4.0;
    const char* const lower[] = {"A", "B", "C", "D"};
    const char* const upper[] = {"A'", "B'", "C'", "D'"};
    for (int corner = 0; corner < 4; ++corner) {
        const double y = tableTop + corner * TableRowHeight;
        AddTableCell(page, Margin, y, column / 3, lower[corner], true);
        // The lower corners are fields 0 to 11, three for each, and the upper ones follow from
        // field 12, so C' starts at 12 + 3 * 2 = 18.
        AddTableCell(page, Margin + column / 3, y, column * 5 / 3, Numbers(scene, 3 * corner, 3), false);
        AddTableCell(page, Margin + 2 * column, y, column / 3, upper[corner], true);
        AddTableCell(page, Margin + 2 * column + column / 3, y, column * 5 / 3,
                     Numbers(scene, 12 + 3 * corner, 3), false);
    }
    const char* const vectors[] = {"i'", "j'", "k'"};
    const std::string window[] = {Tr("x from, to"), Tr("y from, to")};
    for (int row = 0; row < 3; ++row) {
        const double y = tableTop + (4 + row) * TableRowHeight;
        AddTableCell(page, Margin, y, column / 3, vectors[row], true);
        AddTableCell(page, Margin + column / 3, y, column * 5 / 3,
                     Numbers(scene, FirstProjectionField + 2 * row, 2), false);
        // There are three vectors but only two window ranges, so the right half beside k' stays
        // empty, and window[2] would be past the array's end.
        if (row == 2)
            continue;
        AddTableCell(page, Margin + 2 * column, y, column * 2 / 3, window[row], true);
        AddTableCell(page, Margin + 2 * column + column * 2 / 3, y, column * 4 / 3,
                     Numbers(scene, FirstWindowField + 2 * row, 2), false);
    }
    const double projectionRow = tableTop + 7 * TableRowHeight;
    AddTableCell(page, Margin, projectionRow, column * 2 / 3, "projection", true);
    AddTableCell(page, Margin + column * 2 / 3, projectionRow, innerWidth - column * 2 / 3,
                 scene.Projection.Kind == ProjectionChoice::Parallel ? std::string("parallel")
                                                                     : scene.Projection.Description(),
                 false);
    // Set even when no note is written, so a painter can rely on the box. It starts 1 mm under the
    // table and, on A4, ends at 281, 1 mm above the bottom margin.
    page.NoteLine = {Margin, tableTop + TableRows * TableRowHeight + 1.0, innerWidth, TableRowHeight};
    // The table names another projection already; the parallel one is said as the strip says it.
    const std::string note =
        scene.Projection.Kind == ProjectionChoice::Parallel ? ViewLine(scene) : std::string();
    // The note is also empty under the parallel projection when i', j' or k' holds no number; then
    // no text is added.
    if (!note.empty())
        page.Texts.push_back({page.NoteLine, note, 9.0, false, WorksheetText::Left});
    return page;
}
