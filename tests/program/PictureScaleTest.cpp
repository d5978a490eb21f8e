// The picture's scale in an area: whole numbers from the picture's own size up, the exact fraction
// below it, and nothing in an area with no room.

#include "PictureScale.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr int Side = 500;
}

class PictureScaleTest : public QObject {
    Q_OBJECT

private slots:
    void areas_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("whole");
        QTest::newRow("the picture's own size") << 500.0 << 500.0 << 1.0 << true;
        QTest::newRow("a full HD screen") << 1920.0 << 1080.0 << 2.0 << true;
        QTest::newRow("a portrait screen, width decides") << 1080.0 << 1920.0 << 2.0 << true;
        QTest::newRow("a 4K screen") << 3840.0 << 2160.0 << 4.0 << true;
        QTest::newRow("a pixel short of twice") << 999.0 << 1200.0 << 1.0 << true;
        QTest::newRow("a fraction of a pixel short of twice") << 999.75 << 1000.0 << 1.0 << true;
        QTest::newRow("a phone's width, smaller than the picture") << 390.0 << 844.0 << 0.78 << false;
        QTest::newRow("a pixel short of the picture") << 800.0 << 499.0 << 0.998 << false;
        QTest::newRow("no room") << 0.0 << 700.0 << 0.0 << false;
        QTest::newRow("a negative area") << 700.0 << -5.0 << 0.0 << false;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 700.0 << 0.0 << false;
    }
    void areas() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, factor);
        QFETCH(bool, whole);
        const PictureScale scale = PictureScale::ToFit(Side, width, height);
        QCOMPARE(scale.Factor, factor);
        QCOMPARE(scale.Whole, whole);
    }

    // Every square area from one pixel to beyond eight pictures: the scaled picture fits, and a
    // whole scale is the largest that does.
    void everyAreaFitsTightly() {
        for (int room = 1; room <= 4200; ++room) {
            const PictureScale scale = PictureScale::ToFit(Side, room, room);
            QVERIFY2(scale.Factor * Side <= room, qPrintable(QString::number(room)));
            if (scale.Whole) {
                QCOMPARE(scale.Factor, std::floor(scale.Factor));
                QVERIFY2((scale.Factor + 1) * Side > room, qPrintable(QString::number(room)));
            } else {
                QVERIFY2(room < Side, qPrintable(QString::number(room)));
                QCOMPARE(scale.Factor * Side, double(room));
            }
        }
    }
};

QTEST_APPLESS_MAIN(PictureScaleTest)
#include "PictureScaleTest.moc"
