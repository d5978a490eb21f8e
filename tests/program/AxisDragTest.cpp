// Dragging an axis end: the rounding of the new vector, the vector under the pointer or after the
// arrows, the picture shown meanwhile against a whole run's last, and when the ends stay put.

#include "AxisDrag.h"
#include "AxisNames.h"
#include "SceneRunHost.h"

#include <QTest>

#include <cmath>
#include <cstring>

namespace {

constexpr int Size = 500;

// The whole run of the scene on an engine of its own, waiting for nothing.
class QuietHost : public SceneRunHost {
public:
    using SceneRunHost::SceneRunHost;
    void WaitForTick() override {}
};

SceneNumbers NumbersOf(const Scene& scene) {
    SceneNumbers numbers;
    const auto failure = ReadSceneNumbers(scene, numbers);
    Q_ASSERT(!failure);
    return numbers;
}

bool SamePicture(const ViewEngine& left, const ViewEngine& right) {
    const Raster& a = left.Image();
    const Raster& b = right.Image();
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Bits(), b.Bits(), static_cast<std::size_t>(a.BytesPerLine()) * a.Height()) == 0;
}

// The picture a whole run of the scene keeps at its end.
void RunToEnd(const Scene& scene, ViewEngine& view) {
    view.SetImageSize(Size, Size);
    view.FillImage(255, 255, 255);
    QuietHost host(NumbersOf(scene));
    TBox box;
    TBox newBox;
    AnimationRun(view, box, newBox, host).Run();
}

Scene InitialWith(std::initializer_list<std::pair<int, const char*>> changes) {
    Scene scene = Scene::Initial();
    for (const auto& [field, text] : changes)
        scene.Texts[static_cast<std::size_t>(field)] = text;
    return scene;
}

} // namespace

Q_DECLARE_METATYPE(Axis)

