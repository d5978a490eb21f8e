// The standard views: their names and texts, and each sine and cosine in them the double nearest
// to it, against the platform's extended precision.

#include "StandardView.h"
#include "NumberText.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class StandardViewTest : public QObject {
    Q_OBJECT

private slots:
    // Straight along an axis the box's front and back edges cancel under NOT-XOR: no such view
    // is offered, only those that show a box.
    void theViewsAreThoseThatShowABox() {
        QStringList names;
        for (const StandardView& view : StandardView::All())
            names.append(QString::fromStdString(view.Name));
        QCOMPARE(names,
                 (QStringList{"Isometric", "Dimetric (DIN ISO 5456-3)", "Military", "Cavalier", "Cabinet"}));
    }

    void standardViews_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        const QString cos30 = "0.8660254037844386", cos45 = "0.7071067811865476",
                      half45 = "0.3535533905932738";
        QTest::newRow("isometric") << "Isometric"
                                   << QStringList{"-" + cos30, "-0.5", cos30, "-0.5", "0", "1"};
        QTest::newRow("dimetric") << "Dimetric (DIN ISO 5456-3)" << QStringList{"-0.3715724127386971",
                                                                                "-0.3345653031794291",
                                                                                "0.992546151641322",
                                                                                "-0.12186934340514748",
                                                                                "0",
                                                                                "1"};
        QTest::newRow("military") << "Military"
                                  << QStringList{"-" + cos45, "-" + cos45, cos45, "-" + cos45, "0", "1"};
        QTest::newRow("cavalier") << "Cavalier" << QStringList{"-" + cos45, "-" + cos45, "1", "0", "0", "1"};
        QTest::newRow("cabinet") << "Cabinet" << QStringList{"-" + half45, "-" + half45, "1", "0", "0", "1"};
    }
    void standardViews() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        const std::vector<StandardView> views = StandardView::All();
        const auto view = std::find_if(views.begin(), views.end(), [&](const StandardView& each) {
            return each.Name == name.toStdString();
        });
        QVERIFY(view != views.end());
        for (int index = 0; index < 6; ++index)
            QCOMPARE(QString::fromStdString(view->Texts[static_cast<std::size_t>(index)]), texts[index]);
    }

    // Each sine and cosine is the double nearest to it, as x87 extended precision rounds it, and
    // its text is the shortest that reads back to it.
    void standardViewsAreTheNearestDoubles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("sine");
        QTest::addColumn<double>("factor");
        QTest::newRow("cos 30") << "0.8660254037844386" << 30.0 << false << 1.0;
        QTest::newRow("cos 45") << "0.7071067811865476" << 45.0 << false << 1.0;
        QTest::newRow("cos 45 / 2") << "0.3535533905932738" << 45.0 << false << 0.5;
        QTest::newRow("cos 42 / 2") << "0.3715724127386971" << 42.0 << false << 0.5;
        QTest::newRow("sin 42 / 2") << "0.3345653031794291" << 42.0 << true << 0.5;
        QTest::newRow("cos 7") << "0.992546151641322" << 7.0 << false << 1.0;
        QTest::newRow("sin 7") << "0.12186934340514748" << 7.0 << true << 1.0;
    }
    void standardViewsAreTheNearestDoubles() {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        QFETCH(bool, sine);
        QFETCH(double, factor);
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double angle = degrees * pi / 180.0L;
        const double nearest = static_cast<double>((sine ? std::sin(angle) : std::cos(angle)) * factor);
        QCOMPARE(ReadNumber(text.toStdString()).Value, nearest);
        QVERIFY(ReadNumber(text.chopped(1).toStdString()).Value != nearest); // no shorter text reads so
    }
};

QTEST_APPLESS_MAIN(StandardViewTest)
#include "StandardViewTest.moc"
