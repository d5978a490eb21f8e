// The projection dialog's OK: a field that holds no number is refused as the panel refuses one,
// a projection every run would refuse is refused with the run's own report and field, and what
// is taken keeps the texts as typed.

#include "ProjectionForm.h"

#include "RunFaultCause.h"
#include "SceneRunHost.h"
#include "ViewEngine.h"

#include <QTest>

#include <memory>

namespace {

using Texts = ProjectionForm::Texts;

// What "Start" reports for the panel's initial scene under this central projection: the report
// and the field it hands back; nothing when the run ends.
std::optional<std::pair<QString, int>> StartReport(const Texts& texts) {
    // The six texts are in form order: the eye's x, y and z, then the normal's.
    SceneProjection projection{
        ProjectionChoice::Central, {texts[0], texts[1], texts[2]}, {texts[3], texts[4], texts[5]}};
    Scene scene = Scene::Initial();
    scene.Projection = projection;
    SceneNumbers numbers;
    if (ReadSceneNumbers(scene, numbers))
        return std::nullopt;
    // The host inherits its constructor to take the scene's numbers, and its empty wait lets the
    // run go from frame to frame without real time passing.
    struct Host : SceneRunHost {
        using SceneRunHost::SceneRunHost;
        void WaitForTick() override {}
    } host(numbers);
    auto view = std::make_unique<ViewEngine>();
    view->SetImageSize(500, 500);
    TBox box;
    TBox newBox;
    // Declared outside the try block because the handler still needs it: the cause is worked out
    // from the kind of fault together with the run it stopped.
    AnimationRun run(*view, box, newBox, host);
    try {
        run.Run();
    } catch (const FloatFault& fault) {
        const RunFaultCause cause = RunFaultCause::Of(fault.Kind(), run);
        return std::pair{QString::fromStdString(cause.Message(fault.what())), cause.Field};
    }
    return std::nullopt;
}

} // namespace

class ProjectionFormTest : public QObject {
    Q_OBJECT

private slots:
    void refusals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("field");
        // Marks the rows whose texts are also put through a real run, which must then give the
        // same report and field.
        QTest::addColumn<bool>("asStartSaysIt");
        // The kinds travel through the table as plain integers, and the test casts them back to
        // ProjectionChoice.
        const int central = 2, sphere = 3;
        // The position in the report counts from 1: in «2,5» the comma is character 2.
        QTest::newRow("a decimal comma")
            << central << Texts{"2,5", "2.5", "2.5", "1", "0", "0"}
            << "The field «eye, x» holds «2,5», which is not a number: unexpected character ',' at position 2"
            << FirstEyeField << false;
        // The fields of a vector are numbered in the order x, y, z, so adding 1 to the first gives
        // y and adding 2 gives z.
        QTest::newRow("an empty normal")
            << central << Texts{"25", "2.5", "2.5", "1", "", "0"}
            << "The field «normal, y» holds «», which is not a number: the text is empty"
            << FirstNormalField + 1 << false;
        // The normal's texts are empty here, yet the report names the eye: a sphere's normal is
        // not read. The text 1e999 is well formed but beyond the range of a double.
        QTest::newRow("the sphere's eye")
            << sphere << Texts{"25", "2.5", "1e999", "", "", ""}
            << "Floating point overflow. The field «eye, z» holds «1e999», too large a number: the largest "
               "the program holds is about 1.8e308"
            << FirstEyeField + 2 << false;
        // Negative zero counts as zero, so this normal has no direction.
        QTest::newRow("a zero normal")
            << central << Texts{"25", "2.5", "2.5", "0", "0", "-0"}
            << "Invalid floating point operation. The plane normal is zero, so there is no drawing plane to "
               "project onto. Give «normal, x», «normal, y» or «normal, z» a value other than 0."
            << FirstNormalField << true;
        // The eye lies in the plane when its dot product with the normal is zero: 0·1 + 2.5·0 +
        // 2.5·0 = 0. Only x has a nonzero factor, so only a change of x can move the eye off the
        // plane.
        QTest::newRow("the eye on the plane x = 0")
            << central << Texts{"0", "2.5", "2.5", "1", "0", "0"}
            << "Invalid floating point operation. The origin, where the axes start, and the eye, at (0, 2.5, "
               "2.5), both lie in the drawing plane through the origin with normal (1, 0, 0), so the line "
               "from the eye through it has no one point there. Move the eye off the plane with «eye, x»."
            << FirstEyeField << true;
        // No coordinate of the eye is zero, but the dot product is: 3·0 − 2·1 + 1·2 = 0. Changing
        // x would not help, as its factor is 0; the field handed back is z, which has the largest
        // factor, 2.
        QTest::newRow("the eye on a tilted plane")
            << central << Texts{"3", "-2", "1", "0", "1", "2"}
            << "Invalid floating point operation. The origin, where the axes start, and the eye, at (3, -2, "
               "1), both lie in the drawing plane through the origin with normal (0, 1, 2), so the line from "
               "the eye through it has no one point there. Move the eye off the plane with «eye, z»."
            << FirstEyeField + 2 << true;
    }
    void refusals() {
        QFETCH(int, kind);
        QFETCH(Texts, texts);
        QFETCH(QString, report);
        QFETCH(int, field);
        QFETCH(bool, asStartSaysIt);
        const ProjectionForm::Outcome outcome =
            ProjectionForm(static_cast<ProjectionChoice>(kind)).Read(texts);
        QVERIFY(!outcome.Taken);
        QCOMPARE(QString::fromStdString(outcome.Report), report);
        QCOMPARE(outcome.Field, field);
        // Holds the dialog to the wording and field of the run, so a change to either side alone
        // fails here. StartReport builds a central projection whatever the row's kind, so only
        // central rows may set the flag.
        if (asStartSaysIt)
            QCOMPARE(StartReport(texts), (std::optional<std::pair<QString, int>>{{report, field}}));
    }

    // Taken as typed; the sphere's dialog has no normal, so whatever its hidden texts hold is
    // not read.
    void takenAsTyped() {
        const ProjectionForm central(ProjectionChoice::Central);
        QCOMPARE(central.Rows().size(), std::size_t{2});
        // The leading space and the trailing zero show whether a text is kept or rewritten from
        // its number; the comparison below expects both unchanged.
        const ProjectionForm::Outcome taken = central.Read({" 25.0", "2.5", "2.5", "1", "0", "0.25"});
        QVERIFY(taken.Taken);
        QCOMPARE(taken.Projection,
                 (SceneProjection{ProjectionChoice::Central, {" 25.0", "2.5", "2.5"}, {"1", "0", "0.25"}}));
        // The run must accept what the dialog took. This eye is off the plane: 25·1 + 2.5·0 +
        // 2.5·0.25 = 25.625, not zero.
        QVERIFY(!StartReport({" 25.0", "2.5", "2.5", "1", "0", "0.25"}));

        const ProjectionForm sphere(ProjectionChoice::Sphere);
        QCOMPARE(sphere.Rows().size(), std::size_t{1});
        // The «x» would be refused as a number if the normal were read. The result must carry
        // empty normal texts, not the ones passed in, and an eye at the origin is accepted for a
        // sphere.
        const ProjectionForm::Outcome spherical = sphere.Read({"0", "0", "0", "x", "0", "0"});
        QVERIFY(spherical.Taken);
        QCOMPARE(spherical.Projection, (SceneProjection{ProjectionChoice::Sphere, {"0", "0", "0"}, {}}));
    }
};

QTEST_APPLESS_MAIN(ProjectionFormTest)
#include "ProjectionFormTest.moc"
