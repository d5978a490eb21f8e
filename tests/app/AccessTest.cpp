// The panel as a screen reader reads it, and the program's icon: every edit box named with the
// words of the failure report, the speed bar named, the row labels tied to their boxes, and the
// icon's sizes, drawn from the program's own resources.

#include "AppTestSupport.h"

#include "ProgramIcon.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSlider>
#include <QTest>

namespace {

// What a screen reader asks of the control: its name.
QString ReadName(QWidget* control) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    return access != nullptr ? access->text(QAccessible::Name) : QString();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindows(); }
    void cleanup() { DestroyWindows(); }

    void controlsAreNamedAsTheReportNamesThem_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("first corner") << QStringLiteral("EditA1") << QStringLiteral("A, x");
        QTest::newRow("primed corner") << QStringLiteral("EditBc3") << QStringLiteral("B', z");
        QTest::newRow("projection") << QStringLiteral("EditI2") << QStringLiteral("i', y");
        QTest::newRow("window") << QStringLiteral("EditX1") << QStringLiteral("Scale x, from");
        QTest::newRow("last window edge") << QStringLiteral("EditY2") << QStringLiteral("Scale y, to");
        QTest::newRow("speed bar") << QStringLiteral("TrackBar1") << QStringLiteral("Speed");
    }

    void controlsAreNamedAsTheReportNamesThem() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(ReadName(Control_Panel->findChild<QWidget*>(control)), name);
    }

    void everyBoxHasAName() {
        QSet<QString> names;
        for (QLineEdit* field : Control_Panel->SceneFields()) {
            const QString name = ReadName(field);
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(field->objectName()));
            names.insert(name);
        }
    }

    void rowLabelsBelongToTheirFirstBox_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("A =") << QStringLiteral("StaticText1") << QStringLiteral("EditA1");
        QTest::newRow("D' =") << QStringLiteral("StaticText9") << QStringLiteral("EditDc1");
        QTest::newRow("k' =") << QStringLiteral("StaticText13") << QStringLiteral("EditK1");
        QTest::newRow("y =") << QStringLiteral("StaticText16") << QStringLiteral("EditY1");
        QTest::newRow("Speed") << QStringLiteral("StaticText23") << QStringLiteral("TrackBar1");
    }

    void rowLabelsBelongToTheirFirstBox() {
        QFETCH(QString, label);
        QFETCH(QString, control);
        QWidget* box = Control_Panel->findChild<QWidget*>(control);
        QCOMPARE(Control_Panel->findChild<QLabel*>(label)->buddy(), box);
        // A screen reader learns it as the box's label.
        const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        QVERIFY(std::any_of(relations.begin(), relations.end(), [&](const auto& relation) {
            return relation.first->object() == Control_Panel->findChild<QLabel*>(label);
        }));
    }

    void iconComesInItsRenderedSizes() {
        const QIcon icon = ProgramIcon();
        QList<QSize> expected;
        for (const int size : {16, 22, 24, 32, 48, 64})
            expected.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), expected);
        // Red axes and a blue box: both colours are there at the smallest size.
        const QImage small = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(small.size(), QSize(16, 16));
        bool red = false;
        bool blue = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor pixel = small.pixelColor(x, y);
                red = red || (pixel.alpha() > 128 && pixel.red() > 160 && pixel.blue() < 100);
                blue = blue || (pixel.alpha() > 128 && pixel.blue() > 160 && pixel.red() < 100);
            }
        QVERIFY(red && blue);
    }
};

QTEST_MAIN(AccessTest)
#include "AccessTest.moc"
