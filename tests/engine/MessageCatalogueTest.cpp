// Tests of the message catalogue's reader against glibc's gettext on the same compiled files:
// the form chosen for every count, every message read back, and damaged files refused.

#include "MessageCatalogue.h"
#include "PluralRule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <string>

namespace {

const QString CatalogueFolder = QStringLiteral(VEXLAR_TEST_CATALOGUES);

std::string BytesOf(const QString& name) {
    QFile file(CatalogueFolder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    return file.readAll().toStdString();
}

// The counts a rule is judged at: every one to 10,000, then where unsigned arithmetic wraps.
std::vector<unsigned long> Counts() {
    std::vector<unsigned long> counts;
    for (unsigned long count = 0; count <= 10000; ++count)
        counts.push_back(count);
    for (unsigned long count :
         {100001ul, 1000000ul, 4294967295ul, 4294967296ul, 4294967297ul, ULONG_MAX - 1, ULONG_MAX})
        counts.push_back(count);
    return counts;
}

void PutWord(std::string& bytes, std::size_t offset, uint32_t word) {
    std::memcpy(bytes.data() + offset, &word, 4);
}

uint32_t WordAt(const std::string& bytes, std::size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

} // namespace

class MessageCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // glibc heeds LANGUAGE in any locale but "C" itself.
        QVERIFY(std::setlocale(LC_ALL, "C.UTF-8") != nullptr);
        QVERIFY(messages_.isValid());
    }

