// Tests of the message catalogue's reader against glibc's gettext on the same compiled files:
// the form chosen for every count, every message read back, and damaged files refused.

#include "MessageCatalogue.h"
#include "NumberTextReport.h"
#include "PluralRule.h"
#include "Translation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// QStringLiteral needs a plain string literal, so the build must define the macro as a quoted
// path. The folder must also be writable, because chosenCatalogueAnswers builds its shipped-tree
// under it.
const QString CatalogueFolder = QStringLiteral(VEXLAR_TEST_CATALOGUES);

// Reads the file without the Text flag, so no byte is translated, and the NULs inside a catalogue
// survive in the std::string. A file that cannot be opened ends the whole program through qFatal:
// QVERIFY returns without a value and so cannot be used in a function that returns a string.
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
    // Around 2^32 a count cut to 32 bits would show: 4294967297 would become 1 and pick the
    // singular. The last two are where n+1 or n+2 wraps to zero. The literals need an unsigned
    // long of 64 bits.
    for (unsigned long count :
         {100001ul, 1000000ul, 4294967295ul, 4294967296ul, 4294967297ul, ULONG_MAX - 1, ULONG_MAX})
        counts.push_back(count);
    return counts;
}

// Overwrites four bytes in place, in the machine's own byte order, so it suits only catalogues
// compiled in that order. memcpy lets the offset be unaligned. Nothing checks the range: offset +
// 4 must not pass the end of bytes.
void PutWord(std::string& bytes, std::size_t offset, uint32_t word) {
    std::memcpy(bytes.data() + offset, &word, 4);
}

// The counterpart of PutWord, with the same byte order and the same precondition on the offset.
uint32_t WordAt(const std::string& bytes, std::size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, 4);
    return word;
}

} // namespace

