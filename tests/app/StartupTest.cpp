// The program right after start-up: both windows, every control of the panel, the engine's
// fields and the raster; and the two text rules of the failure report.

#include "AppTestSupport.h"

#include "FailureReport.h"
#include "PanelProjection.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

#include <bit>
#include <cstdint>

namespace {

// One row of the expected panel. The rows serve three tests: each becomes a data row of
// controlsAsDesigned, their number bounds the panel's children, and their order gives the tab
// order. A new control therefore needs a row here, at its place in the tab order.
struct ControlLayout {
    const char* Name;
    // The exact class name as the meta-object gives it, so a base class would not match. The value
    // "QLabel" also keeps a row out of the expected tab order.
    const char* Kind;
    // In the panel's own coordinates, since the control must be a direct child of the panel.
    QRect Place;
    // Read as UTF-8. The slider's is empty and is not compared, as a slider has no text.
    const char* Text;
    // Compared with pixelSize(), which is -1 for a font sized in points, so the fonts must be set
    // in pixels.
    int FontPixels;
};

// The panel as it was designed, in tab order.
const ControlLayout PanelControls[] = {
    {"Start_Button", "QPushButton", {299, 169, 40, 20}, "Start", 10},
    {"EditA1", "QLineEdit", {33, 26, 39, 21}, "0", 10},
    {"EditA2", "QLineEdit", {78, 26, 40, 21}, "0", 10},
    {"StaticText1", "QLabel", {7, 26, 23, 20}, "A =", 15},
    {"StaticText4", "QLabel", {39, 7, 27, 20}, "Box", 15},
    {"EditA3", "QLineEdit", {124, 26, 39, 21}, "0", 10},
    {"EditB1", "QLineEdit", {33, 52, 39, 21}, "5", 10},
    {"EditB2", "QLineEdit", {78, 52, 40, 21}, "0", 10},
    {"EditB3", "QLineEdit", {124, 52, 39, 21}, "0", 10},
    {"EditC1", "QLineEdit", {33, 78, 39, 21}, "5", 10},
    {"EditC2", "QLineEdit", {78, 78, 40, 21}, "5", 10},
    {"EditC3", "QLineEdit", {124, 78, 39, 21}, "0", 10},
    {"EditD1", "QLineEdit", {33, 104, 39, 21}, "0", 10},
    {"EditD2", "QLineEdit", {78, 104, 40, 21}, "5", 10},
    {"EditD3", "QLineEdit", {124, 104, 39, 21}, "0", 10},
    {"StaticText2", "QLabel", {176, 26, 26, 20}, "A' =", 15},
    {"EditAc1", "QLineEdit", {208, 26, 40, 21}, "0", 10},
    {"EditAc2", "QLineEdit", {254, 26, 39, 21}, "0", 10},
    {"EditAc3", "QLineEdit", {299, 26, 40, 21}, "5", 10},
    {"EditBc1", "QLineEdit", {208, 52, 40, 21}, "5", 10},
    {"EditBc2", "QLineEdit", {254, 52, 39, 21}, "0", 10},
    {"EditBc3", "QLineEdit", {299, 52, 40, 21}, "5", 10},
    {"EditCc1", "QLineEdit", {208, 78, 40, 21}, "5", 10},
    {"EditCc2", "QLineEdit", {254, 78, 39, 21}, "5", 10},
    {"EditCc3", "QLineEdit", {299, 78, 40, 21}, "5", 10},
    {"EditDc1", "QLineEdit", {208, 104, 40, 21}, "0", 10},
    {"EditDc2", "QLineEdit", {254, 104, 39, 21}, "5", 10},
    {"EditDc3", "QLineEdit", {299, 104, 40, 21}, "5", 10},
    {"StaticText3", "QLabel", {7, 52, 23, 20}, "B =", 15},
    {"StaticText5", "QLabel", {7, 78, 23, 20}, "C =", 15},
    {"StaticText6", "QLabel", {7, 104, 24, 20}, "D =", 15},
    {"StaticText7", "QLabel", {176, 52, 26, 20}, "B' =", 15},
    {"StaticText8", "QLabel", {176, 78, 26, 20}, "C' =", 15},
    {"StaticText9", "QLabel", {176, 104, 27, 20}, "D' =", 15},
    {"StaticText10", "QLabel", {39, 143, 64, 20}, "Projection", 15},
    {"StaticText11", "QLabel", {20, 169, 23, 20}, "i'  =", 15},
    {"StaticText12", "QLabel", {20, 195, 23, 20}, "j'  =", 15},
    {"StaticText13", "QLabel", {20, 221, 24, 20}, "k' =", 15},
    {"EditI1", "QLineEdit", {52, 169, 40, 21}, "-0.4", 10},
    {"EditI2", "QLineEdit", {104, 169, 40, 21}, "-0.4", 10},
    {"EditJ1", "QLineEdit", {52, 195, 40, 21}, "1", 10},
    {"EditJ2", "QLineEdit", {104, 195, 40, 21}, "0", 10},
    {"EditK1", "QLineEdit", {52, 221, 40, 21}, "0", 10},
    {"EditK2", "QLineEdit", {104, 221, 40, 21}, "1", 10},
    {"StaticText14", "QLabel", {215, 143, 39, 20}, "Scale", 15},
    {"StaticText15", "QLabel", {163, 169, 20, 20}, "x =", 15},
    {"StaticText16", "QLabel", {163, 195, 21, 20}, "y =", 15},
    {"EditX1", "QLineEdit", {195, 169, 40, 21}, "-20", 10},
    {"EditX2", "QLineEdit", {247, 169, 40, 21}, "20", 10},
    {"EditY1", "QLineEdit", {195, 195, 40, 21}, "-20", 10},
    {"EditY2", "QLineEdit", {247, 195, 40, 21}, "20", 10},
    {"Exit_Button", "QPushButton", {299, 195, 40, 20}, "Exit", 10},
    {"StaticText18", "QLabel", {261, 7, 11, 15}, "v1", 9},
    {"StaticText19", "QLabel", {274, 7, 74, 15}, "decimals: 0.5", 9},
    {"TrackBar1", "QSlider", {232, 216, 97, 33}, "", 10},
    {"StaticText23", "QLabel", {150, 224, 45, 20}, "Speed", 15},
    {"StaticText24", "QLabel", {209, 224, 29, 20}, "max", 15},
    {"StaticText25", "QLabel", {325, 224, 25, 20}, "min", 15},
};

// Compares the bits, because -0.0 == 0.0 holds while -0.0 has its sign bit set. A field that holds
// -0.0 fails here.
bool IsPlusZero(double value) {
    return std::bit_cast<uint64_t>(value) == 0;
}

// W must be zero too, so a point set up as (0, 0, 0, 1) does not pass.
bool IsPlusZero(const TPoint3D& point) {
    return IsPlusZero(point.X) && IsPlusZero(point.Y) && IsPlusZero(point.Z) && IsPlusZero(point.W);
}

bool IsPlusZero(const TPoint2D& point) {
    return IsPlusZero(point.X) && IsPlusZero(point.Y);
}

} // namespace