    void agreesWithGlibc_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        for (const QString& file : QDir(CatalogueFolder).entryList({QStringLiteral("*.mo")}, QDir::Files))
            QTest::newRow(qPrintable(file)) << file << file.section(QLatin1Char('.'), 0, 0);
    }
    // Every count picks glibc's form, and every message reads as glibc reads it.
    void agreesWithGlibc() {
        QFETCH(QString, file);
        QFETCH(QString, language);
        const auto catalogue = MessageCatalogue::Read(BytesOf(file));
        QVERIFY(catalogue.has_value());

        // Each catalogue its own domain, so glibc's cache of one never answers for another.
        const QString folder =
            messages_.path() + QLatin1Char('/') + language + QStringLiteral("/LC_MESSAGES");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(CatalogueFolder + QLatin1Char('/') + file,
                            folder + QLatin1Char('/') + language + QStringLiteral(".mo")));
        const QByteArray domain = language.toUtf8();
        QVERIFY(bindtextdomain(domain.constData(), messages_.path().toUtf8().constData()) != nullptr);
        qputenv("LANGUAGE", domain);

        for (unsigned long count : Counts()) {
            const std::string ours(catalogue->Plural("%d picture", "%d pictures", count));
            const std::string glibc = dngettext(domain.constData(), "%d picture", "%d pictures", count);
            if (ours != glibc)
                QFAIL(qPrintable(QStringLiteral("%1 at %2: %3, glibc %4")
                                     .arg(file, QString::number(count), QString::fromStdString(ours),
                                          QString::fromStdString(glibc))));
        }
        const auto keys = catalogue->Keys();
        QCOMPARE(keys.size(), std::size_t{4});
        for (std::string_view key : keys) {
            const std::string whole(key);
            const std::size_t separator = whole.find('\x04');
            const std::string ours(separator == std::string::npos
                                       ? catalogue->Text(whole)
                                       : catalogue->Text(std::string_view(whole).substr(0, separator),
                                                         std::string_view(whole).substr(separator + 1)));
            QCOMPARE(ours, std::string(dgettext(domain.constData(), whole.c_str())));
        }
        // What the catalogue lacks is its own text, in the source's forms.
        QCOMPARE(catalogue->Text("Not in any catalogue"), std::string_view("Not in any catalogue"));
        QCOMPARE(catalogue->Text("report", "Start"), std::string_view("Start"));
        QCOMPARE(catalogue->Plural("%d run", "%d runs", 1), std::string_view("%d run"));
        QCOMPARE(catalogue->Plural("%d run", "%d runs", 2), std::string_view("%d runs"));
    }

    void sourceLanguage() {
        const MessageCatalogue english;
        QCOMPARE(english.Text("menu", "Start"), std::string_view("Start"));
        QCOMPARE(english.Plural("%d picture", "%d pictures", 0), std::string_view("%d pictures"));
        QCOMPARE(english.Plural("%d picture", "%d pictures", 1), std::string_view("%d picture"));
        QCOMPARE(english.Rule().Forms(), 2);
    }

    void damagedFilesRefused_data() {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("empty") << QByteArray("empty");
        QTest::newRow("cut inside the header") << QByteArray("cut 20");
        QTest::newRow("cut inside the tables") << QByteArray("cut 40");
        QTest::newRow("cut inside the strings") << QByteArray("cut last");
        QTest::newRow("not a catalogue") << QByteArray("magic");
        QTest::newRow("a later revision") << QByteArray("revision");
        QTest::newRow("more messages than the file holds") << QByteArray("count");
        QTest::newRow("a string past the end") << QByteArray("offset");
        QTest::newRow("a string without its NUL") << QByteArray("length");
        QTest::newRow("messages out of order") << QByteArray("order");
        QTest::newRow("a plural rule that does not read") << QByteArray("rule");
    }
    void damagedFilesRefused() {
        QFETCH(QByteArray, damage);
        std::string bytes = BytesOf(QStringLiteral("pl.mo"));
        const std::size_t originals = WordAt(bytes, 12);
        if (damage == "empty")
            bytes.clear();
        else if (damage == "cut 20")
            bytes.resize(20);
        else if (damage == "cut 40")
            bytes.resize(40);
        else if (damage == "cut last")
            bytes.resize(bytes.size() - 3);
        else if (damage == "magic")
            bytes[0] = 'x';
        else if (damage == "revision")
            PutWord(bytes, 4, 2u << 16);
        else if (damage == "count")
            PutWord(bytes, 8, 0x10000000);
        else if (damage == "offset")
            PutWord(bytes, originals + 8 + 4, static_cast<uint32_t>(bytes.size()));
        else if (damage == "length")
            PutWord(bytes, originals + 8, WordAt(bytes, originals + 8) + 1);
        else if (damage == "order") {
            // The second and third original swap places in the table.
            const std::string second = bytes.substr(originals + 8, 8);
            bytes.replace(originals + 8, 8, bytes.substr(originals + 16, 8));
            bytes.replace(originals + 16, 8, second);
        } else if (damage == "rule") {
            const std::size_t at = bytes.find("plural=(");
            QVERIFY(at != std::string::npos);
            bytes[at + 7] = '#';
        }
        QVERIFY(!MessageCatalogue::Read(bytes).has_value());
    }

    void rulesRead_data() {
        QTest::addColumn<QString>("forms");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("form");
        QTest::newRow("keys in the other order") << "plural=n>1; nplurals=2;" << 2 << 1;
        QTest::newRow("blanks everywhere") << " nplurals = 3 ; plural = ( n == 1 ) ? 0 : 2 ; " << 5 << 2;
        QTest::newRow("no final semicolon") << "nplurals=2; plural=n!=1" << 1 << 0;
        QTest::newRow("conditional to the right") << "nplurals=3; plural=n==1?0:n==2?1:2" << 2 << 1;
        QTest::newRow("a division by zero gives the first form") << "nplurals=2; plural=n/0;" << 5 << 0;
        QTest::newRow("a form past the last gives the first") << "nplurals=2; plural=n;" << 7 << 0;
        QTest::newRow("below zero wraps, as unsigned longs do") << "nplurals=2; plural=n-1>5;" << 0 << 1;
    }
    void rulesRead() {
        QFETCH(QString, forms);
        QFETCH(int, count);
        QFETCH(int, form);
        const auto rule = PluralRule::Read(forms.toStdString());
        QVERIFY(rule.has_value());
        QCOMPARE(rule->FormOf(static_cast<unsigned long>(count)), form);
    }

    void rulesRefused_data() {
        QTest::addColumn<QString>("forms");
        QTest::newRow("no count of forms") << "plural=n!=1;";
        QTest::newRow("no rule") << "nplurals=2;";
        QTest::newRow("no forms") << "nplurals=0; plural=0;";
        QTest::newRow("more forms than any language") << "nplurals=17; plural=n;";
        QTest::newRow("an operator short") << "nplurals=2; plural=n!=;";
        QTest::newRow("a bracket open") << "nplurals=2; plural=(n!=1;";
        QTest::newRow("a bracket too many") << "nplurals=2; plural=n!=1);";
        QTest::newRow("a conditional without its colon") << "nplurals=2; plural=n?1;";
        QTest::newRow("a word that is not n") << "nplurals=2; plural=count!=1;";
        QTest::newRow("a number past an unsigned long") << "nplurals=2; plural=n>99999999999999999999999;";
        QTest::newRow("nested past any language") << QStringLiteral("nplurals=2; plural=") +
                                                         QString(100000, QLatin1Char('(')) +
                                                         QStringLiteral("n");
        QTest::newRow("longer than any language's")
            << QStringLiteral("nplurals=2; plural=n") +
                   QString(100000, QLatin1Char('+')).replace(QStringLiteral("+"), QStringLiteral("+n"));
        QTest::newRow("negations past any language") << QStringLiteral("nplurals=2; plural=") +
                                                            QString(100000, QLatin1Char('!')) +
                                                            QStringLiteral("n");
    }
    void rulesRefused() {
        QFETCH(QString, forms);
        QVERIFY(!PluralRule::Read(forms.toStdString()).has_value());
    }

private:
    QTemporaryDir messages_;
};

QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "MessageCatalogueTest.moc"
