// The panel's projection: a standard view makes it parallel and keeps the eye and normal for the
// next dialog, its undo puts back what was typed, as it does for a drag, and a fault's field finds
// its dialog.

#include "ProjectionState.h"

#include <QTest>

namespace {

SceneProjection Central(const char* eyeX, const char* normalZ) {
    SceneProjection projection = SceneProjection::Example(ProjectionChoice::Central);
    projection.Eye[0] = eyeX;
    projection.Normal[2] = normalZ;
    return projection;
}

} // namespace

class ProjectionStateTest : public QObject {
    Q_OBJECT

private slots:
    void aStandardViewIsAParallelView() {
        ProjectionState state;
        state.Choose(Central("30", "0.5"));
        QCOMPARE(
            QString::fromStdString(state.Line()),
            QStringLiteral("Central projection from (30, 2.5, 2.5) onto the plane with normal (1, 0, 0.5)"));
        const ProjectionState::ImageTexts typed{"-0.4", "-0.4", "1", "0", "0", "1"};
        const ProjectionState::ImageTexts& shown = state.ChooseStandardView(0, typed);
        QCOMPARE(QString::fromStdString(shown[0]), QStringLiteral("-0.8660254037844386"));

        QCOMPARE(state.Current(), SceneProjection{});
        QCOMPARE(state.Line(), std::string());
        // The eye and normal wait for the next dialog, of either kind.
        QCOMPARE(state.Prefill(ProjectionChoice::Central), Central("30", "0.5"));
        QCOMPARE(state.Prefill(ProjectionChoice::Sphere).Eye,
                 (std::array<std::string, 3>{"30", "2.5", "2.5"}));
        QCOMPARE(state.Prefill(ProjectionChoice::Sphere).Normal, (std::array<std::string, 3>{}));

        // One undo gives back all six texts, each with its field.
        QVERIFY(state.History().CanUndo(ProjectionState::FirstImageField + 5));
        const FieldTextHistory::Step back = state.History().Undo();
        QCOMPARE(back.size(), std::size_t{6});
        for (std::size_t index = 0; index < back.size(); ++index) {
            QCOMPARE(back[index].Field, FirstProjectionField + static_cast<int>(index));
            QCOMPARE(back[index].Text, typed[index]);
        }
    }

    void aDragThatChangedTheTextsIsOneUndoStep() {
        ProjectionState state;
        const ProjectionState::ImageTexts typed{"-.4", "-0.4", "1", "0", "0", "1"};
        ProjectionState::ImageTexts dragged = typed;
        // A press on an end that let go where it took it changed nothing: no step to take back.
        state.RecordImageTexts(typed, dragged);
        QVERIFY(!state.History().CanUndo());

        dragged[0] = dragged[1] = "-0.6";
        state.ChooseStandardView(0, typed);
        QCOMPARE(state.UndoEntry(), std::string("&Undo standard view"));
        state.RecordImageTexts(typed, dragged);
        // The menu's undo says what it takes back.
        QCOMPARE(state.UndoEntry(), std::string("&Undo axis drag"));
        const FieldTextHistory::Step back = state.History().Undo();
        QCOMPARE(back.size(), typed.size());
        for (std::size_t index = 0; index < back.size(); ++index) {
            QCOMPARE(back[index].Field, ProjectionState::FirstImageField + static_cast<int>(index));
            QCOMPARE(back[index].Text, typed[index]);
        }
        QCOMPARE(state.UndoEntry(), std::string("&Undo standard view"));
        state.History().Undo();
        QVERIFY(!state.History().CanUndo());
        QCOMPARE(state.UndoEntry(), std::string("&Undo standard view")); // shown, but disabled
    }

    void dialogsOpenWithTheCurrentOrTheExample() {
        ProjectionState state;
        QCOMPARE(state.Prefill(ProjectionChoice::Central),
                 SceneProjection::Example(ProjectionChoice::Central));
        state.Choose(Central("40", "2"));
        QCOMPARE(state.Prefill(ProjectionChoice::Central), Central("40", "2"));
        // A sphere chosen from a scene keeps only its eye; the normal it may carry is not its own.
        SceneProjection sphere = Central("7", "3");
        sphere.Kind = ProjectionChoice::Sphere;
        state.Choose(sphere);
        QCOMPARE(state.Current().Normal, (std::array<std::string, 3>{}));
        QCOMPARE(state.Prefill(ProjectionChoice::Central),
                 (SceneProjection{ProjectionChoice::Central, {"7", "2.5", "2.5"}, {"1", "0", "2"}}));
    }

    void aFaultsFieldFindsItsDialog_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("dialog");
        const int parallel = 0, central = 2, sphere = 3;
        QTest::newRow("central, its eye") << central << FirstEyeField << central;
        QTest::newRow("sphere, its eye") << sphere << FirstEyeField + 2 << sphere;
        QTest::newRow("parallel since, an eye") << parallel << FirstEyeField << sphere;
        QTest::newRow("parallel since, a normal") << parallel << FirstNormalField + 1 << central;
    }
    void aFaultsFieldFindsItsDialog() {
        QFETCH(int, current);
        QFETCH(int, field);
        QFETCH(int, dialog);
        ProjectionState state;
        if (current != 0)
            state.Choose(SceneProjection::Example(static_cast<ProjectionChoice>(current)));
        QCOMPARE(static_cast<int>(state.HandBackKind(field)), dialog);
    }
};

QTEST_APPLESS_MAIN(ProjectionStateTest)
#include "ProjectionStateTest.moc"
