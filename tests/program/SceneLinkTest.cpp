// Scenes in addresses: every scene comes back from its link, escapes are read however they are
// written, and a broken escape or a bad scene is refused with its report.

#include "SceneLink.h"

#include <QTest>

namespace {

// Builds on the initial scene, so that fields not set here keep their initial values while a sign,
// an exponent, the speed and the projection must survive the link.
Scene CentralScene() {
    Scene scene = Scene::Initial();
    scene.Texts[1] = "-0.25";
    scene.Texts[30] = "1e-3";
    scene.Speed = 7;
    scene.Projection = SceneProjection::Example(ProjectionChoice::Central);
    return scene;
}

} // namespace

// Turns scenes into link fragments and back through SceneLink, and holds the encoder, the test for
// a scene and the refusals to fixed texts. QTest pairs a slot with the "_data" slot of the same
// name and runs it once per row.
class SceneLinkTest : public QObject {
    Q_OBJECT

private slots:
    void scenesComeBackFromTheirLinks_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("initial") << 0;
        QTest::newRow("central, speed 7, an exponent") << 1;
        QTest::newRow("sphere") << 2;
    }
    void scenesComeBackFromTheirLinks() {
        QFETCH(int, which);
        // The row carries a number instead of a Scene, so that Scene needs no metatype: 1 picks
        // the central scene, 0 and 2 start from the initial one.
        Scene scene = which == 1 ? CentralScene() : Scene::Initial();
        if (which == 2)
            scene.Projection = SceneProjection::Example(ProjectionChoice::Sphere);
        const std::string fragment = SceneLink::Fragment(scene);
        // The search below starts at index 1, since the leading "#" is itself among the characters
        // it forbids.
        QVERIFY(fragment.starts_with("#scene="));
        // Nothing a mail program, a shell or an HTML attribute would take apart.
        QVERIFY(fragment.find_first_of(" \n'\"#<>&+", 1) == std::string::npos);
        QVERIFY(SceneLink::HoldsScene(fragment));
        const SceneFileReading reading = SceneLink::Read(fragment);
        QVERIFY2(reading.IsScene, reading.Problem.c_str());
        QVERIFY(reading.Texts == scene);
    }

    void escapes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("key line") << QByteArray("A' = -0.4 1e5\n") << QByteArray("A%27%20%3D%20-0.4%201e5%0A");
        QTest::newRow("unreserved kept") << QByteArray("az_AZ.09~-") << QByteArray("az_AZ.09~-");
        QTest::newRow("reserved and percent") << QByteArray("#%+&/?") << QByteArray("%23%25%2B%26%2F%3F");
        // Two characters, é of two bytes and a zero-width space of three, give five escapes,
        // because the encoder works on bytes and not on characters.
        QTest::newRow("UTF-8 byte by byte") << QByteArray("\xC3\xA9\xE2\x80\x8B") << QByteArray("%C3%A9%E2%80%8B");
    }
    void escapes() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(QByteArray::fromStdString(SceneLink::Encoded(text.toStdString())), encoded);
    }

    // What a browser's address bar or a hand leaves behind: lower-case escapes, blanks and
    // apostrophes as typed, a "+" that is a plus sign.
    void handWrittenFragmentsRead() {
        // In "%0aB" the letter after the escape is a hexadecimal digit too, so this reads
        // correctly only if an escape takes exactly two digits.
        const std::string written = "#scene=A = 0 0 0%0aB = +5 0 0%0AC = 5 5 0%0AD = 0 5 0%0A"
                                    "A' = 0 0 5%0AB%27 = 5 0 5%0AC' = 5 5 5%0AD' = 0 5 5%0A"
                                    "i' = -0.4 -0.4%0Aj' = 1 0%0Ak' = 0 1%0Ax = -20 20%0Ay = -20 20%0Aspeed = 3";
        const SceneFileReading reading = SceneLink::Read(written);
        QVERIFY2(reading.IsScene, reading.Problem.c_str());
        // A fills indices 0 to 2, so 3 is B's first number. The sign is still there, so "+" was
        // not turned into a blank as form decoding would do.
        QCOMPARE(reading.Texts.Texts[3], std::string("+5"));
        // Four points of three numbers come first, so index 12 opens A', whose apostrophe was
        // typed plainly.
        QCOMPARE(reading.Texts.Texts[12], std::string("0"));
        QCOMPARE(reading.Texts.Speed, 3);
    }

    void fragmentsWithoutAScene_data() {
        QTest::addColumn<QByteArray>("fragment");
        QTest::newRow("none") << QByteArray("");
        QTest::newRow("a lone #") << QByteArray("#");
        QTest::newRow("another anchor") << QByteArray("#top");
        QTest::newRow("the word without =") << QByteArray("#scene");
        // Shares "#scene" with a real link, so the test must reach as far as the "=".
        QTest::newRow("a longer word") << QByteArray("#scenery=1");
    }
    void fragmentsWithoutAScene() {
        QFETCH(QByteArray, fragment);
        QVERIFY(!SceneLink::HoldsScene(fragment.toStdString()));
    }

    // A row gives either the full report of a broken escape or, with an empty report, the decoded
    // text whose own report is expected.
    void brokenFragmentsAreRefused_data() {
        QTest::addColumn<QByteArray>("fragment");
        QTest::addColumn<QByteArray>("report"); // empty: the reader's own report of the text
        QTest::addColumn<QByteArray>("text");
        // Positions count from 1 in the encoded text: the first line takes 22 characters up to its
        // %0A, B is 23 and the bad "%" is 24.
        QTest::newRow("not hexadecimal")
            << QByteArray("#scene=A%20%3D%200%200%200%0AB%G0")
            << QByteArray("#scene: «%G0» at character 24 after «scene=» is no escape: a \"%\" takes two "
                          "hexadecimal digits, as in %20")
            << QByteArray();
        QTest::newRow("one digit at the end") << QByteArray("#scene=%2")
                                              << QByteArray("#scene: «%2» at character 1 after «scene=» is no "
                                                            "escape: a \"%\" takes two hexadecimal digits, as in %20")
                                              << QByteArray();
        // The é before the "%" is two bytes but one character, hence position 2, and the quoted
        // piece holds whole characters, not half of the second é.
        QTest::newRow("a lone % before a letter after é")
            << QByteArray("#scene=\xC3\xA9%\xC3\xA9x")
            << QByteArray("#scene: «%éx» at character 2 after «scene=» is no escape: a \"%\" takes two "
                          "hexadecimal digits, as in %20")
            << QByteArray();
        // Escapes that decode, to a scene the reader refuses: its own report, with its line.
        QTest::newRow("a key missing") << QByteArray("#scene=A%20%3D%200%200%200%0A") << QByteArray()
                                       << QByteArray("A = 0 0 0\n");
        QTest::newRow("a malformed number")
            << QByteArray("#scene=A%20%3D%200%202O%200") << QByteArray() << QByteArray("A = 0 2O 0");
        QTest::newRow("empty") << QByteArray("#scene=") << QByteArray() << QByteArray();
    }
    void brokenFragmentsAreRefused() {
        QFETCH(QByteArray, fragment);
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, text);
        const SceneFileReading reading = SceneLink::Read(fragment.toStdString());
        QVERIFY(!reading.IsScene);
        // The link must report a bad scene just as the file reader does, so the expectation is
        // computed from the decoded text and not written out here.
        if (report.isEmpty()) {
            const SceneFileReading asFile = ReadSceneFile(text.toStdString());
            // Guards the expectation: if the reader accepted the text, there would be no report to
            // compare with.
            QVERIFY(!asFile.Problem.empty());
            report = QByteArray::fromStdString(SceneFileProblem("#scene", asFile));
        }
        QCOMPARE(QByteArray::fromStdString(SceneFileProblem(SceneLink::ReportName, reading)), report);
    }
};

// Runs the slots without an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(SceneLinkTest)
#include "SceneLinkTest.moc"
