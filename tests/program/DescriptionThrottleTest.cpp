// The picture's words at most once an interval: the first change at once, the newest of those
// that come sooner at the interval's end, and nothing for words already said.

#include "DescriptionThrottle.h"

#include <QTest>

class DescriptionThrottleTest : public QObject {
    Q_OBJECT

private slots:
    void saysAtMostOnceAnInterval() {
        DescriptionThrottle throttle("Empty picture", 250);
        QVERIFY(throttle.Describe("first", 1000));
        QVERIFY(!throttle.Describe("second", 1010));
        QVERIFY(!throttle.Describe("third", 1100));
        QCOMPARE(throttle.Said(), std::string("first"));
        QVERIFY(throttle.Waiting());
        QCOMPARE(throttle.DueAt(), int64_t{1250});
        QVERIFY(!throttle.SayDue(1249));
        QVERIFY(throttle.SayDue(1250));
        QCOMPARE(throttle.Said(), std::string("third"));
        QVERIFY(!throttle.Waiting());
        // A whole interval later, new words go at once.
        QVERIFY(throttle.Describe("fourth", 1500));
    }

    void wordsAlreadySaidAreNoChange() {
        DescriptionThrottle throttle("Empty picture", 250);
        QVERIFY(!throttle.Describe("Empty picture", 0));
        QVERIFY(throttle.Describe("first", 10));
        QVERIFY(!throttle.Describe("second", 20));
        QVERIFY(!throttle.Describe("first", 30)); // back to what was said
        QVERIFY(!throttle.SayDue(260));
        QCOMPARE(throttle.Said(), std::string("first"));
        QVERIFY(!throttle.Waiting());
    }

    // Words at every tick of a run for three seconds: twelve changes at most, the last words
    // said in the end.
    void aRunIsToldFourTimesASecond() {
        DescriptionThrottle throttle("Empty picture");
        int changes = 0;
        for (int tick = 0; tick <= 60; ++tick) {
            const int64_t now = 50 * tick;
            changes += throttle.SayDue(now) ? 1 : 0;
            changes += throttle.Describe("picture " + std::to_string(tick), now) ? 1 : 0;
        }
        QVERIFY2(changes <= 13, qPrintable(QString::number(changes)));
        QVERIFY(changes >= 12);
        QVERIFY(throttle.SayDue(3000 + 250));
        QCOMPARE(throttle.Said(), std::string("picture 60"));
    }
};

QTEST_APPLESS_MAIN(DescriptionThrottleTest)
#include "DescriptionThrottleTest.moc"