// The two glibc tests work alike: copy a catalogue into the tree under messages_, bind a domain of
// its own to that tree, point LANGUAGE at it, then ask both readers the same questions. The
// locale, LANGUAGE and the catalogue in use belong to the process and outlast a test, so a test
// that depends on one must set it or put it back.
class MessageCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and after QCoreApplication has taken the
    // locale from the environment, so the locale set here is the one glibc sees.
    void initTestCase() {
        // glibc heeds LANGUAGE in any locale but "C" itself.
        QVERIFY(std::setlocale(LC_ALL, "C.UTF-8") != nullptr);
        // When the folder could not be made its path is empty, and the paths built from it below
        // would start at the root of the file system.
        QVERIFY(messages_.isValid());
    }

    void agreesWithGlibc_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        // One row for each compiled file directly in the folder; entryList does not descend, so
        // the shipped ones stay out. The language is the name up to its first dot: pl.mo gives pl.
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
        // glibc looks for folder/language/LC_MESSAGES/domain.mo. The language serves as the domain
        // too, so pl.mo ends up at pl/LC_MESSAGES/pl.mo.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(CatalogueFolder + QLatin1Char('/') + file,
                            folder + QLatin1Char('/') + language + QStringLiteral(".mo")));
        const QByteArray domain = language.toUtf8();
        // glibc keeps its own copy of the folder's name, so the temporary byte array may go at the
        // end of the statement.
        QVERIFY(bindtextdomain(domain.constData(), messages_.path().toUtf8().constData()) != nullptr);
        // LANGUAGE names the folder glibc searches, so it must match the one made above. Each row
        // replaces the value the row before it left.
        qputenv("LANGUAGE", domain);

        // The first count that disagrees ends the row, so a wrong rule gives one message with its
        // count and both answers, not thousands. If glibc found no catalogue it would return the
        // English text, which then differs from a real translation and fails here.
        for (unsigned long count : Counts()) {
            const std::string ours(catalogue->Plural("%d picture", "%d pictures", count));
            const std::string glibc = dngettext(domain.constData(), "%d picture", "%d pictures", count);
            if (ours != glibc)
                QFAIL(qPrintable(QStringLiteral("%1 at %2: %3, glibc %4")
                                     .arg(file, QString::number(count), QString::fromStdString(ours),
                                          QString::fromStdString(glibc))));
        }
        const auto keys = catalogue->Keys();
        // The test catalogues must give exactly four keys each; adding a message to one means
        // adding it to all of them and changing this number.
        QCOMPARE(keys.size(), std::size_t{4});
        for (std::string_view key : keys) {
            const std::string whole(key);
            // A message with a context is stored under one key, the context, the byte 4 and the
            // message. For "report", byte 4, "Start" the separator is at 6, so the context is the
            // first 6 characters and the message begins at 7. Our reader takes the two apart,
            // while dgettext has no argument for a context and is given the whole key.
            const std::size_t separator = whole.find('\x04');
            const std::string ours(separator == std::string::npos
                                       ? catalogue->Text(whole)
                                       : catalogue->Text(std::string_view(whole).substr(0, separator),
                                                         std::string_view(whole).substr(separator + 1)));
            QCOMPARE(ours, std::string(dgettext(domain.constData(), whole.c_str())));
        }
        // What the catalogue lacks is its own text, in the source's forms.
        QCOMPARE(catalogue->Text("Not in any catalogue"), std::string_view("Not in any catalogue"));
        // A text missing under its context must come back as the message alone, without the
        // context or the separator byte.
        QCOMPARE(catalogue->Text("report", "Start"), std::string_view("Start"));
        QCOMPARE(catalogue->Plural("%d run", "%d runs", 1), std::string_view("%d run"));
        QCOMPARE(catalogue->Plural("%d run", "%d runs", 2), std::string_view("%d runs"));
    }

    void shippedCataloguesAgreeWithGlibc_data() {
        QTest::addColumn<QString>("language");
        const QDir shipped(CatalogueFolder + QStringLiteral("/shipped"));
        const QStringList files = shipped.entryList({QStringLiteral("*.mo")}, QDir::Files);
        // An empty folder is a failure in itself: with no rows, no shipped catalogue would be
        // compared with anything.
        QVERIFY(!files.isEmpty());
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file.section(QLatin1Char('.'), 0, 0);
    }
    // The program's own catalogues as glibc reads them: every message, each with its context,
    // and for every count the form glibc picks, of a plural's forms or a plain message's one.
    void shippedCataloguesAgreeWithGlibc() {
        QFETCH(QString, language);
        const QString file = QStringLiteral("shipped/") + language + QStringLiteral(".mo");
        const auto catalogue = MessageCatalogue::Read(BytesOf(file));
        QVERIFY(catalogue.has_value());
        QVERIFY(catalogue->Size() > 0);

        // The prefix keeps these apart from the catalogues of agreesWithGlibc, which share the
        // temporary tree. Were both called pl, QFile::copy would refuse to overwrite the first
        // file, and glibc could answer from the domain it had already loaded.
        const QString domainName = QStringLiteral("shipped-") + language;
        const QString folder =
            messages_.path() + QLatin1Char('/') + domainName + QStringLiteral("/LC_MESSAGES");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(CatalogueFolder + QLatin1Char('/') + file,
                            folder + QLatin1Char('/') + domainName + QStringLiteral(".mo")));
        const QByteArray domain = domainName.toUtf8();
        QVERIFY(bindtextdomain(domain.constData(), messages_.path().toUtf8().constData()) != nullptr);
        // glibc converts its answers to the codeset bound here, and the comparisons below are byte
        // for byte.
        QVERIFY(bind_textdomain_codeset(domain.constData(), "UTF-8") != nullptr);
        qputenv("LANGUAGE", domain);

        const std::vector<unsigned long> counts = Counts();
        for (std::string_view key : catalogue->Keys()) {
            // The context and the message below are views into this string, so it must outlive
            // them. They are cut from a string_view because substr on the string itself would
            // return a temporary and leave them dangling. A key without a separator gets an empty
            // context, which must read the same as none.
            const std::string whole(key);
            const std::size_t separator = whole.find('\x04');
            const std::string_view context = separator == std::string::npos
                                                 ? std::string_view()
                                                 : std::string_view(whole).substr(0, separator);
            const std::string_view message = separator == std::string::npos
                                                 ? std::string_view(whole)
                                                 : std::string_view(whole).substr(separator + 1);
            const std::string glibc = dgettext(domain.constData(), whole.c_str());
            QCOMPARE(std::string(catalogue->Text(context, message)), glibc);
            for (unsigned long count : counts) {
                // A key holds no plural text, so the message stands in for both forms. The key
                // came from the catalogue itself, so the answer should be a translation and
                // neither argument should be returned as the fallback.
                const std::string ours(catalogue->Plural(context, message, message, count));
                const std::string theirs = dngettext(domain.constData(), whole.c_str(), whole.c_str(), count);
                if (ours != theirs)
                    QFAIL(qPrintable(QStringLiteral("%1 «%2» at %3: %4, glibc %5")
                                         .arg(language, QString::fromStdString(whole), QString::number(count),
                                              QString::fromStdString(ours), QString::fromStdString(theirs))));
            }
        }
    }

    void placeholdersFilled_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::newRow("each where the language puts it") << "{quote} enthält {subject}, {subject}"
                                                         << "«2O» enthält Das Feld, Das Feld";
        QTest::newRow("an unknown name kept") << "{subject} {nobody} {quote}"
                                              << "Das Feld {nobody} «2O»";
        // The value of fault is itself "{quote}". It must be put in and not scanned again:
        // replacing one name after another over the whole text could give "«2O»: «2O»" instead.
        QTest::newRow("a value's own braces left alone") << "{fault}: {quote}"
                                                         << "{quote}: «2O»";
        QTest::newRow("an unclosed brace kept") << "{subject} {quote"
                                                << "Das Feld {quote";
        QTest::newRow("no placeholder") << "a plain text"
                                        << "a plain text";
    }
    // A placeholder is replaced wherever the translation puts it, and nothing else is touched:
    // not a name the text does not give, not a value that itself looks like a placeholder.
    void placeholdersFilled() {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        const std::string result =
            Filled(text.toStdString(), {{"subject", "Das Feld"}, {"quote", "«2O»"}, {"fault", "{quote}"}});
        QCOMPARE(QString::fromStdString(result), filled);
    }

    void languagesChosen_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("nothing set") << QStringList{} << QStringList{};
        QTest::newRow("LANG") << QStringList{"LANG=pl_PL.UTF-8"} << QStringList{"pl_PL.UTF-8"};
        // The empty entry between the two colons is dropped, and the language of LANG is not added
        // to the list.
        QTest::newRow("LANGUAGE's list")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pl::de"} << QStringList{"pl", "de"};
        QTest::newRow("LANGUAGE in the C locale") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << QStringList{};
        QTest::newRow("LANGUAGE in POSIX") << QStringList{"LANG=POSIX", "LANGUAGE=de"} << QStringList{};
        QTest::newRow("LANGUAGE in C.UTF-8")
            << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << QStringList{"de"};
        // The order is LC_ALL, LC_MESSAGES, LANG, and the first one set wins alone; the others do
        // not follow as second choices.
        QTest::newRow("LC_ALL first")
            << QStringList{"LC_ALL=de_AT", "LC_MESSAGES=pl_PL", "LANG=fr_FR"} << QStringList{"de_AT"};
        QTest::newRow("an empty LC_ALL unset")
            << QStringList{"LC_ALL=", "LC_MESSAGES=pl_PL", "LANG=fr_FR"} << QStringList{"pl_PL"};
    }
    void languagesChosen() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, languages);
        std::map<std::string, std::string> values;
        // Splits at the first equals sign and keeps all that follows as the value. "LC_ALL=" is
        // therefore stored as an empty string, which the lookup below tells apart from a variable
        // that is not there.
        for (const QString& setting : environment)
            values[setting.section(QLatin1Char('='), 0, 0).toStdString()] =
                setting.section(QLatin1Char('='), 1).toStdString();
        // Stands in for getenv: null for a variable not set, otherwise a pointer into values,
        // which stays alive and unchanged during the call.
        const std::vector<std::string> chosen = Translation::PreferredLanguages([&](const char* name) {
            const auto found = values.find(name);
            return found == values.end() ? nullptr : found->second.c_str();
        });
        QStringList names;
        for (const std::string& language : chosen)
            names.append(QString::fromStdString(language));
        QCOMPARE(names, languages);
    }

    void catalogueNames() {
        // The codeset is dropped, and the names run from the most exact to the least. The modifier
        // outweighs the territory: de@euro comes after de_AT but before plain de.
        const std::vector<std::string> expected{"de_AT@euro", "de_AT", "de@euro", "de"};
        QCOMPARE(Translation::CatalogueNames("de_AT.UTF-8@euro"), expected);
        QCOMPARE(Translation::CatalogueNames("pl"), std::vector<std::string>{"pl"});
    }

    // The chosen catalogue answers every text, down to the mark that groups a count's digits;
    // without one the texts are the source's.
    void chosenCatalogueAnswers() {
        // Holds only while no catalogue is in use, so a test that installs one must take it out
        // again, as this one does near its end.
        QCOMPARE(GroupedCount(32767), std::string("32,767"));
        const std::string folder = (CatalogueFolder + QStringLiteral("/shipped-tree")).toStdString();
        QVERIFY(QDir().mkpath(QString::fromStdString(folder + "/pl/LC_MESSAGES")));
        // This tree is not in the temporary folder, so a file from an earlier run may still be
        // there, and QFile::copy does not overwrite. The result is not checked because on a first
        // run there is nothing to remove.
        QFile::remove(QString::fromStdString(folder + "/pl/LC_MESSAGES/vexlar.mo"));
        QVERIFY(QFile::copy(CatalogueFolder + QStringLiteral("/shipped/pl.mo"),
                            QString::fromStdString(folder + "/pl/LC_MESSAGES/vexlar.mo")));
        // French has no catalogue and the first folder does not exist; both must be passed over.
        // pl_PL.UTF-8 is then found under its shorter name, and that name is what comes back.
        QCOMPARE(
            Translation::UseFirstFound({"fr_FR.UTF-8", "pl_PL.UTF-8"}, {"/nonexistent", folder}, "vexlar"),
            std::string("pl"));
        QCOMPARE(GroupedCount(32767), std::string("32\u202f767"));
        QCOMPARE(GroupedCount(999), std::string("999"));
        QCOMPARE(Tr("the text is empty"), std::string("tekst jest pusty"));
        // A report is one sentence in the language, its parts where the language puts them.
        QCOMPARE(
            ReadFieldNumber("2O", "A, x").Report,
            std::string("Pole «A, x» zawiera «2O», co nie jest liczbą: nieoczekiwany znak 'O' na pozycji 2"));
        // Polish's three forms: 1, then 2 to 4 but not 12 to 14, then the rest.
        for (const auto& [count, form] : std::vector<std::pair<unsigned long, std::string>>{
                 {1, "znak"}, {3, "znaki"}, {13, "znaków"}, {22, "znaki"}, {25, "znaków"}, {32767, "znaków"}})
            QCOMPARE(TrCount("{quote}, {count} character long", "{quote}, {count} characters long", count),
                     "{quote}, {count} " + form + " długości");
        // An empty catalogue brings back the source's texts and its comma. The one in use is
        // shared by the whole process, so without this the Polish one would stay for the tests
        // that follow.
        Translation::Use(MessageCatalogue());
        QCOMPARE(GroupedCount(1234567), std::string("1,234,567"));
        QCOMPARE(Translation::UseFirstFound({"fr"}, {folder}, "vexlar"), std::string());
    }

    void sourceLanguage() {
        const MessageCatalogue english;
        QCOMPARE(english.Text("menu", "Start"), std::string_view("Start"));
        // The source's rule is English: one form for exactly 1 and the other for the rest, zero
        // included.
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
        // The word at byte 12 of the header says where the table of original strings starts. An
        // entry there is 8 bytes, the length and then the position. The damages below use the
        // second entry, at originals + 8: its position moved to the end of the file, or its length
        // made one greater, so that the byte checked for the closing NUL is the one after it.
        const std::size_t originals = WordAt(bytes, 12);
        // Each name matches a row of the data function. A row without a branch here would leave
        // the file whole, Read would succeed and the last check would fail. The count written for
        // "count" asks for tables of 2 GiB each, at 8 bytes a message.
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
            // Whole entries change places, length and position together, so each still points at a
            // sound string and the order alone is wrong. A binary search over the originals
            // depends on that order.
            bytes.replace(originals + 8, 8, bytes.substr(originals + 16, 8));
            bytes.replace(originals + 16, 8, second);
        } else if (damage == "rule") {
            // The text sought is 7 characters and a bracket, so at + 7 is the bracket itself, and
            // '#' there cannot begin an expression. "nplurals=" does not match because of its s.
            // The check below catches a catalogue whose rule does not open with a bracket, which
            // would otherwise be written to at a meaningless place.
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
        // With two forms the valid results are 0 and 1; the rule gives 7 for 7, so form 0 is taken
        // and no string past the last is read.
        QTest::newRow("a form past the last gives the first") << "nplurals=2; plural=n;" << 7 << 0;
        // For 0, n-1 wraps to the greatest unsigned long, which is above 5, so the form is 1.
        // Signed arithmetic would compare -1 with 5 and give 0.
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
        // The expression is complete before the extra bracket, so the reader must also refuse what
        // is left over after it.
        QTest::newRow("a bracket too many") << "nplurals=2; plural=n!=1);";
        QTest::newRow("a conditional without its colon") << "nplurals=2; plural=n?1;";
        QTest::newRow("a word that is not n") << "nplurals=2; plural=count!=1;";
        // Twenty-three nines do not fit in 64 bits; the number must be refused, not wrapped to
        // some smaller one.
        QTest::newRow("a number past an unsigned long") << "nplurals=2; plural=n>99999999999999999999999;";
        // A reader that calls itself for each bracket could run out of stack on 100,000 of them,
        // which would end the test program instead of failing one row.
        QTest::newRow("nested past any language") << QStringLiteral("nplurals=2; plural=") +
                                                         QString(100000, QLatin1Char('(')) +
                                                         QStringLiteral("n");
        // Each plus becomes "+n", which gives n+n+n and so on with 100,001 terms. The expression
        // is well formed, so its size alone is the reason to refuse it.
        QTest::newRow("longer than any language's")
            << QStringLiteral("nplurals=2; plural=n") +
                   QString(100000, QLatin1Char('+')).replace(QStringLiteral("+"), QStringLiteral("+n"));
        // Well formed too: a run of negations before n. It needs a limit of its own kind, as it
        // nests without a single bracket.
        QTest::newRow("negations past any language") << QStringLiteral("nplurals=2; plural=") +
                                                            QString(100000, QLatin1Char('!')) +
                                                            QStringLiteral("n");
    }
    void rulesRefused() {
        QFETCH(QString, forms);
        QVERIFY(!PluralRule::Read(forms.toStdString()).has_value());
    }

private:
    // Holds the folders both glibc tests lay out, and is deleted with its contents when the test
    // object goes.
    QTemporaryDir messages_;
};

QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "MessageCatalogueTest.moc"
