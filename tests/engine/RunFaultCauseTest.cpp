// The explanation of a run's arithmetic faults, on the engine alone: causes the program's own
// table does not show, faults it must leave unexplained, and a sweep of extreme scenes in which
// every fault is explained.

#include "RunFaultCause.h"
#include "AnimationRun.h"
#include "EngineTestSupport.h"
#include "NumberText.h"
#include "NumberTextReport.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <QTest>

#include <limits>
#include <optional>
#include <random>

namespace {

using FieldTexts = QList<QPair<int, QString>>; // scene field, the text typed there

// A run on a 500 x 500 engine of its own, from the panel's initial scene with some fields
// changed; frames follow each other without a wait.
class SceneRun : public RunHost {
public:
    // The projection as a scene holds it: its kind, and the eye and normal as "x y z".
    explicit SceneRun(const FieldTexts& changes, int projectionKind = 0, const QString& eye = {},
                      const QString& normal = {}) {
        Scene scene = Scene::Initial();
        for (const auto& [field, text] : changes)
            scene.Texts[static_cast<std::size_t>(field)] = text.toStdString();
        for (int field = 0; field < SceneFieldCount; ++field) {
            const NumberReading reading = ReadNumber(scene.Texts[static_cast<std::size_t>(field)]);
            Q_ASSERT(reading.IsNumber);
            numbers_.Values[static_cast<std::size_t>(field)] = reading.Value;
        }
        numbers_.Projection = static_cast<ProjectionChoice>(projectionKind);
        const QStringList eyeTexts = eye.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList normalTexts = normal.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int axis = 0; axis < 3; ++axis) {
            if (eyeTexts.size() == 3)
                numbers_.Eye[axis] = ReadNumber(eyeTexts[axis].toStdString()).Value;
            if (normalTexts.size() == 3)
                numbers_.PlaneNormal[axis] = ReadNumber(normalTexts[axis].toStdString()).Value;
        }
        view_.SetImageSize(500, 500);
    }
    void Setting(ViewEngine& view) override { numbers_.StoreSetting(view); }
    void ReadBox(TBox& box) override { box = numbers_.Box(); }
    void WaitForTick() override {}

    // The fault that ended the run, if one did, and the run to explain it from.
    std::optional<FloatFault> Run() {
        try {
            run_.Run();
        } catch (const FloatFault& fault) {
            return fault;
        }
        return std::nullopt;
    }
    const AnimationRun& Ran() const { return run_; }

private:
    SceneNumbers numbers_;
    ViewEngine view_;
    TBox box_;
    TBox newBox_;
    AnimationRun run_{view_, box_, newBox_, *this};
};

constexpr int XFrom = FirstWindowField;
constexpr int XTo = FirstWindowField + 1;
constexpr int YFrom = FirstWindowField + 2;
constexpr int YTo = FirstWindowField + 3;

} // namespace

