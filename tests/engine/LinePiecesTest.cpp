// Tests of the picture as lines: the pieces of the segments a run drew, against the raster the
// same run drew. Drawn in NOT-XOR on white the pieces give the raster back byte for byte; drawn in
// their own colours they differ from it only where lines of different directions cross or meet.

#include "LinePieces.h"
#include "PictureRun.h"
#include "RunTestSupport.h"
#include "WholeRuns.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int32_t Size = 500;

SceneNumbers NumbersOf(const WholeRuns::WholeRunScene& scene) {
    SceneNumbers numbers;
    numbers.Values = scene.Values;
    numbers.Projection = static_cast<ProjectionChoice>(scene.ProjectionKind);
    numbers.Eye = scene.Eye;
    numbers.PlaneNormal = scene.PlaneNormal;
    return numbers;
}

void DrawPicture(const SceneNumbers& scene, int picture, ViewEngine& view) {
    RunToPicture(scene, picture, view);
}

Raster WhiteRaster() {
    Raster raster;
    raster.Reset(Size, Size);
    return raster;
}

// The pixels the pieces of more than one line cover: where lines cross or meet.
std::set<std::pair<int64_t, int64_t>> SharedPixels(const std::vector<LinePiece>& pieces) {
    std::map<std::pair<int64_t, int64_t>, std::set<std::size_t>> lines;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const LinePiece& piece = pieces[index];
        // Pieces of one line share no pixel, so the piece's index serves as its line's name.
        for (int64_t step = piece.Steps.First; step < piece.Steps.Last; ++step) {
            const PixelLine::Pixel pixel = piece.Line.At(step);
            lines[{pixel.X, pixel.Y}].insert(index);
        }
    }
    std::set<std::pair<int64_t, int64_t>> shared;
    for (const auto& [pixel, covering] : lines)
        if (covering.size() > 1)
            shared.insert(pixel);
    return shared;
}

struct Comparison {
    int NotXorDiffering = 0;    // pixels where the pieces in NOT-XOR differ from the raster
    int CopyDiffering = 0;      // pixels where the pieces in their colours differ from it
    int CopyDifferingAlone = 0; // of those, pixels that only one piece covers
};

Comparison Compare(const ViewEngine& view) {
    const std::vector<LinePiece> pieces = LinePiecesOf(view.Drawn(), Size, Size);
    Raster notXor = WhiteRaster();
    DrawLinePieces(pieces, notXor, true);
    Raster copied = WhiteRaster();
    DrawLinePieces(pieces, copied, false);
    const std::set<std::pair<int64_t, int64_t>> shared = SharedPixels(pieces);
    Comparison comparison;
    for (int32_t y = 0; y < Size; ++y) {
        for (int32_t x = 0; x < Size; ++x) {
            const uint32_t truth = view.Image().PixelColor(x, y);
            if (notXor.PixelColor(x, y) != truth)
                ++comparison.NotXorDiffering;
            if (copied.PixelColor(x, y) != truth) {
                ++comparison.CopyDiffering;
                if (!shared.contains({x, y}))
                    ++comparison.CopyDifferingAlone;
            }
        }
    }
    return comparison;
}

// The initial box, seen with j' = -k': the shift along y and z moves nothing on the picture, so the
// box drawn after each step of the shift lies on the start box and the two cancel. A window of 10
// pixels a unit puts every corner on a whole pixel, away from the rounding's ties.
SceneNumbers CancellingScene() {
    SceneNumbers scene = NumbersOf(WholeRuns::Scenes[0]);
    const double vectors[6] = {-0.4, -0.3, 1, 0.5, -1, -0.5};
    std::copy(std::begin(vectors), std::end(vectors), scene.Values.begin() + FirstProjectionField);
    const double window[4] = {-25, 25, -25, 25};
    std::copy(std::begin(window), std::end(window), scene.Values.begin() + FirstWindowField);
    return scene;
}

// One segment drawn on the raster and in the log, as the pen draws it.
void Draw(ViewEngine& view, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, uint32_t color) {
    view.Pen().SetPenColor(color);
    view.Pen().MoveTo(fromX, fromY);
    view.Pen().LineTo(toX, toY);
}

constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0xFF0000;

struct Expected {
    int64_t FirstX, FirstY, LastX, LastY;
    uint32_t Color;
    bool operator==(const Expected&) const = default;
};

std::vector<Expected> Described(const std::vector<LinePiece>& pieces) {
    std::vector<Expected> described;
    for (const LinePiece& piece : pieces)
        described.push_back(
            {piece.First().X, piece.First().Y, piece.Last().X, piece.Last().Y, piece.Colour.Packed()});
    std::sort(described.begin(), described.end(), [](const Expected& a, const Expected& b) {
        return std::tie(a.FirstY, a.FirstX, a.LastY, a.LastX) <
               std::tie(b.FirstY, b.FirstX, b.LastY, b.LastX);
    });
    return described;
}

} // namespace

Q_DECLARE_METATYPE(SceneNumbers)
Q_DECLARE_METATYPE(std::vector<Expected>)

