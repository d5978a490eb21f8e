// The speed bar's words at its ends and between them.

#include "SpeedWords.h"

#include <QTest>

// Checks SpeedWords against rows of a position and its words: 50 ms for each position, so 4 gives
// 200 ms, and an added "fastest" at 1 or "slowest" at 10.
class SpeedWordsTest : public QObject {
    Q_OBJECT

private slots:
    void words_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("words");
        QTest::newRow("left end") << 1 << "50 ms per frame, fastest";
        QTest::newRow("between") << 4 << "200 ms per frame";
        QTest::newRow("right end") << 10 << "500 ms per frame, slowest";
    }
    void words() {
        QFETCH(int, position);
        QFETCH(QString, words);
        QCOMPARE(QString::fromStdString(SpeedWords(position)), words);
    }
};

QTEST_APPLESS_MAIN(SpeedWordsTest)
#include "SpeedWordsTest.moc"