class AxisDragTest : public QObject {
    Q_OBJECT

private slots:
    void thousandths_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // Exact binary ties, which go to the even thousandth either way.
        QTest::newRow("tie down") << 0.0625 << 0.062;
        QTest::newRow("tie up") << 0.1875 << 0.188;
        QTest::newRow("negative tie away") << -30.1875 << -30.188;
        QTest::newRow("negative tie towards zero") << -30.0625 << -30.062;
        QTest::newRow("below half") << 0.00049 << 0.0;
        QTest::newRow("small negative") << -0.0004 << 0.0;
        QTest::newRow("already three decimals") << -0.6 << -0.6;
        QTest::newRow("whole and large") << 1e20 << 1e20;
    }
    void thousandths() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        const double result = RoundToThousandths(value);
        QCOMPARE(result, rounded);
        QVERIFY(!std::signbit(result) || rounded < 0); // never a "-0" in a field
    }

    // The drag from the x axis's end to (100, 400) on the initial scene, with the pointer and
    // with the arrows: the same vector, and the picture a run of the new scene ends on.
    void dragAndKeys() {
        AxisDrag drag(Size, Size);
        const Scene initial = Scene::Initial();
        ViewEngine byPointer;
        byPointer.SetImageSize(Size, Size);
        QVERIFY(drag.Begin(initial, Axis::X, byPointer));
        QCOMPARE(drag.Cursor(), (PixelPoint{150, 350}));
        QVERIFY(drag.MoveTo({100, 400}, byPointer));
        QCOMPARE(drag.Texts(), (std::array<std::string, 6>{"-0.6", "-0.6", "1", "0", "0", "1"}));
        QCOMPARE(drag.TextsAtBegin(), (std::array<std::string, 6>{"-0.4", "-0.4", "1", "0", "0", "1"}));
        // The vector, and what the view has become with it.
        QCOMPARE(QString::fromStdString(drag.Announcement()),
                 QStringLiteral(
                     "i' = (-0.6, -0.6); oblique, rays at 49.7° to the plane; x : y : z = 0.85 : 1 : 1; "
                     "seen from (1, 0.6, 0.6)"));
        const Scene dragged = drag.Current();
        QVERIFY(!drag.MoveTo({100, 400}, byPointer)); // the same pixel changes nothing

        ViewEngine ran;
        RunToEnd(dragged, ran);
        QVERIFY(SamePicture(byPointer, ran));

        ViewEngine byKeys;
        byKeys.SetImageSize(Size, Size);
        QVERIFY(drag.Begin(initial, Axis::X, byKeys));
        for (int step = 0; step < 5; ++step)
            drag.MoveBy(-10, 10, byKeys);
        QCOMPARE(drag.Cursor(), (PixelPoint{100, 400}));
        QVERIFY(drag.Current() == dragged);
        QVERIFY(SamePicture(byKeys, ran));
    }

    // Each axis divides by its own extent: x and z by the window's right edge, y by its top.
    void extents_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("vector");
        QTest::newRow("x") << Axis::X << FirstProjectionField << "(0.4, 0.05)";
        QTest::newRow("y") << Axis::Y << FirstProjectionField + 2 << "(0.8, 0.1)";
        QTest::newRow("z") << Axis::Z << FirstProjectionField + 4 << "(0.4, 0.05)";
    }
    void extents() {
        QFETCH(Axis, axis);
        QFETCH(int, field);
        QFETCH(QString, vector);
        // y from -10 to 10, 25 pixels a unit: pixel (350, 225) is the plane point (8, 1).
        const Scene scene = InitialWith({{FirstWindowField + 2, "-10"}, {FirstWindowField + 3, "10"}});
        AxisDrag drag(Size, Size);
        ViewEngine view;
        view.SetImageSize(Size, Size);
        QVERIFY(drag.Begin(scene, axis, view));
        QVERIFY(drag.MoveTo({350, 225}, view));
        const QString texts = QStringLiteral("(%1, %2)")
                                  .arg(QString::fromStdString(drag.Current().Texts[field]),
                                       QString::fromStdString(drag.Current().Texts[field + 1]));
        QCOMPARE(texts, vector);
    }

    // A window whose pixels land on exact ties between two thousandths: x from -121 to 4, so
    // column 1 is -120.75 and column 3 is -120.25, a quarter of which is a tie.
    void tiesUnderTheWindow() {
        const Scene scene = InitialWith({{FirstWindowField, "-121"}, {FirstWindowField + 1, "4"}});
        AxisDrag drag(Size, Size);
        ViewEngine view;
        view.SetImageSize(Size, Size);
        QVERIFY(drag.Begin(scene, Axis::X, view));
        QVERIFY(drag.MoveTo({1, 250}, view));
        QCOMPARE(QString::fromStdString(drag.Announcement()).section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("i' = (-30.188, 0)"));
        QVERIFY(drag.MoveTo({3, 250}, view));
        QCOMPARE(QString::fromStdString(drag.Announcement()).section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("i' = (-30.062, 0)"));
    }

    void grabbing_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("axis"); // -1: none
        QTest::newRow("on the x end") << 150 << 350 << int(Axis::X);
        QTest::newRow("5 and 3 off the x end") << 155 << 353 << int(Axis::X);
        QTest::newRow("6 off") << 144 << 350 << int(Axis::X);
        QTest::newRow("7 off") << 143 << 350 << -1;
        QTest::newRow("beside the y end, outside the raster") << 499 << 252 << int(Axis::Y);
        QTest::newRow("the z end at the top") << 250 << 4 << int(Axis::Z);
        QTest::newRow("the origin") << 250 << 250 << -1;
    }
    void grabbing() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, axis);
        AxisDrag drag(Size, Size);
        const auto near = drag.EndNear(Scene::Initial(), {x, y});
        QCOMPARE(near ? int(*near) : -1, axis);
    }

    // Nothing to take hold of where "Start" would refuse the scene or its window.
    void nothingToHold() {
        AxisDrag drag(Size, Size);
        ViewEngine view;
        view.SetImageSize(Size, Size);
        const Scene badField = InitialWith({{5, "2O"}});
        const Scene noWidth = InitialWith({{FirstWindowField, "3"}, {FirstWindowField + 1, "3"}});
        for (const Scene& scene : {badField, noWidth}) {
            QVERIFY(!drag.EndNear(scene, {150, 350}));
            QVERIFY(!drag.Begin(scene, Axis::X, view));
            QVERIFY(!drag.Holding());
        }
        // An extent of zero maps, but no pixel gives a vector: the fields stay as they were.
        const Scene noExtent = InitialWith({{FirstWindowField, "-20"}, {FirstWindowField + 1, "0"}});
        QVERIFY(drag.Begin(noExtent, Axis::X, view));
        QVERIFY(!drag.MoveTo({100, 400}, view));
        QVERIFY(drag.Current() == noExtent);
    }

    void refusals() {
        QVERIFY(AxisDrag::Refusal(false, ProjectionChoice::Parallel).empty());
        QVERIFY(!AxisDrag::Refusal(true, ProjectionChoice::Parallel).empty());
        QVERIFY(!AxisDrag::Refusal(false, ProjectionChoice::Central).empty());
        QVERIFY(!AxisDrag::Refusal(false, ProjectionChoice::Sphere).empty());
    }

    // The names stand beyond each end, inside the picture, once the engine has axes.
    void namePlaces() {
        ViewEngine view;
        view.SetImageSize(Size, Size);
        QVERIFY(!AxisNamePlaces(view)); // a white picture has no axes to name
        DrawKeptPicture(NumbersOf(Scene::Initial()), view);
        const auto places = AxisNamePlaces(view);
        QVERIFY(places);
        const AxisNamePlace& x = (*places)[0];
        QCOMPARE(QString(x.Letter), QStringLiteral("x"));
        // The x end is (150, 350) and its axis runs down to the left.
        QVERIFY(x.X < 150 && x.Y > 350 && std::hypot(x.X - 150, x.Y - 350) > 5);
        // The y end lies at the right edge and the z end at the top: their names stay inside,
        // beside their axes, clear of the lines (row 250 and column 250).
        const AxisNamePlace& y = (*places)[1];
        const AxisNamePlace& z = (*places)[2];
        QVERIFY(y.X < Size && y.X > 400 && std::abs(y.Y - 250.5) > 5);
        QVERIFY(z.Y > 0 && z.Y < 100 && std::abs(z.X - 250.5) > 5);
    }
};

QTEST_APPLESS_MAIN(AxisDragTest)
#include "AxisDragTest.moc"