class RunFaultCauseTest : public QObject {
    Q_OBJECT

private slots:
    void explainsTheCause_data() {
        QTest::addColumn<FieldTexts>("changes");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<int>("field");
        // SetWindow scales x before y, so an empty y extent faults after x is scaled.
        QTest::newRow("no height")
            << FieldTexts{{YFrom, "3"}, {YTo, "3"}}
            << "The Scale window has no height: y runs from 3 to 3. Give «Scale y, to» a "
               "value other than «Scale y, from»."
            << YTo;
        // The edge of larger magnitude is the one named and handed back first.
        QTest::newRow("narrow mirrored window")
            << FieldTexts{{XFrom, "1e-310"}, {XTo, "0"}}
            << "The Scale window is too narrow: x runs from 1e-310 to 0, so that one unit would span more "
               "pixels than the largest number the program holds (about 1.8e308). Widen it with «Scale x, "
               "from» or «Scale x, to»."
            << XFrom;
        // A window two units of the last place wide, ten billion units from the origin: the
        // scale is finite and modest, but the axes start far outside.
        QTest::newRow("window far from the origin")
            << FieldTexts{{XFrom, "1e10"}, {XTo, "10000000000.000004"}}
            << "The origin, where the axes start, lies 2.6e15 window widths left of the Scale window, too "
               "far "
               "to be drawn. Bring the window nearer the origin, or widen it, with «Scale x, to» or «Scale "
               "x, "
               "from»."
            << XTo;
        QTest::newRow("i' takes the x axis out")
            << FieldTexts{{FirstProjectionField, "1e10"}}
            << "The end of the x axis, at (20, 0, 0), lies 5 billion window widths right of the Scale "
               "window, "
               "too far to be drawn. Change «i', x», which takes it there, or widen the Scale window."
            << FirstProjectionField;
        // Corner A far out along x: its distance in plain words, whatever its magnitude.
        const auto cornerA = [](const char* x, const char* distance) {
            QTest::newRow(qPrintable(QStringLiteral("corner A at x = %1").arg(QLatin1String(x))))
                << FieldTexts{{0, QLatin1String(x)}}
                << QStringLiteral(
                       "Corner A of the box, at (%1, 0, 0), lies %2 window widths left of the Scale "
                       "window, too far to be drawn. Change «A, x», which takes it there, or widen "
                       "the Scale window.")
                       .arg(QLatin1String(x), QLatin1String(distance))
                << 0;
        };
        cornerA("1e10", "100 million");
        cornerA("3e10", "300 million");
        cornerA("1e11", "1 billion");
        cornerA("1e13", "100 billion");
        QTest::newRow("the shift takes the box out")
            << FieldTexts{{1, "171798668"}}
            << "While the box moves along y and z, at frame 21 of 33 (frame 21 of 333), its corner A, then "
               "at "
               "(0, 1.72e8, 3.96), lies 4.3 million window widths right of the Scale window, too far to be "
               "drawn. Move the box nearer the window, starting with «A, y», or widen the Scale window."
            << 1;
    }
    void explainsTheCause() {
        QFETCH(FieldTexts, changes);
        QFETCH(QString, explanation);
        QFETCH(int, field);
        SceneRun scene(changes);
        const std::optional<FloatFault> fault = scene.Run();
        QVERIFY(fault);
        const RunFaultCause cause = RunFaultCause::Of(fault->Kind(), scene.Ran());
        QCOMPARE(QString::fromStdString(cause.Explanation), explanation);
        QCOMPARE(cause.Field, field);
        QCOMPARE(QString::fromStdString(cause.Message(fault->what())),
                 QString::fromUtf8(fault->what()) + ". " + explanation);
    }

