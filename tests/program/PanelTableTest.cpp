// The panel's table holds together with the scene's numbering, and reaches the page's build
// whole through its JSON.

#include "PanelTable.h"
#include "PanelTableJson.h"
#include "ProgramConstants.h"
#include "SpeedWords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonObject ParsedTable() {
    // QCOMPARE and QVERIFY leave a function with a bare return, so they cannot be used in one that
    // returns a value. A parse failure therefore ends the whole test program through qFatal.
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(PanelTableJson("2.5")), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("the table's JSON does not parse: %s", qPrintable(error.errorString()));
    // A top level that is not an object comes back as an empty object, which the caller's check of
    // the field count then catches.
    return document.object();
}

} // namespace

class PanelTableTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is a line of a scene file: its label is the line's key, and it holds that
    // line's fields. Together the rows hold every field once, in reading order.
    void rowsAreTheSceneLinesInReadingOrder() {
        // A failed QCOMPARE returns from the test, so unequal sizes stop here and SceneKeys[row]
        // below stays in range.
        QCOMPARE(PanelRows.size(), SceneKeys.size());
        int next = 0;
        for (std::size_t row = 0; row < PanelRows.size(); ++row) {
            const PanelRow& panelRow = PanelRows[row];
            const SceneKey& key = SceneKeys[row];
            // simplified() trims the ends and collapses inner runs of whitespace, so a label may
            // be padded for alignment; what remains must be the key, one space and an equals sign.
            QCOMPARE(Q(panelRow.Label).simplified(), QString::fromUtf8(key.Key) + QStringLiteral(" ="));
            QCOMPARE(panelRow.FirstField, key.FirstField);
            QCOMPARE(panelRow.FieldCount, key.Count);
            // next counts the fields of the rows already passed, so a row must start exactly where
            // the one before it ended. The seven rows before row 7 hold 21 fields, for example,
            // and row 7 then starts at field 21.
            QCOMPARE(panelRow.FirstField, next);
            // PanelRowOf is checked as the inverse of the table: each field in a row's range must
            // lead back to that row.
            for (int field = panelRow.FirstField; field < panelRow.FirstField + panelRow.FieldCount; ++field)
                QCOMPARE(PanelRowOf(field), static_cast<int>(row));
            next += panelRow.FieldCount;
        }
        // With no gap or overlap between rows, a matching total proves that no field is missing at
        // the end.
        QCOMPARE(next, SceneFieldCount);
    }

    // The groups follow each other with no row left out or read twice.
    void groupsCoverTheRowsInOrder() {
        int next = 0;
        for (const PanelGroup& group : PanelGroups) {
            QCOMPARE(group.FirstRow, next);
            // An empty group would leave next unchanged and so pass the continuity check; it has
            // to be refused separately.
            QVERIFY(group.RowCount > 0);
            next += group.RowCount;
        }
        QCOMPARE(next, static_cast<int>(PanelRows.size()));
    }

    // The faces find each control by its name in the form: no two may share one.
    void everyControlHasItsOwnWidget() {
        QSet<QString> names;
        // All kinds of control go through this one set, so a label that shares its name with a
        // field is caught too. A failed check returns from the lambda only: the test is marked as
        // failed, but the remaining names are still checked.
        const auto add = [&names](std::string_view name) {
            QVERIFY2(!names.contains(Q(name)), name.data());
            names.insert(Q(name));
        };
        for (const std::string_view field : PanelFieldWidgets)
            add(field);
        for (const PanelRow& row : PanelRows)
            add(row.LabelWidget);
        for (const PanelGroup& group : PanelGroups)
            add(group.HeadingWidget);
        add(PanelSpeedBar.Widget);
        for (const std::string_view label : PanelSpeedBar.LabelWidgets)
            add(label);
        add(NumberHintWidget);
        add(VersionWidget);
    }

    // The JSON carries every field, row and group as the table has them.
    void jsonCarriesTheWholeTable() {
        const QJsonObject table = ParsedTable();
        const QJsonArray fields = table[QStringLiteral("fields")].toArray();
        QCOMPARE(fields.size(), SceneFieldCount);
        // An entry is matched by its place in the array, which must be its field number. Its text
        // is the one the initial scene holds for that field.
        for (int field = 0; field < SceneFieldCount; ++field) {
            const QJsonObject entry = fields[field].toObject();
            QCOMPARE(entry[QStringLiteral("widget")].toString(),
                     Q(PanelFieldWidgets[static_cast<std::size_t>(field)]));
            QCOMPARE(entry[QStringLiteral("name")].toString(), QString::fromStdString(SceneFieldName(field)));
            QCOMPARE(entry[QStringLiteral("text")].toString(),
                     QString::fromStdString(Scene::Initial().Texts[static_cast<std::size_t>(field)]));
        }
        const QJsonArray rows = table[QStringLiteral("rows")].toArray();
        QCOMPARE(rows.size(), static_cast<qsizetype>(PanelRows.size()));
        // One row and one group are compared with literal values, which pins the JSON's numbering
        // itself: rows list their fields, and groups their rows, by index from zero.
        const QJsonObject primedD = rows[7].toObject();
        QCOMPARE(primedD[QStringLiteral("text")].toString(), QStringLiteral("D' ="));
        QCOMPARE(primedD[QStringLiteral("fields")].toArray(), (QJsonArray{21, 22, 23}));
        const QJsonObject scale = table[QStringLiteral("groups")].toArray()[2].toObject();
        QCOMPARE(scale[QStringLiteral("text")].toString(), QStringLiteral("Scale"));
        QCOMPARE(scale[QStringLiteral("rows")].toArray(), (QJsonArray{11, 12}));

        const QJsonObject bar = table[QStringLiteral("speedBar")].toObject();
        QCOMPARE(bar[QStringLiteral("minimum")].toInt(), MinSpeed);
        QCOMPARE(bar[QStringLiteral("maximum")].toInt(), MaxSpeed);
        const QJsonArray words = bar[QStringLiteral("words")].toArray();
        // Both ends of the speed range count, hence the added one: there is a text for each
        // position of the bar, running from the fastest at the minimum to the slowest at the
        // maximum.
        QCOMPARE(words.size(), MaxSpeed - MinSpeed + 1);
        QCOMPARE(words.first().toString(), QStringLiteral("50 ms per frame, fastest"));
        QCOMPARE(words.last().toString(), QStringLiteral("500 ms per frame, slowest"));
        // The version here is the argument that ParsedTable gave to PanelTableJson.
        QCOMPARE(table[QStringLiteral("version")].toObject()[QStringLiteral("tip")].toString(),
                 QStringLiteral("Vexlar version 2.5"));
        QCOMPARE(table[QStringLiteral("picture")].toObject()[QStringLiteral("size")].toInt(), PictureSize);
    }

    void jsonStringsReadBackAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "A' =";
        QTest::newRow("quote and backslash") << "say \"\\d\" twice";
        QTest::newRow("control characters") << QStringLiteral("tab\there\nline\x01");
        // The dashes, quotation marks and ellipsis take several bytes each in UTF-8, so escaping
        // byte by byte must leave them whole.
        QTest::newRow("beyond ASCII") << QStringLiteral("Vexlar – «A, x» …");
        QTest::newRow("empty") << "";
    }
    void jsonStringsReadBackAsWritten() {
        QFETCH(QString, text);
        // The brackets make a complete document of the string, as QJsonDocument takes an array or
        // object at the top level. JsonString itself supplies the quotation marks.
        const std::string json = "[" + JsonString(text.toStdString()) + "]";
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(document.array().first().toString(), text);
    }
};

QTEST_APPLESS_MAIN(PanelTableTest)
#include "PanelTableTest.moc"
