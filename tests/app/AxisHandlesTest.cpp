// The axes under the hand on the desktop: a drag with the pointer or the keys writes i' into the
// panel and shows the picture a run of the new scene ends on, which a Start then ends on too; the
// hand over an end; the ends kept still under a central projection; the axes' names over the
// picture and not in it, remembered; the help from F1 and both menus.

#include "AppTestSupport.h"

#include "AnimationRun.h"
#include "AxisHandles.h"
#include "AxisOverlay.h"
#include "HelpText.h"
#include "PanelActions.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "PictureNarrator.h"
#include "RunExport.h"
#include "ViewActions.h"

#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The picture `vexlar --export` keeps for the panel's scene as typed.
QImage ExportedPicture() {
    return QImage::fromData(MakeRunPng(ReadPanelScene(*Control_Panel), AnimationRun::Pictures), "png")
        .convertToFormat(QImage::Format_RGB32);
}

void SendMouse(QEvent::Type type, QPoint place, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* picture = Draw3D->Image;
    QMouseEvent event(type, place, picture->mapToGlobal(place), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

void DragWithPointer(QPoint from, QPoint to) {
    SendMouse(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Through a pixel on the way, as a hand goes.
    SendMouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

QStringList VectorTexts() {
    QStringList texts;
    for (int field = FirstProjectionField; field < FirstWindowField; ++field)
        texts << Control_Panel->SceneFields()[field]->text();
    return texts;
}

AxisHandles& Handles() {
    return *AxisHandles::Of(*Draw3D);
}

QMenu* OpenPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

} // namespace

class AxisHandlesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }
    void init() {
        CreateWindowsPacedByTest();
        if (PictureNarrator* narrator = PictureNarrator::OfView())
            narrator->SetInterval(0);
    }
    void cleanup() {
        if (QMenu* menu = OpenPopup())
            menu->close();
        DestroyWindows();
    }

    // From the x axis's end to (100, 400), by the pointer or by X and the arrows: i' follows into
    // the panel, the other texts stay as typed, the picture is the export's last for the new
    // scene, and a Start ends on that picture again.
    void dragSetsTheVector_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("pointer") << false;
        QTest::newRow("keys") << true;
    }
    void dragSetsTheVector() {
        QFETCH(bool, byKeys);
        Control_Panel->EditJ1->setText(QStringLiteral(" 1.0"));
        QSignalSpy ended(&Handles(), &AxisHandles::DragEnded);
        if (byKeys) {
            Draw3D->Image->setFocus();
            QTest::keyClick(Draw3D->Image, Qt::Key_X);
            QCOMPARE(Handles().Overlay().Marker(), (std::optional<PixelPoint>(PixelPoint{150, 350})));
            for (int step = 0; step < 5; ++step) {
                QTest::keyClick(Draw3D->Image, Qt::Key_Left, Qt::ShiftModifier);
                QTest::keyClick(Draw3D->Image, Qt::Key_Down, Qt::ShiftModifier);
            }
            QCOMPARE(Handles().Overlay().Marker(), (std::optional<PixelPoint>(PixelPoint{100, 400})));
            // The vector, and what the view has become.
            QCOMPARE(PictureNarrator::OfView()->Description(),
                     QStringLiteral(
                         "i' = (-0.6, -0.6); oblique, rays at 49.7° to the plane; x : y : z = 0.85 : 1 : 1; "
                         "seen from (1, 0.6, 0.6)"));
            QTest::keyClick(Draw3D->Image, Qt::Key_Escape);
            QVERIFY(!Handles().Overlay().Marker());
        } else {
            DragWithPointer({150, 350}, {100, 400});
        }
        QCOMPARE(VectorTexts(), (QStringList{"-0.6", "-0.6", " 1.0", "0", "0", "1"}));
        QVERIFY(!Handles().Dragging());
        // One whole drag, its six texts before and after, for the panel's undo.
        QCOMPARE(ended.size(), 1);
        using Texts = std::array<std::string, 6>;
        QCOMPARE(ended[0][0].value<Texts>(), (Texts{"-0.4", "-0.4", " 1.0", "0", "0", "1"}));
        QCOMPARE(ended[0][1].value<Texts>(), (Texts{"-0.6", "-0.6", " 1.0", "0", "0", "1"}));
        const QImage exported = ExportedPicture();
        QVERIFY(ImageOf(Draw3D->Bitmap()) == exported);

        TickDriver driver;
        ClickStart();
        QCOMPARE(driver.Ticks(), AnimationRun::Frames);
        QVERIFY(ImageOf(Draw3D->Bitmap()) == exported);
        // The start picture differs from the initial scene's: the drag moved the axis.
        QVERIFY(exported != ImageOf(ExpectedPicture().Axes().WithBox(InitialCube()).Picture()));
    }

    // Ctrl+Z in the view or in i' puts back every text the drag replaced, as typed, and
    // Ctrl+Shift+Z sets them again.
    void undoAndRedoAWholeDrag() {
        Control_Panel->EditI2->setText(QStringLiteral("-.4"));
        const QStringList typed = VectorTexts();
        DragWithPointer({150, 350}, {100, 400});
        const QStringList dragged = VectorTexts();
        QCOMPARE(dragged.mid(0, 2), (QStringList{"-0.6", "-0.6"}));
        // The panel's menu names what its undo takes back.
        QAction* undo = PanelEntry(QStringLiteral("UndoFieldTexts"));
        QVERIFY(undo != nullptr && undo->isEnabled());
        while (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
        QTest::keyClick(Draw3D->Image, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(VectorTexts(), typed);
        QTest::keyClick(Draw3D->Image, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(VectorTexts(), dragged);

        Control_Panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        Control_Panel->EditI1->setFocus();
        QTest::keyClick(Control_Panel->EditI1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(VectorTexts(), typed);
        QTest::keyClick(Control_Panel->EditI1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(VectorTexts(), dragged);
    }

    // The hand within 6 pixels of an end that moves; none beyond, none under a central projection.
    void handOverAnEnd() {
        QWidget* picture = Draw3D->Image;
        SendMouse(QEvent::MouseMove, {155, 353}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(picture->cursor().shape(), Qt::OpenHandCursor);
        SendMouse(QEvent::MouseMove, {157, 350}, Qt::NoButton, Qt::NoButton);
        QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
        ProjectionOf(*Control_Panel).Choose(SceneProjection::Example(ProjectionChoice::Central));
        SendMouse(QEvent::MouseMove, {150, 350}, Qt::NoButton, Qt::NoButton);
        QVERIFY(!picture->testAttribute(Qt::WA_SetCursor));
    }

    // Under the central and the sphere projection a drag moves nothing and the view's menu says
    // why, as does X from the keyboard.
    void endsStayUnderOtherProjections_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("central, pointer") << int(ProjectionChoice::Central) << false;
        QTest::newRow("sphere, keys") << int(ProjectionChoice::Sphere) << true;
    }
    void endsStayUnderOtherProjections() {
        QFETCH(int, kind);
        QFETCH(bool, byKeys);
        const auto projection = SceneProjection::Example(static_cast<ProjectionChoice>(kind));
        ProjectionOf(*Control_Panel).Choose(projection);
        const QStringList typed = VectorTexts();
        const QImage before = ImageOf(Draw3D->Bitmap());
        // Where the end is drawn under that projection.
        AxisDrag drag(500, 500);
        const auto ends = drag.Ends(TypedScene(*Control_Panel));
        QVERIFY(ends);
        const QPoint end((*ends)[0].X, (*ends)[0].Y);
        if (byKeys) {
            Draw3D->Image->setFocus();
            QTest::keyClick(Draw3D->Image, Qt::Key_X);
        } else {
            DragWithPointer(end, {100, 400});
        }
        QCOMPARE(VectorTexts(), typed);
        QVERIFY(ImageOf(Draw3D->Bitmap()) == before);
        QMenu* menu = OpenPopup();
        QVERIFY(menu != nullptr);
        const QString why = QString::fromStdString(AxisDrag::Refusal(false, projection.Kind));
        QCOMPARE(menu->actions().first()->text(), why);
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->close();
        // Said once: the next menu is the ordinary one.
        QMenu* next = Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(10, 10)));
        QVERIFY(next->actions().first()->text() != why);
        next->close();
    }

    // The names are written over the picture: the raster keeps its bytes, the screen shows them,
    // and the choice outlives the windows.
    void namesOverThePicture() {
        QSettings().clear();
        QSettings(QStringLiteral("vexlar"), QStringLiteral("vexlar")).clear();
        DestroyWindows();
        CreateWindowsPacedByTest();
        QVERIFY(!Handles().NamesShown()); // off at first
        TickDriver driver;
        ClickStart();
        const QImage raster = ImageOf(Draw3D->Bitmap());
        QVERIFY(Draw3D->Image->grab().toImage().convertToFormat(QImage::Format_RGB32) == raster);

        Handles().NamesAction()->trigger();
        QVERIFY(Handles().NamesShown());
        QVERIFY(ImageOf(Draw3D->Bitmap()) == raster);
        QVERIFY(Draw3D->Image->grab().toImage().convertToFormat(QImage::Format_RGB32) != raster);
        QVERIFY(Draw3D->findChild<ViewActions*>()->ShowMenu(QPoint())->actions().contains(
            Handles().NamesAction()));

        DestroyWindows();
        CreateWindowsPacedByTest();
        QVERIFY(Handles().NamesShown());
        Handles().SetNamesShown(false);
        DestroyWindows();
        CreateWindowsPacedByTest();
        QVERIFY(!Handles().NamesShown());
    }

    // F1 in either window, and "Help" in both menus, show the one help text.
    void help_data() {
        QTest::addColumn<bool>("fromPanel");
        QTest::newRow("view") << false;
        QTest::newRow("panel") << true;
    }
    void help() {
        QFETCH(bool, fromPanel);
        QWidget* window = fromPanel ? static_cast<QWidget*>(Control_Panel) : Draw3D;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(fromPanel ? static_cast<QWidget*>(Control_Panel->EditA1) : Draw3D->Image, Qt::Key_F1);
        QMessageBox* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("Help") && top->isVisible())
                help = qobject_cast<QMessageBox*>(top);
        QVERIFY(help != nullptr);
        QCOMPARE(help->text(), QString::fromStdString(HelpText(CommandFaces::Desktop)));
        help->close();

        QMenu* menu = fromPanel
                          ? Control_Panel->findChild<PanelActions*>()->ShowMenu(*Control_Panel, QPoint())
                          : Draw3D->findChild<ViewActions*>()->ShowMenu(QPoint());
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        menu->close();
        QVERIFY(items.contains(QStringLiteral("&Help")));
    }

private:
    QTemporaryDir settingsFolder_;
};

QTEST_MAIN(AxisHandlesTest)
#include "AxisHandlesTest.moc"
