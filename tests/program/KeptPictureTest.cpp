// The kept picture shown without a run: byte for byte the last picture a recorded run of the same
// scene shows, with the engine's fields as that run leaves them; and the view untouched where a
// field holds no number or the run faults, in its set-up or in its turns.

#include "KeptPicture.h"

#include "AnimationRun.h"
#include "Arithmetic.h"
#include "PictureSequence.h"
#include "ViewEngine.h"

#include <QTest>

#include <vector>

namespace {

using FieldChanges = QList<QPair<int, QString>>;

Scene SceneOf(const FieldChanges& changes, ProjectionChoice kind, const QStringList& eye) {
    Scene scene = Scene::Initial();
    for (const auto& [field, text] : changes)
        scene.Texts[static_cast<std::size_t>(field)] = text.toStdString();
    if (kind != ProjectionChoice::Parallel) {
        scene.Projection = SceneProjection::Example(kind);
        for (int axis = 0; axis < eye.size(); ++axis)
            scene.Projection.Eye[static_cast<std::size_t>(axis)] = eye[axis].toStdString();
    }
    return scene;
}

std::vector<uint8_t> Bytes(const Raster& raster) {
    return {raster.Bits(), raster.Bits() + static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height()};
}

// A view that already shows something: a grey square.
void ShowGrey(ViewEngine& view) {
    view.SetImageSize(500, 500);
    view.FillImage(128, 128, 128);
}

} // namespace

Q_DECLARE_METATYPE(ProjectionChoice)

class KeptPictureTest : public QObject {
    Q_OBJECT

private slots:
    void theRunsLastPicture_data() {
        QTest::addColumn<FieldChanges>("changes");
        QTest::addColumn<ProjectionChoice>("kind");
        QTest::newRow("initial scene") << FieldChanges{} << ProjectionChoice::Parallel;
        QTest::newRow("isometric") << FieldChanges{{24, "-0.8660254037844386"},
                                                   {25, "-0.5"},
                                                   {26, "0.8660254037844386"},
                                                   {27, "-0.5"}}
                                   << ProjectionChoice::Parallel;
        QTest::newRow("flipped window")
            << FieldChanges{{30, "20"}, {31, "-20"}, {32, "17"}, {33, "-23"}} << ProjectionChoice::Parallel;
        QTest::newRow("central") << FieldChanges{} << ProjectionChoice::Central;
        QTest::newRow("sphere") << FieldChanges{} << ProjectionChoice::Sphere;
    }
    void theRunsLastPicture() {
        QFETCH(FieldChanges, changes);
        QFETCH(ProjectionChoice, kind);
        const Scene scene = SceneOf(changes, kind, {});
        SceneNumbers numbers;
        QVERIFY(!ReadSceneNumbers(scene, numbers));
        std::vector<uint8_t> recorded;
        RecordRun(numbers, [&](int picture, const Raster& raster, const PixelRect&) {
            if (picture == AnimationRun::Pictures)
                recorded = Bytes(raster);
        });
        QVERIFY(!recorded.empty());

        ViewEngine view;
        ShowGrey(view);
        view.Image().TakeChangedRect();
        QVERIFY(ShowKeptPicture(scene, view));
        QVERIFY(Bytes(view.Image()) == recorded);
        // The whole picture is new to the screen, and the engine stands as after that run.
        QCOMPARE(view.Image().TakeChangedRect(), (PixelRect{0, 0, 500, 500}));
        QCOMPARE(view.XMin, numbers.Values[30]);
        QCOMPARE(view.ProjectionKind, kind);
    }

    void theViewStaysWhereNoPictureCanBeDrawn_data() {
        QTest::addColumn<FieldChanges>("changes");
        QTest::addColumn<ProjectionChoice>("kind");
        QTest::addColumn<QStringList>("eye");
        QTest::newRow("a field that holds no number")
            << FieldChanges{{1, "2O"}} << ProjectionChoice::Parallel << QStringList{};
        QTest::newRow("a window of no width")
            << FieldChanges{{31, "-20"}} << ProjectionChoice::Parallel << QStringList{};
        // The axes end before the eye, and the box turns through it long after the set-up drew
        // its first picture.
        QTest::newRow("a fault in the turns") << FieldChanges{{30, "-8"}, {31, "8"}}
                                              << ProjectionChoice::Central << QStringList{"10", "2.5", "2.5"};
    }
    void theViewStaysWhereNoPictureCanBeDrawn() {
        QFETCH(FieldChanges, changes);
        QFETCH(ProjectionChoice, kind);
        QFETCH(QStringList, eye);
        const Scene scene = SceneOf(changes, kind, eye);
        SceneNumbers numbers;
        if (!ReadSceneNumbers(scene, numbers)) {
            // The run itself faults: past its set-up where the fault is one of the turns'.
            RunStage stage;
            int pictures = 0;
            QVERIFY_THROWS_EXCEPTION(
                FloatFault, RecordRun(
                                numbers, [&](int, const Raster&, const PixelRect&) { ++pictures; }, &stage));
            if (!eye.isEmpty())
                QVERIFY2(pictures > AnimationRun::ShiftFrames, qPrintable(QString::number(pictures)));
        }
        ViewEngine view;
        ShowGrey(view);
        const std::vector<uint8_t> grey = Bytes(view.Image());
        QVERIFY(!ShowKeptPicture(scene, view));
        QVERIFY(Bytes(view.Image()) == grey);
    }
};

QTEST_APPLESS_MAIN(KeptPictureTest)
#include "KeptPictureTest.moc"
