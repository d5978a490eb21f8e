// Arithmetic faults of a run, through a click on "Start": each scene raises one cause, and the
// report keeps the fault's own text first, says which field to change and why, and hands that
// field back; a fault of unknown cause is reported alone, and a nested run's fault ends that
// run only.

#include "AppTestSupport.h"
#include "PanelProjection.h"
#include "ProjectionDialog.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using FieldTexts = QList<QPair<QString, QString>>; // edit box name, text typed there

// The panel's initial cube with every corner coordinate that reads 5 made `side`.
FieldTexts CubeOfSide(const QString& side) {
    const Scene initial = Scene::Initial();
    FieldTexts texts;
    for (int field = 0; field < 24; ++field) {
        const int corner = field / 3;
        // EditA1 .. EditD3 for A to D, EditAc1 .. EditDc3 for A' to D'.
        const QString name = QStringLiteral("Edit%1%2%3")
                                 .arg(QChar('A' + corner % 4))
                                 .arg(corner < 4 ? "" : "c")
                                 .arg(field % 3 + 1);
        if (initial.Texts[static_cast<std::size_t>(field)] == "5")
            texts.append({name, side});
    }
    return texts;
}

} // namespace

class RunFaultTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void aFaultSaysWhatToFixAndHandsTheFieldBack_data() {
        QTest::addColumn<FieldTexts>("scene");   // the edit boxes that differ from the initial texts
        QTest::addColumn<int>("projectionKind"); // the view window's; the program leaves it 0
        QTest::addColumn<QString>("report");     // the whole text
        QTest::addColumn<QString>("focused");    // the edit box handed back; none: "Start" keeps it

