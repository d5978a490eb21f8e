// The explanation of a run's arithmetic faults, on the engine alone: causes the program's own
// table does not show, faults it must leave unexplained, and a sweep of extreme scenes in which
// every fault is explained.

#include "RunFaultCause.h"
#include "AnimationRun.h"
#include "EngineTestSupport.h"
#include "NumberText.h"
#include "Scene.h"
#include "ViewEngine.h"

#include <QTest>

#include <optional>
#include <random>

namespace {

using FieldTexts = QList<QPair<int, QString>>; // scene field, the text typed there

// A run on a 500 x 500 engine of its own, from the panel's initial scene with some fields
// changed; frames follow each other without a wait.
class SceneRun : public RunHost {
public:
    explicit SceneRun(const FieldTexts& changes, uint8_t projectionKind = 0) {
        Scene scene = Scene::Initial();
        for (const auto& [field, text] : changes)
            scene.Texts[static_cast<std::size_t>(field)] = text.toStdString();
        for (int field = 0; field < SceneFieldCount; ++field) {
            const NumberReading reading = ReadNumber(scene.Texts[static_cast<std::size_t>(field)]);
            Q_ASSERT(reading.IsNumber);
            numbers_.Values[static_cast<std::size_t>(field)] = reading.Value;
        }
        view_.SetImageSize(500, 500);
        view_.ProjectionKind = projectionKind;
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

    // A fault the explainer cannot find again is left to speak for itself.
    void unknownCausesLeaveTheFaultAlone_data() {
        QTest::addColumn<uint8_t>("projectionKind");
        QTest::addColumn<bool>("otherKind");
        // The central projection with its eye and plane normal at zero faults for every point;
        // only the parallel projection is checked again.
        QTest::newRow("central projection") << uint8_t{2} << false;
        // An empty window divides by zero; asked about an overflow, the explainer finds none.
        QTest::newRow("a fault of another kind") << uint8_t{0} << true;
    }
    void unknownCausesLeaveTheFaultAlone() {
        QFETCH(uint8_t, projectionKind);
        QFETCH(bool, otherKind);
        SceneRun scene(otherKind ? FieldTexts{{XTo, "-20"}} : FieldTexts{}, projectionKind);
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
