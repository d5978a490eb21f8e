// Whole animations, hashed picture by picture and frame by frame, against the hashes the x87
// gave: a drift of one bit in any corner or one pixel in any picture shows here, on every
// processor the engine is built for.
//
// The recorded hashes are in WholeRunHashes.txt: one line per picture, "scene picture
// pictureHash cornersHash". To record them again, run the test with VEXLAR_RECORD_WHOLE_RUNS
// naming the file to write.
#include "WholeRuns.h"

#include <QFile>
#include <QTest>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace WholeRuns;

namespace {

using Recorded = std::map<std::string, std::vector<Hashes>>;

Recorded ReadRecorded(const QString& path) {
    Recorded recorded;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return recorded;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int last = line.lastIndexOf(' ');
        const int middle = line.lastIndexOf(' ', last - 1);
        const int first = line.lastIndexOf(' ', middle - 1);
        if (first <= 0)
            continue;
        Hashes hashes{line.mid(middle + 1, last - middle - 1).toULongLong(nullptr, 16),
                      line.mid(last + 1).toULongLong(nullptr, 16)};
        recorded[line.left(first).toStdString()].push_back(hashes);
    }
    return recorded;
}

} // namespace

class WholeRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        recorded_ = ReadRecorded(QStringLiteral(VEXLAR_WHOLE_RUN_HASHES));
        recording_ = qEnvironmentVariable("VEXLAR_RECORD_WHOLE_RUNS");
        if (recording_.isEmpty())
            QVERIFY2(!recorded_.empty(), "the recorded hashes could not be read");
        else
            QFile::remove(recording_);
    }

    void wholeRun_data() {
        QTest::addColumn<int>("scene");
        for (int index = 0; index < int(std::size(Scenes)); ++index)
            QTest::newRow(Scenes[index].Name) << index;
    }
    void wholeRun() {
        QFETCH(int, scene);
        const WholeRunScene& tested = Scenes[scene];
        const std::vector<Hashes> actual = RunHashes(tested);
        QCOMPARE(int(actual.size()), AnimationRun::Pictures);
        if (!recording_.isEmpty()) {
            QFile file(recording_);
            QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
            for (std::size_t picture = 0; picture < actual.size(); ++picture)
                file.write(QByteArray(tested.Name) + ' ' + QByteArray::number(qulonglong(picture + 1)) + ' ' +
                           QByteArray::number(qulonglong(actual[picture].Picture), 16) + ' ' +
                           QByteArray::number(qulonglong(actual[picture].Corners), 16) + '\n');
            return;
        }
        const std::vector<Hashes>& expected = recorded_[tested.Name];
        QCOMPARE(int(expected.size()), AnimationRun::Pictures);
        for (std::size_t picture = 0; picture < actual.size(); ++picture) {
            // The first difference says where the run drifted: in the corners, or only in a picture.
            QVERIFY2(actual[picture].Corners == expected[picture].Corners,
                     qPrintable(QStringLiteral("the corners differ at picture %1").arg(picture + 1)));
            QVERIFY2(actual[picture].Picture == expected[picture].Picture,
                     qPrintable(QStringLiteral("picture %1 differs").arg(picture + 1)));
        }
    }

private:
    Recorded recorded_;
    QString recording_;
};

QTEST_APPLESS_MAIN(WholeRunTest)
#include "WholeRunTest.moc"