// Looks at the windows as CreateWindows leaves them, before a run has stored anything. A test may
// change the bar, the raster or the pen freely, because the next one gets windows of its own.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row of
    // controlsAsDesigned looks at a new panel.
    void init() { CreateWindows(); }
    // Also runs after a test that failed, since a failed QCOMPARE or QVERIFY merely returns from
    // the test function.
    void cleanup() { DestroyWindows(); }

    void windowsStandWhereDesigned() {
        // The two null checks come first: a failed QVERIFY leaves the function before the pointers
        // are used below.
        QVERIFY(Control_Panel != nullptr);
        QVERIFY(Draw3D != nullptr);
        QVERIFY(Control_Panel->isVisible());
        QVERIFY(Draw3D->isVisible());
        QCOMPARE(Control_Panel->windowTitle(), QStringLiteral("Control  Panel"));
        // The panel is measured with its window frame. The view below is placed by its frame but
        // sized by its client area, which has to match the 500 by 500 raster.
        QCOMPARE(Control_Panel->frameGeometry(), QRect(34, 42, 367, 284));
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Vexlar"));
        QCOMPARE(Draw3D->frameGeometry().topLeft(), QPoint(400, 40));
        QCOMPARE(Draw3D->size(), QSize(500, 500));
    }

    void controlsAsDesigned_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        // The control's name becomes the row's tag, and the test looks the control up by that tag.
        // Names must therefore be unique and equal to the object names.
        for (const ControlLayout& control : PanelControls)
            QTest::newRow(control.Name) << QString::fromLatin1(control.Kind) << control.Place
                                        << QString::fromUtf8(control.Text) << control.FontPixels;
    }
    void controlsAsDesigned() {
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);
        // findChild also searches deeper levels, so the parent check below is what pins the
        // control directly to the panel.
        auto* control = Control_Panel->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget(), Control_Panel);
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
        QCOMPARE(control->geometry(), place);
        QCOMPARE(control->font().pixelSize(), fontPixels);
        // The casts pick the text check by kind: edit box, button, then label. The slider matches
        // none of them and passes without one.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QCOMPARE(edit->text(), text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        else if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            // A wider stand-in face must not cut off the end of a label.
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(QFontInfo(label->font()).family()));
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    void panelHasNoOtherControls() {
        int controls = 0;
        // Only direct children count, which leaves out widgets that a control creates inside
        // itself. A dialog owned by the panel is a child as well, but isWindow() excludes it. The
        // bool adds 0 or 1.
        for (QWidget* child : Control_Panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controls += !child->isWindow();
        // Besides the form's controls, the strip below the box's corners that says what the view is.
        QCOMPARE(controls, int(std::size(PanelControls)) + 1);
        QVERIFY(ProjectionOf(*Control_Panel).Line() != nullptr);
    }

    void tabOrderFollowsTheDesignAndStartHasTheFocus() {
        QStringList expected;
        // The QByteArray makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        for (const ControlLayout& control : PanelControls)
            if (QByteArray(control.Kind) != "QLabel")
                expected << QString::fromLatin1(control.Name);
        QStringList actual;
        // The focus chain is a ring through all the widgets of the window, so the walk can begin
        // at the first row's control and end on meeting it again. It has to be a do loop, because
        // the end condition is already true at the start.
        QWidget* widget = Control_Panel->Start_Button;
        do {
            // Tests the Tab bit alone, so policies that combine Tab with click or wheel count too.
            // Labels and the panel's other widgets without that bit are passed over.
            if (widget->focusPolicy() & Qt::TabFocus)
                actual << widget->objectName();
            // The size bound in the condition below ends the walk if the chain never comes back to
            // Start. It stops with one name more than expected, so the comparison fails instead of
            // the loop running on.
            widget = widget->nextInFocusChain();
        } while (widget != Control_Panel->Start_Button && actual.size() <= expected.size());
        QCOMPARE(actual, expected);

        // QApplication::focusWidget() is null while no window of the program is active, and
        // activation arrives through the event loop, so the wait must come before the two checks.
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        QCOMPARE(QApplication::activeWindow(), Control_Panel);
        QCOMPARE(QApplication::focusWidget(), Control_Panel->Start_Button);
    }

    void speedBarAndTimer() {
        const QSlider* bar = Control_Panel->TrackBar1;
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 1);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 2);
        QCOMPARE(bar->tickInterval(), 1);
        QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
        const QTimer* timer = Control_Panel->Timer1;
        QVERIFY(timer->isActive());
        // The starting period, not one taken from the bar: RunTest shows that a tick at position 1
        // sets 50 ms. This check and the TickPending one below hold only until the first tick.
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isSingleShot());
        QVERIFY(!Control_Panel->Program().TickPending());
    }

    // At both ends of its travel the speed bar draws nothing where a label's text stands beside
    // it, and its handle and groove stay inside its own rectangle.
    void speedBarKeepsClearOfItsLabels_data() {
        QTest::addColumn<int>("value");
        // The lowest value stands beside "max" because the bar sets a delay: a tick sets position
        // times 50 ms, so 1 gives 50 ms and 10 gives 500 ms.
        QTest::newRow("max") << 1;
        QTest::newRow("min") << 10;
    }
    // Checks the bar twice: by the rectangles the style computes for handle and groove, and by the
    // pixels the bar really paints, which also catches tick marks.
    void speedBarKeepsClearOfItsLabels() {
        QFETCH(int, value);
        QSlider* bar = Control_Panel->TrackBar1;
        bar->setValue(value);

        // QSlider's own initStyleOption is protected, so the option is filled by hand. initFrom
        // copies only general widget state; without the range and position set below, the style
        // would place the handle for some other value.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.tickPosition = bar->tickPosition();
        option.tickInterval = bar->tickInterval();
        option.subControls = QStyle::SC_All;
        // The style answers in the bar's coordinates. Adding the bar's position gives panel
        // coordinates, in which the labels and the bar's geometry are given.
        const QRect handle = bar->style()
                                 ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar)
                                 .translated(bar->pos());
        const QRect groove = bar->style()
                                 ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, bar)
                                 .translated(bar->pos());
        QVERIFY(bar->geometry().contains(handle));
        QVERIFY(bar->geometry().contains(groove));

        // Holds the bar alone, with (0, 0) at its own corner, which is why the shared rectangle is
        // moved back by the bar's position before pixels are read.
        const QImage picture = bar->grab().toImage();
        const QColor background = Control_Panel->palette().color(QPalette::Window);
        for (const QLabel* label : {Control_Panel->StaticText24, Control_Panel->StaticText25}) {
            const QFontMetrics metrics(label->font());
            // The extent of the text rather than the label's rectangle, because the rectangles do
            // overlap the bar. The bar covers x 232 to 328, while "max" covers 209 to 237 and
            // "min" starts at 325.
            const QRect text(label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
            QVERIFY2(!text.intersects(handle) && !text.intersects(groove), qPrintable(label->text()));
            // Where the text and the bar share pixels, the bar shows only the panel beneath it.
            const QRect shared = text.intersected(bar->geometry()).translated(-bar->pos());
            // QRect's bottom() and right() are the last row and column inside, hence <=. If text
            // and bar share nothing, the rectangle is empty, right() lies left of left(), and no
            // pixel is read.
            for (int y = shared.top(); y <= shared.bottom(); ++y)
                for (int x = shared.left(); x <= shared.right(); ++x)
                    QVERIFY2(picture.pixelColor(x, y) == background,
                             qPrintable(
                                 QStringLiteral("%1: bar pixel (%2, %3)").arg(label->text()).arg(x).arg(y)));
        }
    }

    void viewWindowHoldsAWhiteRasterAndZeroFields() {
        const TDraw3D& view = *Draw3D;
        QCOMPARE(view.ProjectionKind, ProjectionChoice::Parallel);
        QVERIFY(IsPlusZero(view.Eye));
        QVERIFY(IsPlusZero(view.PlaneNormal));
        for (double field : {view.ScaleX, view.ScaleY, view.OffsetX, view.OffsetY, view.XMin, view.XMax,
                             view.YMin, view.YMax})
            QVERIFY(IsPlusZero(field));
        for (const TPoint3D& point : {view.AxisEndX, view.AxisEndY, view.AxisEndZ, view.AxisOrigin})
            QVERIFY(IsPlusZero(point));
        for (const TPoint2D& point : {view.IPrime, view.JPrime, view.KPrime})
            QVERIFY(IsPlusZero(point));
        for (int index = 0; index < ViewEngine::CurveCapacity; ++index) {
            QVERIFY(IsPlusZero(view.CurvePoints[index]));
            QVERIFY(IsPlusZero(view.CurveImages[index]));
        }

        const Raster& raster = view.Bitmap();
        // The size matches the client area checked in windowsStandWhereDesigned.
        QCOMPARE(raster.Width(), 500);
        QCOMPARE(raster.Height(), 500);
        QVERIFY(AllBytesAre(raster, 255));

        // The panel covers the client area; the image sits inside its bevel and reaches one
        // pixel beyond it, so the raster's last column and row are not shown.
        QCOMPARE(view.Panel->geometry(), QRect(0, 0, 500, 500));
        QCOMPARE(view.Panel->frameShape(), QFrame::Panel);
        QCOMPARE(view.Panel->frameShadow(), QFrame::Raised);
        QCOMPARE(view.Panel->lineWidth(), 1);
        // Starts at 1 to clear the bevel of line width 1. The panel clips it at client pixel 499,
        // which is raster column and row 498.
        QCOMPARE(view.Image->geometry(), QRect(1, 1, 500, 500));
        QVERIFY(view.Image->isVisible());
        QCOMPARE(view.Image->Picture().size(), QSize(500, 500));
        // Equal addresses prove that no copy lies between. It must be constBits(): bits() on a
        // shared QImage makes a deep copy first and would give another address.
        QCOMPARE(view.Image->Picture().constBits(), raster.Bits()); // shown from the raster itself
        QVERIFY(!view.MemoryImage->isVisible());
        QVERIFY(!view.MemoryImage->HasPicture());
    }

    // Red and blue would trade places if the channel order were wrong, and a picture upside down
    // would have the line in row 479 instead of 20.
    void imageShowsTheRasterPixelForPixel() {
        Draw3D->FillImage(255, 0, 0);
        Draw3D->Pen().SetPenColor(Canvas::PackColor(0, 0, 255));
        Draw3D->Pen().MoveTo(10, 20);
        Draw3D->Pen().LineTo(60, 20);
        Draw3D->RepaintChanged();
        // grab() paints the widget at once, so no event loop has to run first.
        const QImage shown = Draw3D->Image->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(10, 20), QColor(0, 0, 255));
        // LineTo leaves out its end point: the line from 10 to 60 covers x 10 to 59, so 60 still
        // shows the fill.
        QCOMPARE(shown.pixelColor(59, 20), QColor(0, 0, 255));
        QCOMPARE(shown.pixelColor(60, 20), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(10, 21), QColor(255, 0, 0));
    }

    void imageFollowsTheRasterWhenTheEngineResizesIt() {
        // The engine's own sizing knows nothing of the controls; it gives the raster new memory
        // all the same, and the image must show it from there.
        ViewEngine& engine = *Draw3D;
        // Called through a ViewEngine reference so that the name is looked up in the engine and
        // not in TDraw3D.
        engine.SetImageSize(300, 200);
        engine.FillImage(0, 255, 0);
        Draw3D->RepaintChanged();
        QCOMPARE(Draw3D->Image->Picture().size(), QSize(300, 200));
        // The old memory may be gone after the resize, so an image still wrapping it would read
        // freed bytes. Size and address must both have followed.
        QCOMPARE(Draw3D->Image->Picture().constBits(), Draw3D->Bitmap().Bits());
        const QImage shown = Draw3D->Image->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 0), QColor(0, 255, 0));
        // The raster's last pixel; the two checks after it read the first column and the first row
        // outside.
        QCOMPARE(shown.pixelColor(299, 199), QColor(0, 255, 0));
        QCOMPARE(shown.pixelColor(300, 0), QColor(Qt::white)); // beyond the raster: the window's white
        QCOMPARE(shown.pixelColor(0, 200), QColor(Qt::white));
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/vexlar"
                                    << "vexlar";
        QTest::newRow("first character kept") << "/opt/Vexlar"
                                              << "Vexlar";
        QTest::newRow("rest lowered") << "/opt/VEXLAR"
                                      << "Vexlar";
        // The folders go first, leaving "Graph.Demo.EXE", and the cut at the first dot leaves
        // "Graph". The last dot would have given "Graph.Demo".
        QTest::newRow("cut at the first dot") << "C:/Programs/Graph.Demo.EXE"
                                              << "Graph";
        // Fixes the order of the steps: cutting at the first dot before dropping the folders would
        // leave "/home/a", and so the title "a".
        QTest::newRow("dot in a folder name") << "/home/a.b/view"
                                              << "view";
        // The cut falls at position 0 and nothing is left, so keeping the first character has to
        // cope with an empty name.
        QTest::newRow("leading dot") << "/tmp/.hidden"
                                     << "";
        // É comes first and is kept as it is; only "CRAN" after it is lowered.
        QTest::newRow("non-ASCII") << QStringLiteral("/x/ÉCRAN.bin") << QStringLiteral("Écran");
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    // The rows pin one rule: a full stop is added when the last character's code is above that of
    // the dot, 46. Thus '2' (50) and '»' (187) get one, while '!' (33) and ')' (41) do not.
    void reportText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit sorts after dot") << "at position 2"
                                               << "at position 2.";
        // The slash, 47, is the nearest code above the dot, and the hyphen further down, 45, the
        // nearest below. Together they fix the limit from both sides.
        QTest::newRow("slash sorts after dot") << "a/b"
                                               << "a/b.";
        QTest::newRow("guillemet") << QStringLiteral("holds «»") << QStringLiteral("holds «».");
        QTest::newRow("dot") << "Done."
                             << "Done.";
        QTest::newRow("hyphen sorts before dot") << "x -"
                                                 << "x -";
        QTest::newRow("bang") << "Stop!"
                              << "Stop!";
        QTest::newRow("closing parenthesis") << "(a)"
                                             << "(a)";
        // There is no last character to look at, and the text stays empty instead of becoming a
        // lone dot.
        QTest::newRow("empty") << ""
                               << "";
    }
    void reportText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ReportText(message), shown);
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots. The
// include below it brings in the meta-object code, which is needed here because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
