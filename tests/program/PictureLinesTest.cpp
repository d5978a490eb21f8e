// The picture as lines wherever the program shows a picture: a paused run put at another picture
// by a replay, the axis drag's live picture; and the SVG and the worksheet made from the pieces.

#include "AxisDrag.h"
#include "PictureRun.h"
#include "PictureSvg.h"
#include "SceneRunHost.h"
#include "Worksheet.h"

#include <QTest>

#include <algorithm>

namespace {

constexpr int32_t Size = 500;

SceneNumbers InitialNumbers() {
    SceneNumbers numbers;
    ReadSceneNumbers(Scene::Initial(), numbers);
    return numbers;
}

// Whether the pieces, drawn in NOT-XOR on white, give the engine's raster byte for byte.
bool PiecesGiveTheRaster(const ViewEngine& view) {
    Raster raster;
    raster.Reset(Size, Size);
    DrawLinePieces(LinePiecesOf(view.Drawn(), Size, Size), raster, true);
    return std::equal(raster.Bits(), raster.Bits() + Size * Size * Raster::BytesPerPixel,
                      view.Image().Bits());
}

std::vector<std::array<int64_t, 4>> Ends(const ViewEngine& view) {
    std::vector<std::array<int64_t, 4>> ends;
    for (const LinePiece& piece : LinePiecesOf(view.Drawn(), Size, Size))
        ends.push_back({piece.First().X, piece.First().Y, piece.Last().X, piece.Last().Y});
    std::sort(ends.begin(), ends.end());
    return ends;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class Host : public SceneRunHost {
public:
    Host() : SceneRunHost(InitialNumbers()) {}
    void WaitForTick() override {}
};

} // namespace

class PictureLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Back and forth by replays: the pieces are those of an uninterrupted run at that picture.
    void aReplayedPictureHasTheRunsPieces() {
        ViewEngine view;
        view.SetImageSize(Size, Size);
        TBox box;
        TBox newBox;
        Host host;
        AnimationRun run(view, box, newBox, host);
        run.Begin();
        for (const int picture : {200, 60, 1, 333}) {
            QVERIFY(run.GoTo(picture));
            ViewEngine straight;
            RunToPicture(InitialNumbers(), picture, straight);
            QCOMPARE(Ends(view), Ends(straight));
            QVERIFY(PiecesGiveTheRaster(view));
        }
    }

    void theDragsPictureHasItsPieces() {
        ViewEngine view;
        view.SetImageSize(Size, Size);
        AxisDrag drag(Size, Size);
        QVERIFY(drag.Begin(Scene::Initial(), Axis::X, view));
        QVERIFY(PiecesGiveTheRaster(view));
        const auto before = Ends(view);
        QVERIFY(drag.MoveTo({100, 400}, view));
        QVERIFY(PiecesGiveTheRaster(view));
        QVERIFY(Ends(view) != before);
    }

    // One line element per piece, each in a colour of the picture; the names only when asked.
    void theSvgHasAnElementForEachPiece() {
        ViewEngine view;
        RunToPicture(InitialNumbers(), 60, view);
        const std::string plain = PictureSvg(view, false);
        QCOMPARE(Count(plain, "<line "), int(LinePiecesOf(view.Drawn(), Size, Size).size()));
        QVERIFY(plain.find("viewBox=\"0 0 500 500\"") != std::string::npos);
        QCOMPARE(Count(plain, "stroke=\"#ff0000\"") > 0 && Count(plain, "stroke=\"#0000ff\"") > 0, true);
        QCOMPARE(Count(plain, "<text "), 0);
        const std::string named = PictureSvg(view, true);
        QCOMPARE(Count(named, "<text "), 3);
        QVERIFY(named.find(">x</text>") != std::string::npos);
    }

    // Each picture's lines inside its frame, a room to draw beside it, and the table and the note
    // line above the bottom margin.
    void theWorksheetsLayout() {
        const std::vector<int> pictures = WorksheetFirstPictures;
        for (const Paper paper : {Paper::A4, Paper::Letter}) {
            const WorksheetPage page =
                LayOutWorksheet(Scene::Initial(), WorksheetPicturesOf(InitialNumbers(), pictures), paper);
            QCOMPARE(page.Frames.size(), 2 * pictures.size());
            for (const WorksheetLine& line : page.Lines) {
                const auto within = [](const WorksheetBox& frame, double x, double y) {
                    return x >= frame.X && x <= frame.X + frame.Width && y >= frame.Y &&
                           y <= frame.Y + frame.Height;
                };
                const bool inside =
                    std::any_of(page.Frames.begin(), page.Frames.end(), [&](const WorksheetBox& frame) {
                        return within(frame, line.X1, line.Y1) && within(frame, line.X2, line.Y2);
                    });
                QVERIFY(inside);
            }
            for (const WorksheetText& text : page.Texts)
                QVERIFY(text.Box.Y + text.Box.Height <= page.Height - 10.0);
            QVERIFY(page.NoteLine.Y + page.NoteLine.Height <= page.Height - 10.0);
            QVERIFY(page.NoteLine.Y > page.Frames.back().Y + page.Frames.back().Height);
            // Under the table, what the view is, as the panel's strip says it.
            const auto note =
                std::find_if(page.Texts.begin(), page.Texts.end(),
                             [&](const WorksheetText& text) { return text.Box.Y == page.NoteLine.Y; });
            QVERIFY(note != page.Texts.end());
            QCOMPARE(note->Text, std::string("Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; "
                                             "seen from (1, 0.4, 0.4)"));
        }
        QCOMPARE(ReadWorksheetPictures(" 1, 34,334"), std::optional<std::vector<int>>({1, 34, 334}));
        for (const char* refused : {"", "0", "335", "1,,2", "1;2", "1,2,3,4,5,6,7", "12a"})
            QVERIFY2(!ReadWorksheetPictures(refused), refused);
        QCOMPARE(PaperOfRegion("US"), Paper::Letter);
        QCOMPARE(PaperOfRegion("de"), Paper::A4);
    }
};

QTEST_APPLESS_MAIN(PictureLinesTest)
#include "PictureLinesTest.moc"