    // Distances are written as a reader takes them in, in every range of magnitude.
    void numbersAreWrittenPlainly_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("small, tiny") << 4.2e-7 << "4.2e-7";
        QTest::newRow("small") << 0.000423 << "0.00042";
        QTest::newRow("below one") << 0.517 << "0.52";
        QTest::newRow("whole") << 5.0 << "5";
        QTest::newRow("one figure after the point") << 4.33 << "4.3";
        QTest::newRow("tens") << 34.6 << "35";
        QTest::newRow("hundreds") << 347.0 << "350";
        QTest::newRow("rounded up to a thousand") << 999.6 << "1,000";
        QTest::newRow("thousands") << 4321.0 << "4,300";
        QTest::newRow("hundreds of thousands") << 432100.0 << "430,000";
        QTest::newRow("millions") << 4.29e6 << "4.3 million";
        QTest::newRow("a hundred million") << 1.0004e8 << "100 million";
        QTest::newRow("rounded up to a billion") << 9.996e8 << "1 billion";
        QTest::newRow("ten billion") << 1e10 << "10 billion";
        QTest::newRow("thirty billion") << 3e10 << "30 billion";
        QTest::newRow("a hundred billion") << 1e11 << "100 billion";
        QTest::newRow("ten trillion") << 1e13 << "10 trillion";
        QTest::newRow("rounded up past the trillions") << 9.996e14 << "1e15";
        QTest::newRow("beyond words") << 2.6e15 << "2.6e15";
        QTest::newRow("near the largest") << 2e301 << "2e301";
        // Two figures of the largest doubles round past the largest; they are not read back.
        QTest::newRow("the largest") << std::numeric_limits<double>::max() << "1.8e308";
    }
    void numbersAreWrittenPlainly() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PlainNumber(value)), text);
    }

    // The central and the sphere projection's faults, named by the eye or the normal and the
    // point or edge that met them.
    void explainsProjectionFaults_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("eye");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("text"); // the fault's own
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<int>("field");
        QTest::newRow("central: a zero normal")
            << 2 << "25 2.5 2.5"
            << "0 0 0"
            << "Invalid floating point operation"
            << "The plane normal is zero, so there is no drawing plane to project onto. Give «normal, x», "
               "«normal, y» or «normal, z» a value other than 0."
            << FirstNormalField;
        // The origin lies on every plane of projection; with the eye there too, their line is in it.
        QTest::newRow("central: the eye in the plane")
            << 2 << "0 2.5 2.5"
            << "1 0 0"
            << "Invalid floating point operation"
            << "The origin, where the axes start, and the eye, at (0, 2.5, 2.5), both lie in the drawing "
               "plane "
               "through the origin with normal (1, 0, 0), so the line from the eye through it has no one "
               "point there. Move the eye off the plane with «eye, x»."
            << FirstEyeField;
        QTest::newRow("central: an axis end level with the eye")
            << 2 << "20 2.5 2.5"
            << "1 0 0"
            << "Floating point division by zero"
            << "The end of the x axis, at (20, 0, 0), lies level with the eye, at (20, 2.5, 2.5), in the "
               "plane "
               "through the eye parallel to the drawing plane through the origin with normal (1, 0, 0), so "
               "the line from the eye through it never meets the drawing plane. Move the eye along the "
               "normal with «eye, x», or tilt the plane with the normal."
            << FirstEyeField;
        QTest::newRow("central: a corner level with the eye")
            << 2 << "5 20 20"
            << "1 0 0"
            << "Floating point division by zero"
            << "Corner B of the box, at (5, 0, 0), lies level with the eye, at (5, 20, 20), in the plane "
               "through the eye parallel to the drawing plane through the origin with normal (1, 0, 0), so "
               "the line from the eye through it never meets the drawing plane. Move the eye along the "
               "normal with «eye, x», or tilt the plane with the normal."
            << FirstEyeField;
        QTest::newRow("central: a corner almost level with the eye")
            << 2 << "5.000000001 20 20"
            << "1 0 0"
            << "Invalid floating point operation"
            << "Corner B of the box, at (5, 0, 0), projected from the eye, at (5.000000001, 20, 20), lands "
               "at "
               "(-3.92e-16, -1e11, -1e11), 2.5 billion window widths left of the Scale window, too far to be "
               "drawn; it lies almost level with the eye as seen along the normal. Move the eye with «eye, "
               "x», or widen the Scale window."
            << FirstEyeField;
        QTest::newRow("sphere: the eye at the origin")
            << 3 << "0 0 0" << QString() << "Floating point division by zero"
            << "The x axis from (0, 0, 0) to (20, 0, 0) passes through the eye at (0, 0, 0), and a point "
               "there has no direction from the eye to project along. Move the eye off the paths of the box "
               "and the axes, starting with «eye, y»."
            << FirstEyeField + 1;
        QTest::newRow("sphere: the eye on the unit sphere and the x axis")
            << 3 << "1 0 0" << QString() << "Invalid floating point operation"
            << "The x axis from (0, 0, 0) to (20, 0, 0) passes through the eye at (1, 0, 0), and a point "
               "there has no direction from the eye to project along. Move the eye off the paths of the box "
               "and the axes, starting with «eye, y»."
            << FirstEyeField + 1;
        QTest::newRow("sphere: the eye at a corner")
            << 3 << "5 5 5" << QString() << "Floating point division by zero"
            << "The box's edge from C' to D' passes through the eye at (5, 5, 5), and a point there has no "
               "direction from the eye to project along. Move the eye off the paths of the box and the axes, "
               "starting with «eye, y»."
            << FirstEyeField + 1;
        QTest::newRow("sphere: a narrow window")
            << 3 << "25 2.5 2.5" << QString() << "Invalid floating point operation"
            << "The Scale window is too narrow for the projected picture: widen it with «Scale x, to» or "
               "«Scale x, from»."
            << XTo;
    }
    void explainsProjectionFaults() {
        QFETCH(int, kind);
        QFETCH(QString, eye);
        QFETCH(QString, normal);
        QFETCH(QString, text);
        QFETCH(QString, explanation);
        QFETCH(int, field);
        const FieldTexts narrow{{XFrom, "1e-10"}, {XTo, "2e-10"}};
        // With the eye at x = 5 the axes' x and z ends stop short of it, so that none lies behind
        // the eye; the window keeps its width of 40.
        const FieldTexts shortAxes{{XFrom, "-36"}, {XTo, "4"}};
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        SceneRun scene(tag == QLatin1String("sphere: a narrow window")      ? narrow
                       : tag.contains(QLatin1String("corner")) && kind == 2 ? shortAxes
                                                                            : FieldTexts{},
                       kind, eye, normal);
        const std::optional<FloatFault> fault = scene.Run();
        QVERIFY(fault);
        QCOMPARE(QString::fromUtf8(fault->what()), text);
        const RunFaultCause cause = RunFaultCause::Of(fault->Kind(), scene.Ran());
        QCOMPARE(QString::fromStdString(cause.Explanation), explanation);
        QCOMPARE(cause.Field, field);
    }

    // A point on the far side of the eye from the drawing plane would be drawn mirrored through
    // the eye: the run stops there, and says which point, when, and that the eye is to move.
    void explainsAPointBehindTheEye_data() {
        QTest::addColumn<QString>("eye");
        QTest::addColumn<QString>("opening"); // the explanation's start, up to the eye
        QTest::addColumn<bool>("shortAxes");  // the window's x from -36 to 4, so the axes stop short
        QTest::newRow("an axis end, the eye inside the box")
            << "2.5 2.5 2.5"
            << "The end of the x axis, at (20, 0, 0), lies behind the eye, at (2.5, 2.5, 2.5)," << false;
        // An eye at x = 8: turning about y takes the box's far corners past it.
        QTest::newRow("a corner of the turning box")
            << "8 2.5 2.5"
            << "While the box turns about the y axis, at frame " << true;
    }
    void explainsAPointBehindTheEye() {
        QFETCH(QString, eye);
        QFETCH(QString, opening);
        QFETCH(bool, shortAxes);
        SceneRun scene(shortAxes ? FieldTexts{{XFrom, "-36"}, {XTo, "4"}} : FieldTexts{}, 2, eye, "1 0 0");
        const std::optional<FloatFault> fault = scene.Run();
        QVERIFY(fault);
        QCOMPARE(fault->Kind(), FloatFaultKind::BehindEye);
        const RunFaultCause cause = RunFaultCause::Of(fault->Kind(), scene.Ran());
        const QString explanation = QString::fromStdString(cause.Explanation);
        QVERIFY2(explanation.startsWith(opening), qPrintable(explanation));
        const QString eyeAt =
            "lies behind the eye, at (" + eye.split(' ').join(", ") +
            "), on the far side of "
            "the plane through the eye parallel to the drawing plane through the origin with "
            "normal (1, 0, 0), so the eye cannot see it. Move the eye along the normal with "
            "«eye, x», so that the box and the axes lie before it, or tilt the plane with the "
            "normal.";
        QVERIFY2(explanation.endsWith(eyeAt), qPrintable(explanation));
        QCOMPARE(cause.Field, FirstEyeField);
        QVERIFY(
            QString::fromStdString(cause.Message(fault->what())).startsWith("A point lies behind the eye. "));
    }

    // A projected image too large for i', j' and k' overflows on the drawing plane itself: the
    // explanation is found without faulting again.
    void aProjectedImageBeyondThePlaneIsExplained() {
        SceneRun scene({{FirstProjectionField + 2, "1e10"}}, 2, "-1 1e300 0", "1 0 0");
        const std::optional<FloatFault> fault = scene.Run();
        QVERIFY(fault);
        QCOMPARE(QString::fromUtf8(fault->what()), QStringLiteral("Floating point overflow"));
        const RunFaultCause cause = RunFaultCause::Of(fault->Kind(), scene.Ran());
        QCOMPARE(
            QString::fromStdString(cause.Explanation),
            QStringLiteral("The end of the x axis, at (20, 0, 0), projected from the eye, at (-1, 1e300, 0), "
                           "lands at (-5.55e-17, 9.52e299, 0), too far from the Scale window to be drawn; it "
                           "lies almost level with the eye as seen along the normal. Move the eye with "
                           "«eye, x», or widen the Scale window."));
        QCOMPARE(cause.Field, FirstEyeField);
    }

    // A fault the explainer cannot find again is left to speak for itself.
    void unknownCausesLeaveTheFaultAlone_data() {
        QTest::addColumn<int>("projectionKind");
        QTest::addColumn<bool>("otherKind");
        // An empty window divides by zero; asked about an overflow, the explainer finds none.
        QTest::newRow("a fault of another kind") << 0 << true;
        QTest::newRow("a fault of another kind, central projection") << 2 << true;
    }
    void unknownCausesLeaveTheFaultAlone() {
        QFETCH(int, projectionKind);
        QFETCH(bool, otherKind);
        SceneRun scene(otherKind ? FieldTexts{{XTo, "-20"}} : FieldTexts{}, projectionKind, "25 2.5 2.5",
                       "1 0 0");
        const std::optional<FloatFault> fault = scene.Run();
        QVERIFY(fault);
        const FloatFaultKind asked = otherKind ? FloatFaultKind::Overflow : fault->Kind();
        QVERIFY(!otherKind || fault->Kind() != asked);
        const RunFaultCause cause = RunFaultCause::Of(asked, scene.Ran());
        QCOMPARE(QString::fromStdString(cause.Explanation), QString());
        QCOMPARE(cause.Field, -1);
        QCOMPARE(cause.Message(fault->what()), std::string(fault->what()));
    }

    // Scenes of random extreme numbers: every fault that the run raises is explained, and the
    // field handed back is one the explanation names.
    void everyFaultOfAnExtremeSceneIsExplained() {
        std::mt19937 random(20261215);
        const auto exponent = [](std::mt19937& generator) { return RandomBetween(generator, -320, 307); };
        const auto field = [](std::mt19937& generator) {
            return RandomBetween(generator, 0, SceneFieldCount - 1);
        };
        const auto changeCount = [](std::mt19937& generator) { return RandomBetween(generator, 1, 4); };
        const auto sign = [](std::mt19937& generator) { return RandomBetween(generator, 0, 1); };
        int faults = 0;
        for (int sceneIndex = 0; sceneIndex < 400; ++sceneIndex) {
            FieldTexts changes;
            for (int change = changeCount(random); change > 0; --change)
                changes.append({field(random), QStringLiteral("%1%2e%3")
                                                   .arg(sign(random) != 0 ? "-" : "")
                                                   .arg(1 + sceneIndex % 9)
                                                   .arg(exponent(random))});
            SceneRun scene(changes);
            const std::optional<FloatFault> fault = scene.Run();
            if (!fault)
                continue;
            ++faults;
            const RunFaultCause cause = RunFaultCause::Of(fault->Kind(), scene.Ran());
            QString scenes;
            for (const auto& [changed, text] : changes)
                scenes += QStringLiteral("%1=%2 ").arg(changed).arg(text);
            QVERIFY2(cause.Field >= 0 && cause.Field < SceneFieldCount, qPrintable(scenes + fault->what()));
            const std::string named = "«" + SceneFieldName(cause.Field) + "»";
            QVERIFY2(cause.Explanation.find(named) != std::string::npos,
                     qPrintable(scenes + QString::fromStdString(cause.Explanation)));
        }
        QVERIFY2(faults > 100, qPrintable(QString::number(faults))); // the sweep does reach faults
    }
};

QTEST_GUILESS_MAIN(RunFaultCauseTest)
#include "RunFaultCauseTest.moc"
