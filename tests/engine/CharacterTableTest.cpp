// The character table that builds without ICU read back against ICU itself, code point by code
// point: what the browser's engine answers is what the desktop's answers.

#include "CharacterTable.h"
#include "CharacterFacts.h"
#include "CharacterTableData.h"

#include <QTest>

#include <stdexcept>
#include <vector>

class CharacterTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodePointAsIcuAnswers() {
        const CharacterTable& table = CharacterTable::BuiltIn();
        int differences = 0;
        for (char32_t character = 0; character <= 0x10FFFF && differences < 5; ++character) {
            const bool same =
                table.Has(character, CharacterTable::Wide) == CharacterFacts::IsWide(character) &&
                table.Has(character, CharacterTable::Reorders) == CharacterFacts::ReordersText(character) &&
                table.Has(character, CharacterTable::Hidden) == CharacterFacts::ShowsNothing(character) &&
                table.Name(character) == CharacterFacts::Name(character);
            if (!same) {
                ++differences;
                qWarning("U+%04X: table says %s, ICU says %s", unsigned(character),
                         table.Name(character).c_str(), CharacterFacts::Name(character).c_str());
            }
        }
        QCOMPARE(differences, 0);
    }

    void namesOfEachKind_data() {
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("name");
        QTest::newRow("own name") << 0x200Bu << "ZERO WIDTH SPACE";
        QTest::newRow("name after the code point") << 0x4E00u << "CJK UNIFIED IDEOGRAPH-4E00";
        QTest::newRow("control") << 0x07u << "<control>";
        QTest::newRow("private use") << 0xE000u << "<private use area>";
        QTest::newRow("noncharacter, the last code point") << 0x10FFFFu << "<noncharacter>";
        QTest::newRow("Hangul syllable") << 0xAC00u << "HANGUL SYLLABLE GA";
    }
    void namesOfEachKind() {
        QFETCH(uint, character);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(CharacterTable::BuiltIn().Name(char32_t(character))), name);
    }

    void damagedTablesAreRefused_data() {
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("empty") << 0;
        QTest::newRow("cut short") << int(CharacterTableDeflatedSize / 2);
        QTest::newRow("all but its last byte") << int(CharacterTableDeflatedSize - 1);
    }
    void damagedTablesAreRefused() {
        QFETCH(int, keptBytes);
        const std::vector<unsigned char> bytes(CharacterTableDeflated, CharacterTableDeflated + keptBytes);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 CharacterTable(bytes.data(), bytes.size(), CharacterTableRawSize));
    }
};

QTEST_APPLESS_MAIN(CharacterTableTest)
#include "CharacterTableTest.moc"
