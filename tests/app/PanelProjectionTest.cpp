// The projection in the panel: the dialog that reads the eye and the normal as the panel reads
// its fields, the line that shows the choice without moving a control, the standard views, and
// the scene files that carry the choice.

#include "AppTestSupport.h"

#include "PanelActions.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "ProjectionDialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

const QString InitialLine =
    QStringLiteral("Oblique, rays at 60.5° to the plane; x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)");

// An entry of the panel's context menu itself, not of a submenu, as it shows when it opens.
QAction* TopEntry(const QString& id) {
    auto* actions = Control_Panel->findChild<PanelActions*>();
    QMenu* menu = actions->ShowMenu(*Control_Panel, Control_Panel->mapToGlobal(QPoint(20, 12)));
    for (QAction* action : menu->actions())
        if (action->objectName() == id)
            return action;
    return nullptr;
}

} // namespace

class PanelProjectionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void parallelIsCheckedAtStart() {
        QAction* parallel = PanelEntry(QStringLiteral("ProjectionParallel"));
        QVERIFY(parallel != nullptr);
        QVERIFY(parallel->isChecked());
        QVERIFY(!PanelEntry(QStringLiteral("ProjectionCentral"))->isChecked());
        // Under the parallel projection the strip says what the view is.
        QCOMPARE(ProjectionOf(*Control_Panel).Line()->text(), InitialLine);
    }

    // A text that is no number is refused as a panel field is, and a projection no run can draw as
    // "Start" refuses it: reported, handed back selected, and nothing taken; the dialog stays for
    // the user to mend it.
    void theDialogRefusesAMalformedEye_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("report");
        QTest::newRow("a decimal comma") << "eye, x"
                                         << "2,5"
                                         << "The field «eye, x» holds «2,5», which is not a number: "
                                            "unexpected character ',' at position 2.";
        QTest::newRow("too large")
            << "eye, z"
            << "1e999"
            << "Floating point overflow. The field «eye, z» holds «1e999», too large a "
               "number: the largest the program holds is about 1.8e308.";
        QTest::newRow("an empty normal")
            << "normal, y"
            << ""
            << "The field «normal, y» holds «», which is not a number: the text is empty.";
        // What every run would refuse at once is refused here, as "Start" words it.
        QTest::newRow("a zero normal")
            << "normal, x"
            << "0"
            << "Invalid floating point operation. The plane normal is zero, so there is no drawing plane to "
               "project onto. Give «normal, x», «normal, y» or «normal, z» a value other than 0.";
        QTest::newRow("an eye on the drawing plane")
            << "eye, x"
            << "0"
            << "Invalid floating point operation. The origin, where the axes start, and the eye, at (0, 2.5, "
               "2.5), both lie in the drawing plane through the origin with normal (1, 0, 0), so the line "
               "from the eye through it has no one point there. Move the eye off the plane with «eye, x».";
    }
    void theDialogRefusesAMalformedEye() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, report);
        PanelEntry(QStringLiteral("ProjectionCentral"))->trigger();
        auto* dialog = Control_Panel->findChild<ProjectionDialog*>();
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* edit = dialog->findChild<QLineEdit*>(field);
        QCOMPARE(edit->accessibleName(), field);
        edit->setText(text);

        ReportCatcher catcher;
        dialog->accept();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(catcher.Reports.front().Text, report);
        QVERIFY(QTest::qWaitForWindowActive(dialog)); // the dialog is active again after OK
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), SceneProjection{});

        // Mended, it is taken, and the line says so.
        edit->setText(QStringLiteral("2.5"));
        dialog->accept();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(ProjectionOf(*Control_Panel).Current().Kind, ProjectionChoice::Central);
        QVERIFY(ProjectionOf(*Control_Panel).Line()->isVisible());
    }

    // The line takes the empty strip below the corners; every control keeps its place and size.
    void theLineMovesNoControl() {
        std::map<QWidget*, QRect> places;
        for (QWidget* child : Control_Panel->findChildren<QWidget*>())
            places[child] = child->geometry();
        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Central));
        QLabel* line = ProjectionOf(*Control_Panel).Line();
        QVERIFY(line != nullptr && line->isVisible());
        QCOMPARE(
            line->toolTip(),
            QStringLiteral("Central projection from (25, 2.5, 2.5) onto the plane with normal (1, 0, 0)"));
        QCOMPARE(line->text(), line->toolTip()); // it fits whole
        for (const auto& [child, place] : places) {
            QCOMPARE(child->geometry(), place);
            if (child != line && child->isVisible() && child->parentWidget() == Control_Panel)
                QVERIFY2(!child->geometry().intersects(line->geometry()), qPrintable(child->objectName()));
        }
        QVERIFY(Control_Panel->rect().contains(line->geometry()));

        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Sphere));
        QCOMPARE(line->text(), QStringLiteral("Sphere projection from (25, 2.5, 2.5)"));
        PanelEntry(QStringLiteral("ProjectionParallel"))->trigger();
        QCOMPARE(line->text(), InitialLine);
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), SceneProjection{});
    }

    // The strip follows every change of i', j' and k', and a screen reader gets it, with the
    // long form as its description; a field that holds no number leaves nothing to say.
    void theStripSaysWhatTheViewIs() {
        QLabel* line = ProjectionOf(*Control_Panel).Line();
        QCOMPARE(line->accessibleName(), InitialLine);
        QCOMPARE(line->accessibleDescription(),
                 QStringLiteral(
                     "Oblique projection: the yz plane parallel to the drawing plane and the rays at 60.5° "
                     "to it; foreshortenings x : y : z = 0.57 : 1 : 1; seen from (1, 0.4, 0.4)"));
        Control_Panel->EditI1->setText(QStringLiteral("-"));
        QVERIFY(!line->isVisible());
        Control_Panel->EditI1->setText(QStringLiteral("-0.6"));
        Control_Panel->EditI2->setText(QStringLiteral("-0.6"));
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(),
                 QStringLiteral("Oblique, rays at 49.7° to the plane; x : y : z = 0.85 : 1 : 1; seen "
                                "from (1, 0.6, 0.6)"));
        PanelEntry(QStringLiteral("StandardView3"))->trigger();
        QCOMPARE(line->text(),
                 QStringLiteral("Cavalier, rays at 45° to the plane; x : y : z = 1 : 1 : 1; seen from "
                                "(1, 0.71, 0.71)"));
        PanelEntry(QStringLiteral("UndoFieldTexts"))->trigger();
        QCOMPARE(line->text(),
                 QStringLiteral("Oblique, rays at 49.7° to the plane; x : y : z = 0.85 : 1 : 1; seen "
                                "from (1, 0.6, 0.6)"));
        QCOMPARE(line->accessibleName(), line->text());
    }

    // Make orthogonal replaces the six texts in one step of the undo, named for it, and is off,
    // saying why, once the view is orthogonal and under another projection.
    void makeOrthogonalAndItsUndo() {
        QAction* make = TopEntry(QStringLiteral("MakeOrthogonal"));
        QVERIFY(make != nullptr && make->isEnabled());
        make->trigger();
        const QLineEdit* fields[] = {Control_Panel->EditI1, Control_Panel->EditI2, Control_Panel->EditJ1,
                                     Control_Panel->EditJ2, Control_Panel->EditK1, Control_Panel->EditK2};
        const QStringList made{"-0.348", "-0.348", "0.935", "-0.065", "-0.065", "0.935"};
        for (int index = 0; index < 6; ++index)
            QCOMPARE(fields[index]->text(), made[index]);
        QVERIFY(
            ProjectionOf(*Control_Panel).Line()->text().startsWith(QStringLiteral("Orthogonal, dimetric; ")));
        QVERIFY(!TopEntry(QStringLiteral("MakeOrthogonal"))->isEnabled());
        QCOMPARE(TopEntry(QStringLiteral("MakeOrthogonalNote"))->text(),
                 QStringLiteral("The view is orthogonal already"));

        QAction* undo = PanelEntry(QStringLiteral("UndoFieldTexts"));
        QVERIFY(undo != nullptr && undo->isEnabled());
        QCOMPARE(undo->text().remove(QLatin1Char('&')), QStringLiteral("Undo make orthogonal"));
        undo->trigger();
        QCOMPARE(Control_Panel->EditI1->text(), QStringLiteral("-0.4"));
        QCOMPARE(ProjectionOf(*Control_Panel).Line()->text(), InitialLine);

        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Sphere));
        QVERIFY(!TopEntry(QStringLiteral("MakeOrthogonal"))->isEnabled());
        QCOMPARE(TopEntry(QStringLiteral("MakeOrthogonalNote"))->text(),
                 QStringLiteral("Only a parallel projection is made orthogonal, not the sphere one"));
    }

    // Measured in the panel's font (Nimbus Sans at 9 pixels here): a line with the widest figures
    // a view has, four characters each and minus signs in the direction, fits the strip whole,
    // its letters moved closer together as the panel's labels may be. Only numbers in exponent
    // form could make it longer; then it loses its middle on the screen, and the tool tip and a
    // screen reader still get it whole.
    void theLineFitsTheStrip_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("initial") << QStringList{"-0.4", "-0.4", "1", "0", "0", "1"};
        QTest::newRow("dimetric") << QStringList{"-0.3715724127386971",
                                                 "-0.3345653031794291",
                                                 "0.992546151641322",
                                                 "-0.12186934340514748",
                                                 "0",
                                                 "1"};
        QTest::newRow("four figures each") << QStringList{"0.3", "0.2", "-0.7", "0.1", "0.11", "-0.9"};
        QTest::newRow("planometric, from below") << QStringList{"-0.7071067811865476",
                                                                "-0.7071067811865476",
                                                                "0.7071067811865476",
                                                                "-0.7071067811865476",
                                                                "0",
                                                                "-0.5"};
        QTest::newRow("negative directions, figures above ten")
            << QStringList{"-12.5", "3.25", "7", "-1.5", "-0.25", "-1.1"};
    }
    void theLineFitsTheStrip() {
        QFETCH(QStringList, texts);
        QLineEdit* const fields[] = {Control_Panel->EditI1, Control_Panel->EditI2, Control_Panel->EditJ1,
                                     Control_Panel->EditJ2, Control_Panel->EditK1, Control_Panel->EditK2};
        for (int index = 0; index < 6; ++index)
            fields[index]->setText(texts[index]);
        QLabel* line = ProjectionOf(*Control_Panel).Line();
        QCOMPARE(line->text(), line->toolTip());
        QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
        QCOMPARE(line->accessibleName(), line->toolTip());
    }

    void standardViewsFillTheFields_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("isometric")
            << "StandardView0"
            << QStringList{"-0.8660254037844386", "-0.5", "0.8660254037844386", "-0.5", "0", "1"};
        QTest::newRow("cabinet") << "StandardView4"
                                 << QStringList{
                                        "-0.3535533905932738", "-0.3535533905932738", "1", "0", "0", "1"};
    }
    void standardViewsFillTheFields() {
        QFETCH(QString, view);
        QFETCH(QStringList, texts);
        PanelEntry(view)->trigger();
        const QLineEdit* fields[] = {Control_Panel->EditI1, Control_Panel->EditI2, Control_Panel->EditJ1,
                                     Control_Panel->EditJ2, Control_Panel->EditK1, Control_Panel->EditK2};
        for (int index = 0; index < 6; ++index)
            QCOMPARE(fields[index]->text(), texts[index]);
    }

    // Only views that show a box are offered, and their undo after a line.
    void theStandardViewsMenu() {
        QAction* isometric = PanelEntry(QStringLiteral("StandardView0"));
        QStringList entries;
        for (QAction* action : qobject_cast<QMenu*>(isometric->parent())->actions())
            entries.append(action->isSeparator() ? QStringLiteral("—") : action->objectName());
        QCOMPARE(entries, (QStringList{"StandardView0", "StandardView1", "StandardView2", "StandardView3",
                                       "StandardView4", "—", "UndoFieldTexts", "RedoFieldTexts"}));
        QVERIFY(!PanelEntry(QStringLiteral("UndoFieldTexts"))->isEnabled());
    }

    // A standard view is a parallel view: the line goes, and the eye and normal wait for the next
    // dialog.
    void aStandardViewSwitchesToParallel() {
        SceneProjection central = SceneProjection::Example(ProjectionChoice::Central);
        central.Eye[0] = "30";
        ProjectionOf(*Control_Panel).Choose(central);
        QVERIFY(ProjectionOf(*Control_Panel).Line()->isVisible());
        PanelEntry(QStringLiteral("StandardView3"))->trigger();
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), SceneProjection{});
        QVERIFY(ProjectionOf(*Control_Panel).Line()->text().startsWith(QStringLiteral("Cavalier, ")));
        QVERIFY(PanelEntry(QStringLiteral("ProjectionParallel"))->isChecked());
        PanelEntry(QStringLiteral("ProjectionCentral"))->trigger();
        auto* dialog = Control_Panel->findChild<ProjectionDialog*>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->Field(FirstEyeField)->text(), QStringLiteral("30"));
        dialog->accept();
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), central);
    }

    // One undo brings all six texts back, from the menu or by Ctrl+Z in any of the six boxes; a
    // box undoes its own typing first.
    void aStandardViewIsUndoneInOneStep_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Ctrl+Z in j', x") << "EditJ1";
        QTest::newRow("Ctrl+Z in k', y") << "EditK2";
        QTest::newRow("the menu") << QString();
    }
    void aStandardViewIsUndoneInOneStep() {
        QFETCH(QString, how);
        const QStringList typed{"-0.45", "-0.35", "1.1", "0.05", "-0.05", "0.95"};
        QLineEdit* const fields[] = {Control_Panel->EditI1, Control_Panel->EditI2, Control_Panel->EditJ1,
                                     Control_Panel->EditJ2, Control_Panel->EditK1, Control_Panel->EditK2};
        for (int index = 0; index < 6; ++index)
            fields[index]->setText(typed[index]);
        PanelEntry(QStringLiteral("StandardView2"))->trigger();
        PanelEntry(QStringLiteral("StandardView0"))->trigger();
        QCOMPARE(Control_Panel->EditK2->text(), QStringLiteral("1"));

        const auto undo = [&] {
            if (how.isEmpty()) {
                PanelEntry(QStringLiteral("UndoFieldTexts"))->trigger();
                return;
            }
            auto* box = Control_Panel->findChild<QLineEdit*>(how);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        };
        if (!how.isEmpty()) {
            // Typed after the view, a box's own undo comes first.
            auto* box = Control_Panel->findChild<QLineEdit*>(how);
            box->setFocus();
            const QString shown = box->text();
            box->end(false);
            QTest::keyClicks(box, "7");
            QCOMPARE(box->text(), shown + "7");
            undo();
            QCOMPARE(box->text(), shown);
            QCOMPARE(Control_Panel->EditI1->text(), QStringLiteral("-0.8660254037844386"));
        }
        undo(); // back to the military view's texts
        QCOMPARE(Control_Panel->EditI1->text(), QStringLiteral("-0.7071067811865476"));
        undo(); // back to what was typed
        for (int index = 0; index < 6; ++index)
            QCOMPARE(fields[index]->text(), typed[index]);
        QVERIFY(!PanelEntry(QStringLiteral("UndoFieldTexts"))->isEnabled());
    }

    // A text the program sets shows its first characters: the sign and the leading digits.
    void setTextsShowTheirStart() {
        PanelEntry(QStringLiteral("StandardView0"))->trigger();
        for (QLineEdit* field : {Control_Panel->EditI1, Control_Panel->EditJ1})
            QCOMPARE(field->cursorPosition(), 0);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.vexlar"));
        Control_Panel->EditA1->setText(QStringLiteral("0.000000000000000000000000000000000001"));
        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Sphere));
        auto* actions = Control_Panel->findChild<PanelActions*>();
        actions->SaveScene(path);
        Control_Panel->EditA1->setText(QStringLiteral("0"));
        actions->OpenScene(path);
        QCOMPARE(Control_Panel->EditA1->text().size(), 38);
        for (QLineEdit* field : Control_Panel->SceneFields())
            QCOMPARE(field->cursorPosition(), 0);
        ProjectionOf(*Control_Panel).Choose(SceneProjection{});
        auto* dialog = ProjectionOf(*Control_Panel).OpenDialog(ProjectionChoice::Sphere);
        QCOMPARE(dialog->Field(FirstEyeField)->cursorPosition(), 0);
    }

    // Each box of the dialog is labelled by its row, as the panel's boxes are, and OK and Cancel
    // claim to control nothing.
    void theDialogsBoxesAreLabelledByTheirRow() {
        ProjectionDialog* dialog = ProjectionOf(*Control_Panel).OpenDialog(ProjectionChoice::Central);
        for (int field = FirstEyeField; field < AllSceneFieldCount; ++field) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(dialog->Field(field));
            const auto labels = box->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->text(QAccessible::Name),
                     field < FirstNormalField ? QStringLiteral("Eye =") : QStringLiteral("Normal ="));
            const auto named = labels.front().first->relations(QAccessible::Labelled);
            QVERIFY(std::any_of(named.begin(), named.end(), [&](const auto& relation) {
                return relation.first->object() == dialog->Field(field);
            }));
        }
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2);
        for (QPushButton* button : buttons)
            QVERIFY(
                QAccessible::queryAccessibleInterface(button)->relations(QAccessible::Controlled).isEmpty());
    }

    // Saved and opened again, the scene brings its projection back; an opened parallel scene
    // puts the panel back to parallel.
    void scenesCarryTheProjection() {
        QTemporaryDir folder;
        const QString central = folder.filePath(QStringLiteral("central.vexlar"));
        const QString parallel = folder.filePath(QStringLiteral("parallel.vexlar"));
        auto* actions = Control_Panel->findChild<PanelActions*>();
        actions->SaveScene(parallel);
        SceneProjection projection = SceneProjection::Example(ProjectionChoice::Central);
        projection.Eye[0] = "30";
        ProjectionOf(*Control_Panel).Choose(projection);
        actions->SaveScene(central);
        actions->OpenScene(parallel);
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), SceneProjection{});
        actions->OpenScene(central);
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), projection);
        QCOMPARE(ReadPanelScene(*Control_Panel).Eye, (TPoint3D{30, 2.5, 2.5, 0}));
        QCOMPARE(static_cast<int>(ReadPanelScene(*Control_Panel).Projection), 2);
    }
};

QTEST_MAIN(PanelProjectionTest)
#include "PanelProjectionTest.moc"
