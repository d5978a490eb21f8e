// The projection in the panel: the dialog that reads the eye and the normal as the panel reads
// its fields, the line that shows the choice without moving a control, the standard views, and
// the scene files that carry the choice.

#include "AppTestSupport.h"

#include "PanelActions.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "ProjectionDialog.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// The entry of a submenu of the panel's context menu, found by the texts the user reads.
QAction* PanelEntry(const QString& submenu, const QString& entry) {
    auto* actions = Control_Panel->findChild<PanelActions*>();
    QMenu* menu = actions->ShowMenu(*Control_Panel, Control_Panel->mapToGlobal(QPoint(20, 12)));
    for (QAction* action : menu->actions())
        if (action->menu() != nullptr && action->text() == submenu)
            for (QAction* inner : action->menu()->actions())
                if (QString(inner->text()).remove(QLatin1Char('&')) ==
                    QString(entry).remove(QLatin1Char('&')))
                    return inner;
    return nullptr;
}

} // namespace

class PanelProjectionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void parallelIsCheckedAtStart() {
        QAction* parallel = PanelEntry(QStringLiteral("&Projection"), QStringLiteral("&Parallel"));
        QVERIFY(parallel != nullptr);
        QVERIFY(parallel->isChecked());
        QVERIFY(!PanelEntry(QStringLiteral("&Projection"), QStringLiteral("&Central…"))->isChecked());
        QCOMPARE(ProjectionOf(*Control_Panel).Line(), nullptr);
    }

    // A text that is no number is refused as a panel field is: reported, handed back selected,
    // and nothing taken; the dialog stays for the user to mend it.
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
    }
    void theDialogRefusesAMalformedEye() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, report);
        PanelEntry(QStringLiteral("&Projection"), QStringLiteral("&Central…"))->trigger();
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

    // The line takes the empty strip under the speed bar; every control keeps its place and size.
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
            if (child->isVisible() && child->parentWidget() == Control_Panel)
                QVERIFY2(!child->geometry().intersects(line->geometry()), qPrintable(child->objectName()));
        }
        QVERIFY(Control_Panel->rect().contains(line->geometry()));

        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Sphere));
        QCOMPARE(line->text(), QStringLiteral("Sphere projection from (25, 2.5, 2.5)"));
        PanelEntry(QStringLiteral("&Projection"), QStringLiteral("&Parallel"))->trigger();
        QVERIFY(!line->isVisible());
        QCOMPARE(ProjectionOf(*Control_Panel).Current(), SceneProjection{});
    }

    void standardViewsFillTheFields_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("isometric")
            << "Isometric"
            << QStringList{"-0.8660254037844386", "-0.5", "0.8660254037844386", "-0.5", "0", "1"};
        QTest::newRow("along z") << "Along z (top)" << QStringList{"0", "-1", "1", "0", "0", "0"};
    }
    void standardViewsFillTheFields() {
        QFETCH(QString, view);
        QFETCH(QStringList, texts);
        PanelEntry(QStringLiteral("Standard &views"), view)->trigger();
        const QLineEdit* fields[] = {Control_Panel->EditI1, Control_Panel->EditI2, Control_Panel->EditJ1,
                                     Control_Panel->EditJ2, Control_Panel->EditK1, Control_Panel->EditK2};
        for (int index = 0; index < 6; ++index)
            QCOMPARE(fields[index]->text(), texts[index]);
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
