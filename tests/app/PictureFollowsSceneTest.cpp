// The picture follows the numbers on the desktop: while no run is under way, each change the
// program itself makes to the panel's scene (a drag, its undo and redo, a standard view and its
// undo, another projection, a scene opened) leaves the view showing the picture that
// `vexlar --export --frame 334` makes of the panel's scene, described as a run's kept picture.
// Where that picture cannot be drawn, or a run is under way, the view keeps what it shows and
// nothing is reported.

#include "AppTestSupport.h"

#include "AnimationRun.h"
#include "AxisHandles.h"
#include "PanelActions.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "PictureNarrator.h"
#include "ProjectionDialog.h"
#include "RunExport.h"
#include "RunPlace.h"
#include "SceneFile.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The picture `vexlar --export --frame 334` makes of the panel's scene as it now stands.
std::vector<uint8_t> ExportedPicture() {
    const QImage png =
        QImage::fromData(MakeRunPng(ReadPanelScene(*Control_Panel), AnimationRun::Pictures), "png")
            .convertToFormat(QImage::Format_BGR888);
    std::vector<uint8_t> bytes;
    for (int y = 0; y < png.height(); ++y)
        bytes.insert(bytes.end(), png.constScanLine(y), png.constScanLine(y) + 3 * png.width());
    return bytes;
}

void SendMouse(QEvent::Type type, QPoint place, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* picture = Draw3D->Image;
    QMouseEvent event(type, place, picture->mapToGlobal(place), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

// The x axis's end of the initial scene, taken to where i' = (-0.6, -0.6).
void DragTheXAxis() {
    SendMouse(QEvent::MouseMove, {150, 350}, Qt::NoButton, Qt::NoButton);
    SendMouse(QEvent::MouseButtonPress, {150, 350}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, {100, 400}, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, {100, 400}, Qt::LeftButton, Qt::NoButton);
}

// Ctrl+Z and Ctrl+Shift+Z in the view, whose shortcuts need it active.
void KeyInView(Qt::KeyboardModifiers modifiers) {
    Draw3D->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Draw3D));
    QTest::keyClick(Draw3D->Image, Qt::Key_Z, modifiers);
}

void UndoInView() {
    KeyInView(Qt::ControlModifier);
}

void RedoInView() {
    KeyInView(Qt::ControlModifier | Qt::ShiftModifier);
}

// An entry of the panel's menu, named by its identifier in the table of commands, chosen; the
// menu then closes as after a click.
void Choose(const QString& id) {
    PanelEntry(id)->trigger();
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}

void ChooseIsometric() {
    Choose(QStringLiteral("StandardView0"));
}

void ChooseProjection(ProjectionChoice kind) {
    if (kind == ProjectionChoice::Parallel) {
        Choose(QStringLiteral("ProjectionParallel"));
        return;
    }
    // The dialog's own example, taken as it opens.
    ProjectionOf(*Control_Panel).OpenDialog(kind)->accept();
}

} // namespace

using Change = std::function<void(const QString& folder)>;
Q_DECLARE_METATYPE(Change)

class PictureFollowsSceneTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        CreateWindowsPacedByTest();
        if (PictureNarrator* narrator = PictureNarrator::OfView())
            narrator->SetInterval(0);
    }
    void cleanup() { DestroyWindows(); }

    void theViewShowsTheExportsKeptPicture_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("a drag") << Change([](const QString&) { DragTheXAxis(); });
        QTest::newRow("a drag undone") << Change([](const QString&) {
            DragTheXAxis();
            UndoInView();
        });
        QTest::newRow("a drag redone") << Change([](const QString&) {
            DragTheXAxis();
            UndoInView();
            RedoInView();
        });
        QTest::newRow("a standard view") << Change([](const QString&) { ChooseIsometric(); });
        QTest::newRow("a standard view undone") << Change([](const QString&) {
            ChooseIsometric();
            ProjectionOf(*Control_Panel).UndoStandardView();
        });
        QTest::newRow("central") << Change(
            [](const QString&) { ChooseProjection(ProjectionChoice::Central); });
        QTest::newRow("sphere") << Change([](const QString&) { ChooseProjection(ProjectionChoice::Sphere); });
        QTest::newRow("parallel after central") << Change([](const QString&) {
            ChooseProjection(ProjectionChoice::Central);
            ChooseProjection(ProjectionChoice::Parallel);
        });
        QTest::newRow("a scene opened") << Change([](const QString& folder) {
            Scene wider = Scene::Initial();
            wider.Texts[FirstWindowField] = "-30";
            wider.Texts[FirstWindowField + 1] = "30";
            const QString path = folder + QStringLiteral("/wider.vexlar");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(WriteSceneFile(wider)));
            file.close();
            Control_Panel->findChild<PanelActions*>()->OpenScene(path);
        });
    }
    void theViewShowsTheExportsKeptPicture() {
        QFETCH(Change, change);
        QTemporaryDir folder;
        ReportCatcher catcher;
        const std::vector<uint8_t> white = RasterBytes(Draw3D->Bitmap());
        change(folder.path());
        const std::vector<uint8_t> exported = ExportedPicture();
        QVERIFY(exported != white);
        QVERIFY(RasterBytes(Draw3D->Bitmap()) == exported);
        QVERIFY(catcher.Reports.empty());
        // A drag's own words say the vector it set; every other change, what the picture shows.
        if (QByteArray(QTest::currentDataTag()) != "a drag")
            QCOMPARE(PictureNarrator::OfView()->Description(),
                     QString::fromStdString(RunPlace::AfterRun().Description()));
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Vexlar"));

        // A run of that scene ends on the same picture.
        TickDriver driver;
        ClickStart();
        QCOMPARE(driver.Ticks(), AnimationRun::Frames);
        QVERIFY(RasterBytes(Draw3D->Bitmap()) == exported);
    }

    // A standard view over a scene whose picture cannot be drawn: the view keeps what it shows,
    // and nothing is said until "Start".
    void theViewStaysWhereThePictureCannotBeDrawn_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("a field that holds no number") << "EditA2"
                                                      << "2O";
        QTest::newRow("a window of no width") << "EditX2"
                                              << "-20";
    }
    void theViewStaysWhereThePictureCannotBeDrawn() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        ReportCatcher catcher;
        const QString before = PictureNarrator::OfView()->Description();
        const std::vector<uint8_t> shown = RasterBytes(Draw3D->Bitmap());
        Control_Panel->findChild<QLineEdit*>(field)->setText(text);
        ChooseIsometric();
        QCOMPARE(Control_Panel->EditI1->text(), QStringLiteral("-0.8660254037844386")); // the view was taken
        QVERIFY(RasterBytes(Draw3D->Bitmap()) == shown);
        QCOMPARE(PictureNarrator::OfView()->Description(), before);
        QCoreApplication::processEvents();
        QVERIFY(catcher.Reports.empty());
    }

    // During a run the run's pictures are the ones shown: a standard view chosen in a wait draws
    // nothing over them.
    void aRunUnderWayKeepsItsPicture() {
        std::vector<uint8_t> before, after;
        TickDriver driver([&](int tick) {
            if (tick != 40)
                return;
            before = RasterBytes(Draw3D->Bitmap());
            ChooseIsometric();
            after = RasterBytes(Draw3D->Bitmap());
        });
        ClickStart();
        QVERIFY(!before.empty());
        QVERIFY(after == before);
    }
};

QTEST_MAIN(PictureFollowsSceneTest)
#include "PictureFollowsSceneTest.moc"
