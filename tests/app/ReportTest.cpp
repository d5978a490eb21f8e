// Failure reports on texts that are long, right-to-left or invisible: what the report says, that
// its box fits a 1280 by 800 screen, and that its sentence keeps reading left to right; and how
// a long quote is cut around its fault.

#include "AppTestSupport.h"

#include "QuotedText.h"
#include "ViewActions.h"

#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

const QString Ellipsis = QStringLiteral("\u2026");
// U+2068 opens a stretch whose direction comes from its own first strong character, and U+2069
// closes it. Without the pair, right-to-left letters in a quote could reorder the punctuation and
// words around them.
const QString Isolate = QStringLiteral("\u2068");
const QString PopIsolate = QStringLiteral("\u2069");

QString Repeated(const QString& piece, int times) {
    return piece.repeated(times);
}

// The report on «B, y» holding a text, with the quote, its length when shortened, and the rest.
QString ReportOnBy(const QString& quote, const QString& rest, const QString& length = QString()) {
    // The length comes as text already grouped, such as "32,767". An empty one drops the whole
    // phrase, as the report of an uncut quote needs.
    return QStringLiteral("The field «B, y» holds «") + quote + QStringLiteral("»") +
           (length.isEmpty() ? QString() : QStringLiteral(", %1 characters long").arg(length)) +
           QStringLiteral(", which is not a number: ") + rest;
}

// Where each character of the report's one-line layout begins, from the left.
QList<qreal> CharacterPlaces(const QString& text) {
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    // The paragraph direction is fixed here, so the places do not depend on a direction worked out
    // from the text itself.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The line is far wider than a report, so nothing wraps. After a wrap the places would start
    // again from the left and could not be compared.
    line.setLineWidth(1e6);
    layout.endLayout();
    QList<qreal> places;
    // In a left-to-right stretch each place is greater than the one before; in a right-to-left
    // stretch the places fall as the index grows.
    for (int index = 0; index < text.size(); ++index)
        places << line.cursorToX(index);
    return places;
}

