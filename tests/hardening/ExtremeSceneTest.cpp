// Scenes at the edges of the arithmetic, all in one program: each stops its run with a report
// that says what went wrong, and the next run with the panel's initial texts draws exactly
// what a run in a fresh program draws.

#include "AppTestSupport.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace {

using FieldTexts = QList<QPair<QString, QString>>; // edit box name, text typed there

// The panel's initial cube with its side of 5 made `side`: every corner coordinate that reads
// 5 now reads `side`.
FieldTexts CubeOfSide(const QString& side) {
    FieldTexts texts;
    for (const char corner : {'A', 'B', 'C', 'D'})
        for (const char* face : {"", "c"})
            for (const char axis : {'1', '2', '3'}) {
                const QString name =
                    QStringLiteral("Edit%1%2%3").arg(corner).arg(QLatin1String(face)).arg(axis);
                if (Control_Panel->findChild<QLineEdit*>(name)->text() == QLatin1String("5"))
                    texts.append({name, side});
            }
    return texts;
}

} // namespace

class ExtremeSceneTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { DestroyWindows(); }

    void sceneIsReportedAndTheNextRunWorks_data();
    void sceneIsReportedAndTheNextRunWorks();

private:
    void TypeInitialTexts();

    QMap<QString, QString> initialTexts_;
    std::vector<uint8_t> freshRun_;
};

void ExtremeSceneTest::initTestCase() {
    CreateWindowsPacedByTest();
    for (QLineEdit* edit : Control_Panel->findChildren<QLineEdit*>())
        initialTexts_.insert(edit->objectName(), edit->text());
    QCOMPARE(initialTexts_.size(), 34);

    TickDriver ticks;
    ReportCatcher reports;
    ClickStart();
    QCOMPARE(reports.Reports.size(), std::size_t{0});
    freshRun_ = RasterBytes(Draw3D->Bitmap());
}

void ExtremeSceneTest::TypeInitialTexts() {
    for (auto text = initialTexts_.cbegin(); text != initialTexts_.cend(); ++text)
        Control_Panel->findChild<QLineEdit*>(text.key())->setText(text.value());
}

void ExtremeSceneTest::sceneIsReportedAndTheNextRunWorks_data() {
    QTest::addColumn<FieldTexts>("scene");     // the edit boxes that differ from the initial texts
    QTest::addColumn<QString>("report");       // a pattern for the whole report text
    QTest::addColumn<bool>("firstPhaseDrawn"); // the fault came after the 33 shifts

    // The step matrices hold nothing above 1 in magnitude, so corners of 1e300 cannot overflow
    // a transform; their pixels fall outside the 32-bit range as the first box is drawn.
    QTest::newRow("cube of side 1e300")
        << CubeOfSide(QStringLiteral("1e300"))
        << QStringLiteral("Invalid floating point operation\\. Corner B of the box.*«B, x».*") << false;
    // A cube as large as a double holds, in a window as wide, goes through the whole first
    // phase; the first turn about the x axis then takes y sin + z cos past the largest double.
    QTest::newRow("cube of side 1.7e308, turned")
        << CubeOfSide(QStringLiteral("1.7e308")) + FieldTexts{{"EditX1", "-1.7e308"},
                                                              {"EditX2", "1.7e308"},
                                                              {"EditY1", "-1.7e308"},
                                                              {"EditY2", "1.7e308"}}
        << QStringLiteral(
               "Floating point overflow\\. While the box turns about the x axis, at frame 1 of 100.*")
        << true;
    QTest::newRow("window 1e-300 wide")
        << FieldTexts{{"EditX1", "0"}, {"EditX2", "1e-300"}}
        << QStringLiteral("Invalid floating point operation\\. The end of the y axis.* too narrow.*")
        << false;
    QTest::newRow("i' of 1e308") << FieldTexts{{"EditI1", "1e308"}, {"EditI2", "1e308"}}
                                 << QStringLiteral(
                                        "Floating point overflow\\. The end of the x axis.*«i', x».*")
                                 << false;
    QTest::newRow("XMin = XMax") << FieldTexts{{"EditX1", "20"}, {"EditX2", "20"}}
                                 << QStringLiteral(
                                        "Floating point division by zero\\. The Scale window has no width.*")
                                 << false;
    QTest::newRow("1e400") << FieldTexts{{"EditX2", "1e400"}}
                           << QStringLiteral(
                                  "Floating point overflow\\. The field «Scale x, to» holds «1e400».*")
                           << false;

    FieldTexts allEmpty;
    for (const QString& name : initialTexts_.keys())
        allEmpty.append({name, QString()});
    // Settings are read first, i' first of all, so the report names that field.
    QTest::newRow("every edit box empty")
        << allEmpty << QStringLiteral("The field «i', x» holds «».*\\.") << false;
}

void ExtremeSceneTest::sceneIsReportedAndTheNextRunWorks() {
    QFETCH(FieldTexts, scene);
    QFETCH(QString, report);
    QFETCH(bool, firstPhaseDrawn);
    QVERIFY(!scene.isEmpty());

    TickDriver ticks;
    ReportCatcher reports;
    TypeInitialTexts();
    for (const auto& [name, text] : scene)
        Control_Panel->findChild<QLineEdit*>(name)->setText(text);
    ClickStart();
    QCOMPARE(reports.Reports.size(), std::size_t{1});
    const QString& reportText = reports.Reports.front().Text;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(report));
    QVERIFY2(pattern.match(reportText).hasMatch(), qPrintable(reportText));
    QCOMPARE(Control_Panel->RunDepth(), 0);
    if (firstPhaseDrawn) // Corner A started at the origin; 33 shifts of 0.188 took it along y.
        QVERIFY2(RunBox()[TBox::A].Y > 6.2, qPrintable(QString::number(RunBox()[TBox::A].Y)));

    TypeInitialTexts();
    ClickStart();
    QCOMPARE(reports.Reports.size(), std::size_t{1});
    QVERIFY(RasterBytes(Draw3D->Bitmap()) == freshRun_);
}

QTEST_MAIN(ExtremeSceneTest)
#include "ExtremeSceneTest.moc"
