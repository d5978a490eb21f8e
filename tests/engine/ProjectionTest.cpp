// The central and the sphere projection through whole runs of the panel's initial box, with
// pictures and pixels worked out by hand or with plain formulas.

#include "AnimationRun.h"
#include "NumberText.h"
#include "Scene.h"
#include "SceneFile.h"
#include "ViewEngine.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The panel's initial scene under a projection, read as a scene file is read.
SceneNumbers InitialSceneWith(const SceneProjection& projection) {
    Scene scene = Scene::Initial();
    scene.Projection = projection;
    const SceneFileReading reading = ReadSceneFile(WriteSceneFile(scene));
    Q_ASSERT(reading.IsScene);
    return reading.Numbers;
}

// A whole run of the scene on an engine of its own, frames without a wait.
class WholeRun : public RunHost {
public:
    explicit WholeRun(const SceneNumbers& scene) : scene_(scene) { view_->SetImageSize(500, 500); }
    void Setting(ViewEngine& view) override { scene_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = scene_.Box(); }
    void WaitForTick() override {}
    const ViewEngine& Run() {
        AnimationRun(*view_, box_, newBox_, *this).Run();
        return *view_;
    }

private:
    SceneNumbers scene_;
    std::unique_ptr<ViewEngine> view_ = std::make_unique<ViewEngine>();
    TBox box_;
    TBox newBox_;
};

// The pixel of a plane point in the panel's window, rounded half to even as the engine rounds.
QPoint PanelPixel(long double x, long double y) {
    return QPoint(static_cast<int>(std::nearbyint(12.5L * x + 250.0L)),
                  static_cast<int>(std::nearbyint(250.0L - 12.5L * y)));
}

} // namespace

