// The history of field texts the program set: steps come back latest first, whole, and only the
// latest step's fields undo from their own box.

#include "FieldTextHistory.h"

#include <QTest>

#include <map>
#include <string>

namespace {

FieldTextHistory::Step StepOf(std::initializer_list<std::pair<int, const char*>> texts) {
    FieldTextHistory::Step step;
    for (const auto& [field, text] : texts)
        step.push_back({field, text});
    return step;
}

} // namespace

class FieldTextHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void stepsComeBackLatestFirst() {
        FieldTextHistory history;
        QVERIFY(!history.CanUndo());
        QVERIFY(history.Undo().empty());
        const auto view = StepOf({{24, "-0.4"}, {25, "-0.4"}, {26, "1"}, {27, "0"}, {28, "0"}, {29, "1"}});
        const auto drag = StepOf({{26, "0.8660254037844386"}, {27, "-0.5"}});
        history.Record(view, "&Undo standard view");
        history.Record({}, "&Undo axis drag"); // nothing changed: no step to undo
        history.Record(drag, "&Undo axis drag");

        // Only the latest step's fields undo from their box; the latest step names the undo.
        QVERIFY(history.CanUndo(26));
        QVERIFY(!history.CanUndo(24));
        QCOMPARE(history.UndoName(), std::string("&Undo axis drag"));
        QVERIFY(history.Undo() == drag);
        QVERIFY(history.CanUndo(24));
        QVERIFY(!history.CanUndo(0));
        QCOMPARE(history.UndoName(), std::string("&Undo standard view"));
        QVERIFY(history.Undo() == view);
        QVERIFY(!history.CanUndo());
        QVERIFY(!history.CanUndo(24));
        QVERIFY(history.UndoName().empty());
        QVERIFY(history.Undo().empty());
    }

    // Undo keeps what the fields held for a redo, redo gives it back and keeps the undone texts
    // again; a new step forgets what was undone.
    void undoneStepsComeBackOnRedo() {
        std::map<int, std::string> fields{{24, "-0.6"}, {25, "-0.6"}};
        const auto textNow = [&fields](int field) { return fields[field]; };
        const auto put = [&fields](const FieldTextHistory::Step& step) {
            for (const auto& text : step)
                fields[text.Field] = text.Text;
        };
        FieldTextHistory history;
        history.Record(StepOf({{24, "-0.4"}, {25, "-0.4"}}), "&Undo axis drag");
        QVERIFY(!history.CanRedo());
        put(history.Undo(textNow));
        QCOMPARE(fields[24], std::string("-0.4"));
        QVERIFY(history.CanRedo() && !history.CanUndo());
        put(history.Redo(textNow));
        QCOMPARE(fields[24], std::string("-0.6"));
        QCOMPARE(history.UndoName(), std::string("&Undo axis drag")); // the step keeps its name
        QVERIFY(!history.CanRedo());
        put(history.Undo(textNow));
        QCOMPARE(fields[25], std::string("-0.4"));
        history.Record(StepOf({{26, "1"}}));
        QVERIFY(!history.CanRedo());
        QVERIFY(history.Redo(textNow).empty());
    }

    void aSceneOpenedForgetsEveryStep() {
        FieldTextHistory history;
        history.Record(StepOf({{24, "1"}}));
        history.Record(StepOf({{25, "2"}}));
        history.Clear();
        QVERIFY(!history.CanUndo());
        QVERIFY(history.Undo().empty());
    }
};

QTEST_APPLESS_MAIN(FieldTextHistoryTest)
#include "FieldTextHistoryTest.moc"
