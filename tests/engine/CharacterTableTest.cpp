// The character table that builds without ICU read back against ICU itself, code point by code
// point: what the browser's engine answers is what the desktop's answers.

#include "CharacterTable.h"
#include "CharacterFacts.h"
#include "CharacterTableData.h"

#include <QTest>

#include <stdexcept>
#include <vector>

// Holds the built-in table to two references: ICU's answers for the whole Unicode range, and a few
// names written out as literals. It then damages the table's own bytes and expects the reader to
// refuse them. A damaged deflated copy has to fail in Inflated, a damaged inflated one in the
// constructor, and both must throw std::runtime_error. Slots with a matching _data function run
// once per row, and the only thing they share is the constant table data.
class CharacterTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodePointAsIcuAnswers() {
        const CharacterTable& table = CharacterTable::BuiltIn();
        int differences = 0;
        // The last code point is included and surrogates are not skipped. Stopping at five keeps a
        // systematic mismatch from printing over a million warnings, so a final count of 5 means
        // five or more.
        for (char32_t character = 0; character <= 0x10FFFF && differences < 5; ++character) {
            const bool same =
                table.Has(character, CharacterTable::Wide) == CharacterFacts::IsWide(character) &&
                table.Has(character, CharacterTable::Reorders) == CharacterFacts::ReordersText(character) &&
                table.Has(character, CharacterTable::Hidden) == CharacterFacts::ShowsNothing(character) &&
                table.Name(character) == CharacterFacts::Name(character);
            if (!same) {
                ++differences;
                // When a flag alone differs, the two names printed here are the same.
                qWarning("U+%04X: table says %s, ICU says %s", unsigned(character),
                         table.Name(character).c_str(), CharacterFacts::Name(character).c_str());
            }
        }
        QCOMPARE(differences, 0);
    }

    void namesOfEachKind_data() {
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("name");
        // The expected names are literals, so these rows do not depend on what ICU answers.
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

    // A damaged deflated table does not inflate; a damaged inflated one, as the page hands
    // over what the browser inflated, is not read.
    void damagedTablesAreRefused_data() {
        QTest::addColumn<bool>("deflated");
        QTest::addColumn<int>("keptBytes");
        const int raw = int(CharacterTableRawSize);
        const int deflated = int(CharacterTableDeflatedSize);
        QTest::newRow("deflated, empty") << true << 0;
        QTest::newRow("deflated, cut short") << true << deflated / 2;
        QTest::newRow("deflated, all but its last byte") << true << deflated - 1;
        QTest::newRow("inflated, empty") << false << 0;
        QTest::newRow("inflated, its counts alone") << false << 8;
        QTest::newRow("inflated, cut short") << false << raw / 2;
        QTest::newRow("inflated, all but its last byte") << false << raw - 1;
    }
    void damagedTablesAreRefused() {
        QFETCH(bool, deflated);
        QFETCH(int, keptBytes);
        if (deflated) {
            // The copy ends where the kept bytes end. Passing the original array with a smaller
            // size would leave the missing bytes readable just past it, and an overrun could go
            // unnoticed.
            const std::vector<unsigned char> bytes(CharacterTableDeflated,
                                                   CharacterTableDeflated + keptBytes);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, CharacterTable::Inflated(bytes.data(), bytes.size(),
                                                                                  CharacterTableRawSize));
        } else {
            // Inflating the intact table stays outside the macro, so an exception here is not
            // taken for the expected one.
            const std::string whole = CharacterTable::Inflated(
                CharacterTableDeflated, CharacterTableDeflatedSize, CharacterTableRawSize);
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     CharacterTable(whole.substr(0, std::size_t(keptBytes))));
        }
    }
};

QTEST_APPLESS_MAIN(CharacterTableTest)
#include "CharacterTableTest.moc"