class ProjectionTest : public QObject {
    Q_OBJECT

private slots:
    // From (25, 2.5, 2.5) onto the plane x = 0: a point P goes to E + (P - E) t with
    // t = -25 / (P.x - 25), whose x is 0, so i' takes no part and the pixel is (12.5 y + 250,
    // 250 - 12.5 z). Corners at x = 0 stay where they are; those at x = 5 have t = 1.25, so y and
    // z of 0 become -0.625 and those of 5 become 5.625. The x axis's end has t = 5: (0, -10, -10).
    void centralRunLeavesTheAxesAndTheStartBox() {
        WholeRun run(InitialSceneWith(SceneProjection::Example(ProjectionChoice::Central)));
        const ViewEngine& view = run.Run();

        Raster expected;
        expected.Reset(500, 500);
        Canvas pen(expected);
        pen.SetPenMode(PenMode::NotXor);
        const QPoint origin(250, 250);
        pen.SetPenColor(Canvas::PackColor(255, 0, 0));
        for (const QPoint end : {QPoint(125, 375), QPoint(500, 250), QPoint(250, 0)}) {
            pen.MoveTo(origin.x(), origin.y());
            pen.LineTo(end.x(), end.y());
        }
        // A, B, C, D, A', B', C', D': 242.1875 -> 242, 257.8125 -> 258, 320.3125 -> 320, 179.6875 -> 180,
        // and the ties 312.5 -> 312 and 187.5 -> 188.
        const QPoint corners[8] = {{250, 250}, {242, 258}, {320, 258}, {312, 250},
                                   {250, 188}, {242, 180}, {320, 180}, {312, 188}};
        pen.SetPenColor(Canvas::PackColor(0, 0, 255));
        for (const auto& edge : ViewEngine::BoxEdges) {
            pen.MoveTo(corners[edge[0]].x(), corners[edge[0]].y());
            pen.LineTo(corners[edge[1]].x(), corners[edge[1]].y());
        }
        const Raster& actual = view.Image();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(actual.Bits()), actual.BytesPerLine() * 500),
                 QByteArray(reinterpret_cast<const char*>(expected.Bits()), expected.BytesPerLine() * 500));
    }

    // The sphere's eye of the panel's example keeps every sample of the run away from it: the
    // whole run ends without a fault and leaves the axes and the start box as one drawing of
    // them under the same projection leaves them.
    void sphereRunLeavesTheAxesAndTheStartBox() {
        const SceneNumbers scene = InitialSceneWith(SceneProjection::Example(ProjectionChoice::Sphere));
        WholeRun run(scene);
        const ViewEngine& view = run.Run();

        auto once = std::make_unique<ViewEngine>();
        once->SetImageSize(500, 500);
        once->FillImage(255, 255, 255);
        once->Pen().SetPenMode(PenMode::NotXor);
        scene.StoreSetting(*once);
        once->SetWindow(-20, 20, -20, 20);
        DrawAxes(*once);
        once->DrawBox(scene.Box(), 0, 0, 255);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(view.Image().Bits()), 1500 * 500),
                 QByteArray(reinterpret_cast<const char*>(once->Image().Bits()), 1500 * 500));
    }

    // The sphere path's first and last images against the plain formula: P goes to E + (P - E) s
    // with s = (|E| - 1) / |P - E|, then under i' = (-0.4, -0.4), j' = (1, 0), k' = (0, 1).
    void sphereImagesOfCornersAndAxisEnds_data() {
        QTest::addColumn<TPoint3D>("from");
        QTest::addColumn<TPoint3D>("to");
        QTest::newRow("the x axis") << TPoint3D{0, 0, 0, 0} << TPoint3D{20, 0, 0, 0};
        QTest::newRow("the z axis") << TPoint3D{0, 0, 0, 0} << TPoint3D{0, 0, 20, 0};
        QTest::newRow("edge B to C") << TPoint3D{5, 0, 0, 1} << TPoint3D{5, 5, 0, 1};
        QTest::newRow("edge C' to D'") << TPoint3D{5, 5, 5, 1} << TPoint3D{0, 5, 5, 1};
    }
    void sphereImagesOfCornersAndAxisEnds() {
        QFETCH(TPoint3D, from);
        QFETCH(TPoint3D, to);
        auto view = std::make_unique<ViewEngine>();
        view->SetImageSize(500, 500);
        InitialSceneWith(SceneProjection::Example(ProjectionChoice::Sphere)).StoreSetting(*view);
        view->SetWindow(-20, 20, -20, 20);
        view->DrawSegment(from, to, 0, 0, 255);

        const long double eye[3] = {25.0L, 2.5L, 2.5L};
        const long double radius = std::sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]) - 1.0L;
        const auto image = [&](const TPoint3D& point) {
            const long double delta[3] = {point.X - eye[0], point.Y - eye[1], point.Z - eye[2]};
            const long double scale =
                radius / std::sqrt(delta[0] * delta[0] + delta[1] * delta[1] + delta[2] * delta[2]);
            return std::array<long double, 3>{eye[0] + delta[0] * scale, eye[1] + delta[1] * scale,
                                              eye[2] + delta[2] * scale};
        };
        const auto pixel = [&](const std::array<long double, 3>& q) {
            return PanelPixel(-0.4L * q[0] + q[1], -0.4L * q[0] + q[2]);
        };
        const std::array<long double, 3> first = image(from);
        const std::array<long double, 3> last = image(to);
        for (int axis = 0; axis < 3; ++axis) {
            QVERIFY(std::fabs(view->CurveImages[0][axis] - first[static_cast<std::size_t>(axis)]) < 1e-12L);
            QVERIFY(std::fabs(view->CurveImages[20][axis] - last[static_cast<std::size_t>(axis)]) < 1e-12L);
        }
        // The polyline ends where the last image falls.
        QCOMPARE(QPoint(view->Pen().PenX(), view->Pen().PenY()), pixel(last));
    }
};

QTEST_APPLESS_MAIN(ProjectionTest)
#include "ProjectionTest.moc"