        QTest::newRow("window with no width")
            << FieldTexts{{"EditX2", "-20"}} << 0
            << "Floating point division by zero. The Scale window has no width: x runs from -20 to -20. "
               "Give «Scale x, to» a value other than «Scale x, from»."
            << "EditX2";
        QTest::newRow("window too narrow to scale")
            << FieldTexts{{"EditX1", "0"}, {"EditX2", "1e-310"}} << 0
            << "Floating point overflow. The Scale window is too narrow: x runs from 0 to 1e-310, so that "
               "one "
               "unit would span more pixels than the largest number the program holds (about 1.8e308). Widen "
               "it with «Scale x, to» or «Scale x, from»."
            << "EditX2";
        // j' takes the y axis's end, at y = 20, to x = 20 of the plane: 2e301 windows away.
        QTest::newRow("window too narrow for the axes")
            << FieldTexts{{"EditX1", "0"}, {"EditX2", "1e-300"}} << 0
            << "Invalid floating point operation. The end of the y axis, at (0, 20, 0), lies 2e301 window "
               "widths right of the Scale window, too far to be drawn. The window is too narrow for it: "
               "widen "
               "it with «Scale x, to» or «Scale x, from»."
            << "EditX2";
        QTest::newRow("corner too far outside")
            << CubeOfSide(QStringLiteral("1e300")) << 0
            << "Invalid floating point operation. Corner B of the box, at (1e300, 0, 0), lies 1e298 window "
               "widths left of the Scale window, too far to be drawn. Change «B, x», which takes it there, "
               "or "
               "widen the Scale window."
            << "EditB1";
        QTest::newRow("i' too large to project") << FieldTexts{{"EditI1", "1e308"}, {"EditI2", "1e308"}} << 0
                                                 << "Floating point overflow. The end of the x axis, at (20, "
                                                    "0, 0), goes beyond the largest number "
                                                    "the program holds (about 1.8e308) when it is projected "
                                                    "onto the drawing plane. Change «i', x», "
                                                    "which takes it there."
                                                 << "EditI1";
        // C' stands just low enough to be drawn; turning about y swings -0.4 x + z past the top.
        QTest::newRow("box turned out of reach")
            << FieldTexts{{"EditCc3", "1.65e8"}} << 0
            << "Invalid floating point operation. While the box turns about the y axis, at frame 2 of 100 "
               "(frame 135 of 333), its corner C', then at (-2.07e7, 11.2, 1.64e8), lies 4.3 million window "
               "heights above the Scale window, too far to be drawn. Move the box nearer the origin, about "
               "which it turns, starting with «C', z», or widen the Scale window."
            << "EditCc3";
        QTest::newRow("corner too large to turn")
            << CubeOfSide(QStringLiteral("1.7e308")) + FieldTexts{{"EditX1", "-1.7e308"},
                                                                  {"EditX2", "1.7e308"},
                                                                  {"EditY1", "-1.7e308"},
                                                                  {"EditY2", "1.7e308"}}
            << 0
            << "Floating point overflow. While the box turns about the x axis, at frame 1 of 100 (frame 34 "
               "of "
               "333), its corner C', at (1.7e308, 1.7e308, 1.7e308), would be carried beyond the largest "
               "number the program holds (about 1.8e308). Make the box's corners smaller, starting with "
               "«C', z»."
            << "EditCc3";
        // The eye and the normal live in the projection dialog, which opens again at the field.
        QTest::newRow("central projection onto no plane")
            << FieldTexts{} << 2
            << "Invalid floating point operation. The plane normal is zero, so there is no drawing plane to "
               "project onto. Give «normal, x», «normal, y» or «normal, z» a value other than 0."
            << "normal, x";
        QTest::newRow("sphere projection from a corner")
            << FieldTexts{} << 3
            << "Floating point division by zero. The box's edge from C' to D' passes through the eye at (5, "
               "5, "
               "5), and a point there has no direction from the eye to project along. Move the eye off the "
               "paths of the box and the axes, starting with «eye, y»."
            << "eye, y";
    }
    void aFaultSaysWhatToFixAndHandsTheFieldBack() {
        QFETCH(FieldTexts, scene);
        QFETCH(int, projectionKind);
        QFETCH(QString, report);
        QFETCH(QString, focused);
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        for (const auto& [name, text] : scene)
            Control_Panel->findChild<QLineEdit*>(name)->setText(text);
        // Central: from (25, 2.5, 2.5) onto no plane; sphere: from corner C'.
        if (projectionKind != 0) {
            SceneProjection projection;
            projection.Kind = static_cast<ProjectionChoice>(projectionKind);
            projection.Eye = projectionKind == 2 ? std::array<std::string, 3>{"25", "2.5", "2.5"}
                                                 : std::array<std::string, 3>{"5", "5", "5"};
            if (projectionKind == 2)
                projection.Normal = {"0", "0", "0"};
            ProjectionOf(*Control_Panel).Choose(projection);
        }

        ReportCatcher catcher;
        TickDriver driver;
        ClickStart();

        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        const SeenReport& seen = catcher.Reports.front();
        QCOMPARE(seen.Text, report);
        QCOMPARE(seen.Caption, QStringLiteral("Runfaulttest"));
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Modality, Qt::ApplicationModal);
        QCOMPARE(Control_Panel->RunDepth(), 0);

        if (focused.isEmpty()) {
            QCOMPARE(Control_Panel->focusWidget(), Control_Panel->Start_Button);
            return;
        }
        if (projectionKind != 0) {
            auto* dialog = Control_Panel->findChild<ProjectionDialog*>();
            QVERIFY(dialog != nullptr);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
        } else {
            QVERIFY(QTest::qWaitForWindowActive(Control_Panel)); // the panel is active again after OK
        }
        auto* field = Control_Panel->findChild<QLineEdit*>(focused);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
    }

    // The nested run's report names its field; the run it interrupted then goes on to its end.
    void aNestedRunsFaultEndsThatRunOnly() {
        ReportCatcher catcher;
        int deepest = 0;
        TickDriver driver([&](int tick) {
            deepest = std::max(deepest, Control_Panel->RunDepth());
            if (tick != 10)
                return;
            Control_Panel->EditY2->setText(QStringLiteral("-20"));
            PostToEventLoop([] { ClickStart(); });
        });
        ClickStart();

        QCOMPARE(deepest, 2);
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(
            catcher.Reports.front().Text,
            QStringLiteral("Floating point division by zero. The Scale window has no height: y runs from "
                           "-20 to -20. Give «Scale y, to» a value other than «Scale y, from»."));
        QCOMPARE(Control_Panel->RunDepth(), 0);
        // The outer run went through all its phases: 33 shifts took corner A up and out.
        QVERIFY(std::abs(RunBox()[TBox::A].Y - 33 * 0.1884955592153876) < 1e-12);
        QCOMPARE(QApplication::focusWidget(), Control_Panel->EditY2);
        QCOMPARE(Control_Panel->EditY2->selectedText(), QStringLiteral("-20"));
    }
};

QTEST_MAIN(RunFaultTest)
#include "RunFaultTest.moc"
