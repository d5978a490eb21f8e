// The view's "Print worksheet…": its place in the menu, the pictures it remembers, and the page it
// paints for the panel's scene, read back from the PDF with poppler's pdftotext as a reader would.

#include "AppTestSupport.h"

#include "ViewActions.h"
#include "WorksheetPrinting.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

WorksheetPrinting& Printing() {
    return *Draw3D->findChild<WorksheetPrinting*>();
}

// The PDF's text, blanks made single.
QString TextOf(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class WorksheetPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void theMenuOffersIt() {
        QMenu* menu = Draw3D->findChild<ViewActions*>()->ShowMenu(QPoint(0, 0));
        const QList<QAction*> actions = menu->actions();
        QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction* action) {
            return action->text().remove(QLatin1Char('&')) == QString::fromUtf8(WorksheetItem);
        }));
        menu->close();
    }

    // The choice outlives the session; a kept text that is no choice gives the first pictures.
    void thePicturesAreRemembered() {
        const std::vector<int> before = WorksheetPrinting::RememberedPictures();
        WorksheetPrinting::RememberPictures({5, 60, 300});
        QCOMPARE(WorksheetPrinting::RememberedPictures(), (std::vector<int>{5, 60, 300}));
        QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar"))
            .setValue(QStringLiteral("view/") + QLatin1String(WorksheetPicturesSetting),
                      QStringLiteral("0,999"));
        QCOMPARE(WorksheetPrinting::RememberedPictures(), WorksheetFirstPictures);
        WorksheetPrinting::RememberPictures(before);
    }

    // The panel's scene as typed, not as the last run read it, with the chosen pictures.
    void thePdfHoldsThePanelScene() {
        Control_Panel->findChild<QLineEdit*>(QStringLiteral("EditX2"))->setText(QStringLiteral("25"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        ReportCatcher catcher;
        Printing().WritePdf(path, {1, 200});
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        const QString text = TextOf(path);
        for (const char* expected : {"Picture 1 of 334: the axes alone, before the shift",
                                     "Picture 200 of 334: the turn about y, step 66 of 100", "(-20, 25)"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("Picture 34 of")));
    }

    void aFieldWithoutANumberIsReported() {
        Control_Panel->findChild<QLineEdit*>(QStringLiteral("EditX2"))->setText(QStringLiteral("2x"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        ReportCatcher catcher;
        Printing().WritePdf(path, {1});
        QTRY_COMPARE(catcher.Reports.size(), std::size_t{1});
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(WorksheetPrintingTest)
#include "WorksheetPrintingTest.moc"