class LinePiecesTest : public QObject {
    Q_OBJECT

private slots:
    void piecesOfSegments_data();
    void piecesOfSegments();
    void runPictures_data();
    void runPictures();
    void everyPictureInNotXor_data();
    void everyPictureInNotXor();
    void cancellingBox_data();
    void cancellingBox();
    void logFollowsTheRaster();
};

void LinePiecesTest::piecesOfSegments_data() {
    QTest::addColumn<QList<QList<int>>>("segments"); // from x, y, to x, y, colour
    QTest::addColumn<std::vector<Expected>>("pieces");
    const auto segment = [](int fromX, int fromY, int toX, int toY, uint32_t color) {
        return QList<int>{fromX, fromY, toX, toY, static_cast<int>(color)};
    };
    QTest::newRow("one segment") << QList<QList<int>>{segment(10, 10, 40, 20, Red)}
                                 << std::vector<Expected>{{10, 10, 39, 20, Red}};
    QTest::newRow("drawn twice vanishes")
        << QList<QList<int>>{segment(10, 10, 40, 20, Blue), segment(10, 10, 40, 20, Blue)}
        << std::vector<Expected>{};
    // The box's edge from the origin along the x axis: blue over red is green, the axis goes on red.
    QTest::newRow("blue on red is green")
        << QList<QList<int>>{segment(250, 250, 150, 350, Red), segment(250, 250, 225, 275, Blue)}
        << std::vector<Expected>{{250, 250, 226, 274, Green}, {225, 275, 151, 349, Red}};
    // Drawn the other way, the edge covers its end pixel and leaves out its start.
    QTest::newRow("blue on red the other way")
        << QList<QList<int>>{segment(250, 250, 150, 350, Red), segment(225, 275, 250, 250, Blue)}
        << std::vector<Expected>{
               {250, 250, 250, 250, Red}, {225, 275, 249, 251, Green}, {224, 276, 151, 349, Red}};
    // A line two pixels along for one across passes half way at every other column, and the two
    // ways round those pixels apart: each keeps its pixel there and at its own end, and the rest
    // cancels.
    QTest::newRow("both ways cancel but at half-way pixels")
        << QList<QList<int>>{segment(10, 10, 16, 13, Blue), segment(16, 13, 10, 10, Blue)}
        << std::vector<Expected>{{10, 10, 10, 10, Blue}, {11, 10, 11, 10, Blue}, {11, 11, 11, 11, Blue},
                                 {13, 11, 13, 11, Blue}, {13, 12, 13, 12, Blue}, {15, 12, 15, 12, Blue},
                                 {15, 13, 15, 13, Blue}, {16, 13, 16, 13, Blue}};
    QTest::newRow("overlap of three")
        << QList<QList<int>>{segment(0, 5, 30, 5, Red), segment(10, 5, 40, 5, Blue),
                             segment(20, 5, 25, 5, Red)}
        << std::vector<Expected>{{0, 5, 9, 5, Red},
                                 {10, 5, 19, 5, Green},
                                 {20, 5, 24, 5, Blue},
                                 {25, 5, 29, 5, Green},
                                 {30, 5, 39, 5, Blue}};
    QTest::newRow("crossing lines stay whole")
        << QList<QList<int>>{segment(0, 10, 21, 10, Red), segment(10, 0, 10, 21, Blue)}
        << std::vector<Expected>{{10, 0, 10, 20, Blue}, {0, 10, 20, 10, Red}};
    QTest::newRow("parallel lines apart")
        << QList<QList<int>>{segment(0, 0, 20, 10, Red), segment(0, 1, 20, 11, Red)}
        << std::vector<Expected>{{0, 0, 19, 10, Red}, {0, 1, 19, 11, Red}};
    QTest::newRow("clipped to the raster")
        << QList<QList<int>>{segment(-2000000000, 250, 2000000000, 250, Red)}
        << std::vector<Expected>{{0, 250, 499, 250, Red}};
    QTest::newRow("outside the raster")
        << QList<QList<int>>{segment(-10, -10, -5, 600, Red)} << std::vector<Expected>{};
    // Steep lines step along y; collinear ones with gaps stay apart.
    QTest::newRow("steep collinear") << QList<QList<int>>{segment(100, 100, 103, 130, Blue),
                                                          segment(103, 130, 106, 160, Blue)}
                                     << std::vector<Expected>{{100, 100, 103, 129, Blue},
                                                              {103, 130, 106, 159, Blue}};
}

void LinePiecesTest::piecesOfSegments() {
    QFETCH(QList<QList<int>>, segments);
    QFETCH(std::vector<Expected>, pieces);
    ViewEngine view;
    MakeViewWindowEngine(view);
    view.Pen().SetPenMode(PenMode::NotXor);
    for (const QList<int>& segment : segments)
        Draw(view, segment[0], segment[1], segment[2], segment[3], static_cast<uint32_t>(segment[4]));
    const std::vector<LinePiece> found = LinePiecesOf(view.Drawn(), Size, Size);
    QCOMPARE(Described(found), pieces);
    QCOMPARE(Compare(view).NotXorDiffering, 0);
    QCOMPARE(Compare(view).CopyDifferingAlone, 0);
}