// The text 0123456789012… of the given length, so a quote tells which places it shows.
QString Digits(int length) {
    QString text;
    // Each character is its index modulo 10: Digits(12) is 012345678901, and Digits(510).right(20)
    // shows the indexes 490 to 509.
    for (int index = 0; index < length; ++index)
        text += QChar(u'0' + index % 10);
    return text;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test. The check that a box fits means something only on a screen
    // of this size.
    void initTestCase() {
        // The test's environment gives the offscreen platform a laptop's screen.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    }
    // Qt Test calls init and cleanup around every data row, so each row gets new windows and no
    // text typed by an earlier one.
    void init() {
        CreateWindows();
        Control_Panel->Timer1->stop(); // Nothing may tick: every run here fails before its first frame.
    }
    void cleanup() { DestroyWindows(); }

    // Each row gives the typed text and the whole report expected, word for word. In the shortened
    // quotes a part has room for 20 columns: 20 narrow characters, 10 wide ones, or two codes like
    // [U+200B] of 8 columns each, since a third would make 24.
    void aReportQuotesWhatWasTypedAndFitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("report");
        // An edit box holds at most 32,767 characters, as many as a paste of 100,000 leaves.
        QTest::newRow("32,767 characters with blanks")
            << Repeated(QStringLiteral("1 "), 16383) + u'1'
            << ReportOnBy(Repeated(QStringLiteral("1 "), 10) + Ellipsis + Repeated(QStringLiteral(" 1"), 10),
                          QStringLiteral("only blanks may follow the number at position 3."),
                          QStringLiteral("32,767"));
        // The x has index 5,000, so its position is 5,001. The middle part shows ten characters
        // before it, the x and nine after it, 20 in all.
        QTest::newRow("10,000 characters without blanks, fault in the middle")
            << Repeated(QStringLiteral("1"), 5000) + u'x' + Repeated(QStringLiteral("1"), 4999)
            << ReportOnBy(
                   Repeated(QStringLiteral("1"), 20) + Ellipsis + Repeated(QStringLiteral("1"), 10) + u'x' +
                       Repeated(QStringLiteral("1"), 9) + Ellipsis + Repeated(QStringLiteral("1"), 20),
                   QStringLiteral("unexpected character 'x' at position 5,001."), QStringLiteral("10,000"));
        QTest::newRow("10,000 wide characters")
            << Repeated(QStringLiteral("中"), 10000)
            << ReportOnBy(Repeated(QStringLiteral("中"), 10) + Ellipsis + Repeated(QStringLiteral("中"), 10),
                          QStringLiteral("unexpected character '中' (U+4E2D CJK UNIFIED IDEOGRAPH-4E2D) at "
                                         "position 1."),
                          QStringLiteral("10,000"));
        // The end part holds two codes and the 5, 17 columns; one more code would make 25.
        QTest::newRow("2,001 zero width spaces")
            << Repeated(QStringLiteral("\u200B"), 2000) + u'5'
            << ReportOnBy(QStringLiteral("[U+200B][U+200B]") + Ellipsis + QStringLiteral("[U+200B][U+200B]5"),
                          QStringLiteral("unexpected character U+200B ZERO WIDTH SPACE at position 1."),
                          QStringLiteral("2,001"));
        // One isolate spans the whole quote, its ellipsis included, and the letter repeated in the
        // reason has an isolate of its own.
        QTest::newRow("5,000 Hebrew letters")
            << Repeated(QStringLiteral("א"), 5000)
            << ReportOnBy(Isolate + Repeated(QStringLiteral("א"), 20) + Ellipsis +
                              Repeated(QStringLiteral("א"), 20) + PopIsolate,
                          QStringLiteral("unexpected character '") + Isolate + QStringLiteral("א") +
                              PopIsolate + QStringLiteral("' (U+05D0 HEBREW LETTER ALEF) at position 1."),
                          QStringLiteral("5,000"));
        // The override appears only as its code, so it cannot turn the text after it, and this
        // quote needs no isolate.
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202E12")
            << ReportOnBy(
                   QStringLiteral("[U+202E]12"),
                   QStringLiteral("unexpected character U+202E RIGHT-TO-LEFT OVERRIDE at position 1."));
        QTest::newRow("zero width space")
            << QStringLiteral("\u200B5")
            << ReportOnBy(QStringLiteral("[U+200B]5"),
                          QStringLiteral("unexpected character U+200B ZERO WIDTH SPACE at position 1."));
        QTest::newRow("bell") << QStringLiteral("5\u0007")
                              << ReportOnBy(
                                     QStringLiteral("5[U+0007]"),
                                     QStringLiteral("unexpected character U+0007 <control> at position 2."));
        // The reason names 'e' and not the character found, so a further sentence explains the
        // code in the quote. In the rows above, the reason itself already names the invisible
        // character.
        QTest::newRow("word joiner where the exponent belongs")
            << QStringLiteral("1e\u2060")
            << ReportOnBy(
                   QStringLiteral("1e[U+2060]"),
                   QStringLiteral("a digit was expected after 'e' at position 3. The quote shows invisible "
                                  "characters by their code points: U+2060 WORD JOINER."));
        QTest::newRow("Hebrew word and a digit")
            << QStringLiteral("שלום 5")
            << ReportOnBy(Isolate + QStringLiteral("שלום 5") + PopIsolate,
                          QStringLiteral("unexpected character '") + Isolate + QStringLiteral("ש") +
                              PopIsolate + QStringLiteral("' (U+05E9 HEBREW LETTER SHIN) at position 1."));
        // These digits are not strong right-to-left letters, yet they are expected inside isolates
        // just as Hebrew is.
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("١٢")
            << ReportOnBy(Isolate + QStringLiteral("١٢") + PopIsolate,
                          QStringLiteral("unexpected character '") + Isolate + QStringLiteral("١") +
                              PopIsolate +
                              QStringLiteral("' (U+0661 ARABIC-INDIC DIGIT ONE) at position 1."));
        // The sign is visible and is quoted as it is. Its code point and name tell it from the
        // hyphen on the keyboard, which looks much the same.
        QTest::newRow("minus sign")
            << QStringLiteral("−5")
            << ReportOnBy(QStringLiteral("−5"),
                          QStringLiteral("unexpected character '−' (U+2212 MINUS SIGN) at position 1."));
    }
    void aReportQuotesWhatWasTypedAndFitsTheScreen() {
        QFETCH(QString, text);
        QFETCH(QString, report);
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        Control_Panel->EditB2->setText(text);

        // The catcher must stand before the click, because the report comes up while ClickStart
        // runs.
        ReportCatcher catcher;
        ClickStart();

        // A failed comparison leaves the test here, so front() is never called on an empty list.
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        const SeenReport& seen = catcher.Reports.front();
        QCOMPARE(seen.Text, report);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(seen.Frame), qPrintable(QStringLiteral("the box stands at %1, %2, %3 × %4")
                                                             .arg(seen.Frame.x())
                                                             .arg(seen.Frame.y())
                                                             .arg(seen.Frame.width())
                                                             .arg(seen.Frame.height())));
        // Every line of the message within its label, and every line shown.
        QVERIFY2(seen.MessageNeeds.width() <= seen.MessageRoom.width() &&
                     seen.MessageNeeds.height() <= seen.MessageRoom.height(),
                 qPrintable(QStringLiteral("the message needs %1 × %2 and has %3 × %4")
                                .arg(seen.MessageNeeds.width())
                                .arg(seen.MessageNeeds.height())
                                .arg(seen.MessageRoom.width())
                                .arg(seen.MessageRoom.height())));

        // Whatever the quote holds, the sentence after it reads left to right.
        const QString after = QStringLiteral(", which is not a number");
        // indexOf gives -1 when the words are missing, and the check stops the test before that
        // could serve as an index.
        const qsizetype start = seen.Text.indexOf(after);
        QVERIFY(start > 0);
        const QList<qreal> places = CharacterPlaces(seen.Text);
        // Starts at the second character so that index - 1 stays within the phrase. A character
        // that the quote's direction had pulled along would stand left of the one before it and
        // fail here.
        for (qsizetype index = start + 1; index < start + after.size(); ++index)
            QVERIFY2(places[index] > places[index - 1], qPrintable(QStringLiteral("at %1").arg(index)));
    }

    // Which parts of a long text the quote keeps, told by the digits it shows.
    void aLongQuoteKeepsItsStartItsFaultAndItsEnd_data() {
        // The fault is an index from zero, unlike the position in a report, and may equal the
        // length when the text ends too early.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("quote");
        const QString head = Digits(20);
        QTest::newRow("60 characters, whole") << 60 << 0 << Digits(60);
        // One character over the limit already cuts: indexes 0 to 19 and 41 to 60 stay, and the 21
        // between them give way to the ellipsis.
        QTest::newRow("61 characters, fault at the start")
            << 61 << 0 << head + Ellipsis + Digits(61).right(20);
        QTest::newRow("fault at the end of the text")
            << 1000 << 1000 << head + Ellipsis + Digits(1000).right(20);
        QTest::newRow("fault last in the start") << 1000 << 19 << head + Ellipsis + Digits(1000).right(20);
        // Ten characters before index 20 would repeat the start, so the fault's part is indexes 20
        // to 39 and follows the start without an ellipsis.
        QTest::newRow("fault right after the start joins it")
            << 1000 << 20 << Digits(40) + Ellipsis + Digits(1000).right(20);
        // The fault's part runs from index 490 to 509, ten before the fault and nine after it.
        QTest::newRow("fault in the middle")
            << 1000 << 500 << head + Ellipsis + Digits(510).right(20) + Ellipsis + Digits(1000).right(20);
        // The end begins at index 980. The fault's part is moved back to 960 to 979, so the two
        // show as one run of 40.
        QTest::newRow("fault right before the end joins it")
            << 1000 << 979 << head + Ellipsis + Digits(1000).right(40);
        QTest::newRow("fault first in the end") << 1000 << 980 << head + Ellipsis + Digits(1000).right(20);
    }
    void aLongQuoteKeepsItsStartItsFaultAndItsEnd() {
        QFETCH(int, length);
        QFETCH(int, fault);
        QFETCH(QString, quote);
        // Digits take one byte each in UTF-8, so the fault's index is the same in the std::string
        // as in the QString.
        const QuotedText quoted(Digits(length).toStdString(), std::size_t(fault));
        QCOMPARE(QString::fromStdString(quoted.Quote()), quote);
        QCOMPARE(quoted.IsShortened(), length > QuotedText::WholeColumns);
        // Length is that of the full text, even when the quote is cut.
        QCOMPARE(quoted.Length(), std::size_t(length));
    }

    // A report stands over the window whose action failed, so that a window manager or a
    // compositor keeps it there; a hidden window owns none, lest it hide the report too.
    void aReportStandsOverTheWindowThatCausedIt_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("owner"); // "panel", "view" or "none"
        QTest::newRow("Start") << "Start"
                               << "panel";
        QTest::newRow("the view's export") << "export"
                                           << "view";
        QTest::newRow("Start, the panel closed meanwhile") << "Start, panel hidden"
                                                           << "none";
    }
    void aReportStandsOverTheWindowThatCausedIt() {
        QFETCH(QString, action);
        QFETCH(QString, owner);
        // This text makes both the start and the export fail, so every row gets its report from
        // the same cause.
        Control_Panel->EditA1->setText(QStringLiteral("1,5"));
        std::vector<const QWidget*> parents;
        std::vector<Qt::WindowModality> modalities;
        // Parent and modality are noted while the box is at hand, so the checks below need not
        // touch it afterwards.
        ReportCatcher catcher([&](QMessageBox& box) {
            parents.push_back(box.parentWidget());
            modalities.push_back(box.windowModality());
        });
        if (action == QStringLiteral("export")) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            auto* actions = Draw3D->findChild<ViewActions*>(QStringLiteral("ViewActions"));
            QVERIFY(actions != nullptr);
            actions->ExportAnimation(folder.filePath(QStringLiteral("run.gif")));
        } else {
            // Closing hides the panel but leaves the object in place, so the click and the
            // comparison below can still use it.
            if (action.endsWith(QStringLiteral("panel hidden")))
                Control_Panel->close();
            ClickStart();
        }
        QCOMPARE(parents.size(), std::size_t(1));
        // The casts give both windows the common type the conditional needs; "none" expects a box
        // without a parent.
        const QWidget* expected = owner == QStringLiteral("panel")  ? static_cast<QWidget*>(Control_Panel)
                                  : owner == QStringLiteral("view") ? static_cast<QWidget*>(Draw3D)
                                                                    : nullptr;
        QCOMPARE(parents.front(), expected);
        // Holds for the box without a parent too: it must block the whole application, not just
        // one window.
        QCOMPARE(modalities.front(), Qt::ApplicationModal);
    }
};

// Supplies main(). The .moc file has to be included below because the Q_OBJECT class is declared
// in a source file, not in a header.
QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