void LinePiecesTest::runPictures_data() {
    QTest::addColumn<SceneNumbers>("scene");
    QTest::addColumn<int>("picture");
    for (const int scene : {0, 2, 4}) {
        for (const int picture : {1, 60, 200, AnimationRun::Pictures})
            QTest::addRow("%s, picture %d", WholeRuns::Scenes[scene].Name, picture)
                << NumbersOf(WholeRuns::Scenes[scene]) << picture;
    }
}

// The measure of the pieces at 1x: NOT-XOR gives the raster; in their own colours they differ
// from it only on pixels that pieces of two lines share.
void LinePiecesTest::runPictures() {
    QFETCH(SceneNumbers, scene);
    QFETCH(int, picture);
    ViewEngine view;
    DrawPicture(scene, picture, view);
    const Comparison comparison = Compare(view);
    qInfo("pieces %zu, pixels differing in colour %d, all where lines meet",
          LinePiecesOf(view.Drawn(), Size, Size).size(), comparison.CopyDiffering);
    QCOMPARE(comparison.NotXorDiffering, 0);
    QCOMPARE(comparison.CopyDifferingAlone, 0);
    QVERIFY(!LinePiecesOf(view.Drawn(), Size, Size).empty());
}

void LinePiecesTest::everyPictureInNotXor_data() {
    QTest::addColumn<SceneNumbers>("scene");
    for (const WholeRuns::WholeRunScene& scene : WholeRuns::Scenes)
        QTest::newRow(scene.Name) << NumbersOf(scene);
}

// Every picture of every run: what the raster shows is what the pieces say.
void LinePiecesTest::everyPictureInNotXor() {
    QFETCH(SceneNumbers, scene);
    ViewEngine view;
    MakeViewWindowEngine(view);
    TBox box;
    TBox newBox;
    struct Host : SceneRunHost {
        Host(const SceneNumbers& scene, ViewEngine& view) : SceneRunHost(scene), view_(view) {}
        void WaitForTick() override { Check(); }
        void Check() {
            ++shown;
            const std::vector<LinePiece> pieces = LinePiecesOf(view_.Drawn(), Size, Size);
            Raster raster = WhiteRaster();
            DrawLinePieces(pieces, raster, true);
            if (!std::equal(raster.Bits(), raster.Bits() + Size * Size * 3, view_.Image().Bits())) {
                differing.push_back(shown);
            }
        }
        ViewEngine& view_;
        int shown = 0;
        QList<int> differing;
    } checking(scene, view);
    AnimationRun run(view, box, newBox, checking);
    run.Run();
    checking.Check();
    QCOMPARE(checking.shown, AnimationRun::Pictures);
    QCOMPARE(checking.differing, QList<int>{});
}

void LinePiecesTest::cancellingBox_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("boxShown");
    // Pictures 2 to 34 show the box on the start box, and so does the turn about x at its end.
    QTest::newRow("axes alone") << 1 << false;
    QTest::newRow("first shift") << 2 << false;
    QTest::newRow("last shift") << 34 << false;
    QTest::newRow("turned about x") << 60 << true;
    QTest::newRow("a full turn about x") << 134 << false;
    QTest::newRow("kept") << AnimationRun::Pictures << true;
}

void LinePiecesTest::cancellingBox() {
    QFETCH(int, picture);
    QFETCH(bool, boxShown);
    ViewEngine view;
    DrawPicture(CancellingScene(), picture, view);
    const std::vector<Expected> found = Described(LinePiecesOf(view.Drawn(), Size, Size));
    ViewEngine axes;
    DrawPicture(CancellingScene(), 1, axes);
    const std::vector<Expected> axesAlone = Described(LinePiecesOf(axes.Drawn(), Size, Size));
    QCOMPARE(axesAlone.size(), std::size_t{3});
    if (boxShown)
        QVERIFY(found.size() > axesAlone.size());
    else
        QCOMPARE(found, axesAlone);
    const Comparison comparison = Compare(view);
    QCOMPARE(comparison.NotXorDiffering, 0);
    QCOMPARE(comparison.CopyDifferingAlone, 0);
}

// The log is the raster's: a fill empties it, a copy of the engine takes it along.
void LinePiecesTest::logFollowsTheRaster() {
    ViewEngine view;
    MakeViewWindowEngine(view);
    view.Pen().SetPenMode(PenMode::NotXor);
    Draw(view, 1, 1, 30, 9, Blue);
    ViewEngine copy;
    copy.CopyFrom(view);
    QCOMPARE(copy.Drawn().Segments(), view.Drawn().Segments());
    QCOMPARE(view.Drawn().Segments().size(), std::size_t{1});
    view.FillImage(255, 255, 255);
    QVERIFY(view.Drawn().Segments().empty());
    // Copy mode is not NOT-XOR drawing, so it is not logged.
    view.Pen().SetPenMode(PenMode::Copy);
    Draw(view, 1, 1, 30, 9, Blue);
    QVERIFY(view.Drawn().Segments().empty());
}

QTEST_APPLESS_MAIN(LinePiecesTest)
#include "LinePiecesTest.moc"
