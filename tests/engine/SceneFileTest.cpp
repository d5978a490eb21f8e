// Tests of scene files: the forms a reader accepts, the files it refuses with their line and
// problem, and that writing then reading gives back the same scene.

#include "SceneFile.h"
#include "NumberText.h"
#include "NumberTextReport.h"

#include <QTest>

#include <string>

namespace {

// The panel's initial scene as the README shows it.
const QByteArray InitialFile = "# Vexlar scene\n"
                               "A = 0 0 0\nB = 5 0 0\nC = 5 5 0\nD = 0 5 0\n"
                               "A' = 0 0 5\nB' = 5 0 5\nC' = 5 5 5\nD' = 0 5 5\n"
                               "i' = -0.4 -0.4\nj' = 1 0\nk' = 0 1\nx = -20 20\ny = -20 20\nspeed = 1\n";

// The size is passed explicitly, so content with zero bytes in it, such as the UTF-16, PNG and NUL
// rows, reaches the reader whole instead of ending at its first zero.
SceneFileReading Read(const QByteArray& content) {
    return ReadSceneFile(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

// The initial file with one line replaced: the line that starts with `key =`.
QByteArray WithLine(const QByteArray& key, const QByteArray& line) {
    // The initial file ends with a line end, so the split yields an empty last piece, and joining
    // the pieces puts that final line end back.
    QList<QByteArray> lines = InitialFile.split('\n');
    // Matching the key together with its blank and «=» keeps "A" from also hitting the line of
    // "A'". An empty replacement leaves a blank line behind, so the lines after it keep their
    // numbers, on which the expected line of each refusal rests. A key that matches nothing leaves
    // the file unchanged.
    for (QByteArray& each : lines)
        if (each.startsWith(key + " ="))
            each = line;
    return lines.join('\n');
}

// ASCII text as UTF-16 stores it: each character in two bytes, one of them zero.
QByteArray Utf16(const QByteArray& ascii, bool bigEndian) {
    QByteArray text;
    // For 'A' (0x41) big-endian gives 00 41 and little-endian 41 00. The zero byte is built by
    // count because the literal "\0" would convert to an empty array. No byte-order mark is added;
    // a row that wants one puts it in front.
    for (const char character : ascii)
        text += bigEndian ? QByteArray(1, '\0') + character : character + QByteArray(1, '\0');
    return text;
}

} // namespace

// Most tests are pairs: a slot whose name ends in _data fills a table, and Qt Test runs the slot
// of the same name once for each row. The columns are fetched by name and type, so a changed
// column must be changed in both slots.
class SceneFileTest : public QObject {
    Q_OBJECT

private slots:
    // Ties three things together: the file text above, the scene in code and the writer. The other
    // tests build their input from that text, so if this one fails, their failures say little.
    void theInitialFileIsTheInitialScene() {
        const SceneFileReading reading = Read(InitialFile);
        QVERIFY2(reading.IsScene, reading.Problem.c_str());
        QVERIFY(reading.Texts == Scene::Initial());
        // The three numbers sample the parts of the scene: the x of i', the right edge of the x
        // window, and one corner of the box. The corner's W of 1 has no text in the file; it is
        // added when the box is built from the numbers.
        QCOMPARE(reading.Numbers.Values[FirstProjectionField], -0.4);
        QCOMPARE(reading.Numbers.Values[FirstWindowField + 1], 20.0);
        QCOMPARE(reading.Numbers.Box()[TBox::CPrime], (TPoint3D{5, 5, 5, 1}));
        QCOMPARE(WriteSceneFile(Scene::Initial()), InitialFile.toStdString());
    }

    // Fields are numbered in the file's order: eight corners of three coordinates take 0 to 23,
    // i', j' and k' take 24 to 29, and the window takes 30 to 33. So the x of B is field 3, the
    // end of x is 31 and the start of y is 32.
    void acceptedForms_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text"); // as the field holds it
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("speed");
        QByteArray crlf = InitialFile;
        crlf.replace("\n", "\r\n");
        QTest::newRow("CRLF line ends") << crlf << 0 << QByteArray("0") << 0.0 << 1;
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + InitialFile << 0 << QByteArray("0") << 0.0 << 1;
        // Dropping the last byte leaves the speed line ended by the end of the file alone.
        QTest::newRow("no final line end") << InitialFile.chopped(1) << 0 << QByteArray("0") << 0.0 << 1;
        // The only key of the initial file that may be left out; the scene then has speed 1.
        QTest::newRow("speed left out") << WithLine("speed", "") << 0 << QByteArray("0") << 0.0 << 1;
        QTest::newRow("speed 10") << WithLine("speed", "speed = 10") << 0 << QByteArray("0") << 0.0 << 10;
        // Blanks and tabs may stand before the key and after the last number, and none are needed
        // around «=». The text "5." keeps its final point, while its value is 5.
        QTest::newRow("blanks and tabs, no blanks at =")
            << WithLine("B", "\t B=  5.\t0  -0  ") << 3 << QByteArray("5.") << 5.0 << 1;
        // A «#» after the numbers ends the line's content, so field 31 holds "30" with nothing of
        // the comment, and the count of numbers for x stays two.
        QTest::newRow("comments and blank lines")
            << "# a cube\n\n   \n" + WithLine("x", "x = -30 30 # wider") + "\n# end\n"
            << 31 << QByteArray("30") << 30.0 << 1;
        QTest::newRow("texts kept as written")
            << WithLine("i'", "i' = -.40 +4e-1") << 24 << QByteArray("-.40") << -0.4 << 1;
        // Each line is put in front of those before it, so the file comes out backwards: a blank
        // line, y, x and so on up to A, then the comment, with speed = 3 last. The initial speed
        // line is skipped because a key given twice is refused.
        QByteArray reordered = "speed = 3\n";
        for (const QByteArray& line : InitialFile.split('\n'))
            if (!line.startsWith("speed"))
                reordered.prepend(line + '\n');
        QTest::newRow("any order") << reordered << 32 << QByteArray("-20") << -20.0 << 3;
        QTest::newRow("a UTF-8 comment")
            << "# Würfel – Kantenlänge 5\n" + InitialFile << 0 << QByteArray("0") << 0.0 << 1;
    }
    // Each row looks at one field and the speed, both as text and as number, and then sends the
    // whole scene through the writer and the reader once more.
    void acceptedForms() {
        QFETCH(QByteArray, content);
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(double, value);
        QFETCH(int, speed);
        const SceneFileReading reading = Read(content);
        // The line and problem go into the failure message, so that a row refused by mistake tells
        // at once why.
        QVERIFY2(reading.IsScene, (std::to_string(reading.Line) + ": " + reading.Problem).c_str());
        QCOMPARE(reading.Texts.Texts[field], text.toStdString());
        QCOMPARE(reading.Numbers.Values[field], value);
        QCOMPARE(reading.Texts.Speed, speed);
        QCOMPARE(reading.Numbers.Speed, speed);
        // Written and read again, the scene is the same, texts and speed.
        const SceneFileReading again = ReadSceneFile(WriteSceneFile(reading.Texts));
        QVERIFY(again.IsScene);
        QVERIFY(again.Texts == reading.Texts);
        // The == inside QVERIFY asks for equal numbers, whereas QCOMPARE on doubles accepts a
        // small relative difference. Since the texts are written as they were read, no digit may
        // change on the way.
        QVERIFY(again.Numbers.Values == reading.Numbers.Values);
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("problem");
        // Line 1 is the comment, then A to D' on lines 2 to 9, i', j', k' on 10 to 12, x and y on
        // 13 and 14, speed on 15.
        QTest::newRow("empty file") << QByteArray() << 0 << "the file is empty";
        // The mark is not counted as content, so three bytes of it alone give the same answer as
        // no bytes at all.
        QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << 0 << "the file is empty";
        QTest::newRow("comments and blank lines alone")
            << QByteArray("# Vexlar scene\n\n  \t\n# A = 0 0 0\n") << 0
            << "the file holds no key, only comments and blank lines; a scene gives A, B, C, D, A', B', "
               "C', D', i', j', k', x, y, speed, projection, eye, normal";
        QTest::newRow("a key missing")
            << WithLine("C'", "") << 15
            << "the key «C'» is missing; every key but speed and the projection's must be given";
        QTest::newRow("a key twice") << InitialFile + "B = 1 2 3\n"
                                     << 16 << "the key «B» comes a second time; it was first given on line 3";
        QTest::newRow("speed twice") << InitialFile + "speed = 2\n"
                                     << 16
                                     << "the key «speed» comes a second time; it was first given on line 15";
        QTest::newRow("unknown key")
            << WithLine("k'", "z' = 0 1") << 12
            << "«z'» is no key of a scene; the keys are A, B, C, D, A', B', C', D', i', j', "
               "k', x, y, speed, projection, eye, normal";
        QTest::newRow("key in another case")
            << WithLine("x", "X = -20 20") << 13
            << "«X» is no key of a scene; the keys are A, B, C, D, A', B', C', "
               "D', i', j', k', x, y, speed, projection, eye, normal";
        QTest::newRow("no =") << WithLine("D", "D 0 5 0") << 5
                              << "a scene line reads «key = numbers», and this one has no «=»";
        QTest::newRow("no key") << WithLine("D", " = 0 5 0") << 5 << "the line has no key before its «=»";
        // Numbers are counted before they are read as numbers, so a wrong count is reported as
        // such.
        QTest::newRow("too few numbers") << WithLine("B", "B = 5 0") << 3 << "«B» takes 3 numbers, not 2";
        QTest::newRow("too many numbers")
            << WithLine("j'", "j' = 1 0 0") << 11 << "«j'» takes 2 numbers, not 3";
        // A comma does not separate, so the two numbers arrive as one word. Split at its comma it
        // has just the two parts that i' needs, so the message can show the corrected line.
        QTest::newRow("numbers joined by commas") << WithLine("i'", "i' = -0.4,-0.4") << 10
                                                  << "«i'» takes 2 numbers, not 1: a scene file separates "
                                                     "numbers with blanks, as in «i' = -0.4 -0.4»";
        // Here the commas join three parts where x takes two. Putting blanks in their place would
        // still be wrong, so the message gives the rule without an example line.
        QTest::newRow("more numbers joined by commas than the key takes")
            << WithLine("x", "x = -20,20,5") << 13
            << "«x» takes 2 numbers, not 1: a scene file separates numbers with blanks, not commas";
        QTest::newRow("the eye as the command line writes it")
            << InitialFile + "projection = sphere\neye = 25,2.5,2.5\n"
            << 17
            << "«eye» takes 3 numbers, not 1: a scene file separates numbers with blanks, as in "
               "«eye = 25 2.5 2.5»; only the command line joins them with commas («--eye 25,2.5,2.5»)";
        // The blank after the first comma makes two words, "1," and "0,0", and the count in the
        // message is 2 although three numbers can be seen. The parts still add up to three, so the
        // example line is given.
        QTest::newRow("a normal half joined by commas")
            << InitialFile + "projection = central\neye = 25 2.5 2.5\nnormal = 1, 0,0\n"
            << 18
            << "«normal» takes 3 numbers, not 2: a scene file separates numbers with blanks, as in "
               "«normal = 1 0 0»; only the command line joins them with commas («--normal 1,0,0»)";
        // With three words the count is right, so "1,5" goes to the number rule, which finds the
        // comma at position 2. Positions count from 1.
        QTest::newRow("a decimal comma")
            << WithLine("B", "B = 5 1,5 0") << 3
            << "«B, y» holds «1,5», which is not a number: unexpected character ',' "
               "at position 2";
        QTest::newRow("too large for a double") << WithLine("y", "y = -20 1e400") << 14
                                                << "«Scale y, to» holds «1e400», too large a number: the "
                                                   "largest the program holds is about 1.8e308";
        // The escape character appears in the message as its code and not as itself, so showing
        // the message cannot set off a terminal's colour sequence.
        QTest::newRow("a control character quoted by its code")
            << WithLine("A", "A = 0 \x1b[31m 0") << 2
            << "«A, y» holds «[U+001B][31m», which is not a number: unexpected character U+001B <control> at "
               "position 1";
        // The literal is split before the 5 because a hex escape takes every hex digit that
        // follows: \x8B5 would be read as one character code.
        QTest::newRow("non-ASCII quoted by its code") << WithLine("A", "A = 0 0 \xE2\x80\x8B"
                                                                       "5")
                                                      << 2
                                                      << "«A, z» holds «[U+200B]5», which is not a number: "
                                                         "unexpected character U+200B ZERO WIDTH SPACE at "
                                                         "position 1";
        // The projection's lines follow the initial file's 15: line 16 and on.
        QTest::newRow("an unknown projection")
            << InitialFile + "projection = fisheye\n"
            << 16 << "«projection» is parallel, central or sphere, not «fisheye»";
        QTest::newRow("a projection of two words")
            << InitialFile + "projection = central sphere\n"
            << 16 << "«projection» is parallel, central or sphere, not 2 words";
        QTest::newRow("central without its normal")
            << InitialFile + "projection = central\neye = 25 2.5 2.5\n"
            << 16 << "the central projection (line 16) needs «normal = x y z»; the key is missing";
        QTest::newRow("sphere without its eye")
            << InitialFile + "normal = 1 0 0\nprojection = sphere\n"
            << 17 << "the sphere projection (line 17) needs «eye = x y z»; the key is missing";
        QTest::newRow("an eye of two numbers") << InitialFile + "projection = sphere\neye = 25 2.5\n"
                                               << 17 << "«eye» takes 3 numbers, not 2";
        QTest::newRow("a normal that is no number")
            << InitialFile + "projection = central\nnormal = 1 0,5 0\n"
            << 17 << "«normal, y» holds «0,5», which is not a number: unexpected character ',' at position 2";
        // With no projection line the scene is parallel and an eye would only earn a warning, yet
        // its numbers must still be readable.
        QTest::newRow("an eye too large, even where it is ignored")
            << InitialFile + "eye = 1e999 0 0\n"
            << 16
            << "«eye, x» holds «1e999», too large a number: the largest the program holds is about 1.8e308";
        QTest::newRow("projection twice")
            << InitialFile + "projection = central\nprojection = sphere\n"
            << 17 << "the key «projection» comes a second time; it was first given on line 16";
        // Together with 11 this marks both ends of the range from just outside.
        QTest::newRow("speed 0") << WithLine("speed", "speed = 0") << 15
                                 << "«speed» takes one whole number from 1 to 10, not «0»";
        QTest::newRow("speed 11") << WithLine("speed", "speed = 11") << 15
                                  << "«speed» takes one whole number from 1 to 10, not «11»";
        QTest::newRow("speed not whole") << WithLine("speed", "speed = 1.5") << 15
                                         << "«speed» takes one whole number from 1 to 10, not «1.5»";
        QTest::newRow("speed empty") << WithLine("speed", "speed =") << 15
                                     << "«speed» takes one whole number from 1 to 10, not nothing";
        // Even a comment must be valid UTF-8. 0xC3 opens a two-byte character, but 0x28 cannot
        // continue one, so the first bad byte is the third, after «#» and the blank.
        QTest::newRow("not UTF-8")
            << WithLine("D", "# \xC3\x28") << 5
            << "the line is not UTF-8 text (its byte 3 is 0xC3); save the file as UTF-8";
        QTest::newRow("Latin-1")
            << WithLine("D", "D = 0 5 0 # W\xFCrfel") << 5
            << "the line is not UTF-8 text (its byte 14 is 0xFC); save the file as UTF-8";
        // A carriage return is accepted as part of a CRLF line end only. Inside the line it
        // separates nothing, so "0\r0" is one word and A has two words in all.
        QTest::newRow("a bare CR inside a line")
            << WithLine("A", "A = 0\r0 0") << 2
            << "«A» takes 3 numbers, not 2: «0[U+000D]0» holds U+000D <control>, which is no blank between "
               "numbers";
        // Characters that look like a blank, or show nothing, are named where they stand.
        QTest::newRow("a no-break space between numbers")
            << WithLine("A", "A = 0\302\2400 0") << 2
            << "«A» takes 3 numbers, not 2: «0[U+00A0]0» holds U+00A0 NO-BREAK SPACE, which is no blank "
               "between numbers";
        // The octal escape ends after three digits, so the last 0 is a digit of its own. The
        // length 9 is given because the array would otherwise stop at the NUL.
        QTest::newRow("a NUL between numbers")
            << WithLine("A", QByteArray("A = 0 0\0000", 9)) << 2
            << "«A» takes 3 numbers, not 2: «0[U+0000]0» holds U+0000 <control>, which is no blank between "
               "numbers";
        // The count is three here, so the character is found by the number rule, at position 2 of
        // the last word, and not by the check of the count.
        QTest::newRow("a no-break space after a number")
            << WithLine("A", "A = 0 0 0\xC2\xA0") << 2
            << "«A, z» holds «0[U+00A0]», which is not a number: unexpected character U+00A0 NO-BREAK SPACE "
               "at position 2";
        QTest::newRow("a no-break space in a key")
            << WithLine("A", "A\xC2\xA0= 0 0 0") << 2
            << "«A[U+00A0]» is no key of a scene: it holds U+00A0 "
               "NO-BREAK SPACE; the keys are A, B, C, D, A', "
               "B', C', D', i', j', k', x, y, speed, projection, eye, normal";
        // What is wrong with the whole file has no line.
        QTest::newRow("larger than 2 MiB") << InitialFile + QByteArray(MaxSceneFileSize, '#') << 0
                                           << "the file is larger than 2 MiB, far too large for a scene";
        // The limit of 32,767 zeros plus the 5 makes 32,768 characters, one too many, although the
        // value would be a plain 5. The quote keeps the first 20 and last 20 characters.
        QTest::newRow("a number longer than a field holds")
            << WithLine("A", "A = 0 0 " + QByteArray(MaxFieldCharacters, '0') + "5") << 2
            << "«A, z» holds «" + QString(20, QLatin1Char('0')) + "…" + QString(19, QLatin1Char('0')) +
                   "5», 32,768 characters long, longer than a number may be: at most 32,767 characters";
        // The content is well over the size limit, yet the message names the picture: the
        // signature is looked at before the size. The 16 is the length of the header, which has
        // zero bytes in it.
        QTest::newRow("a PNG picture, however large")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + QByteArray(2 * MaxSceneFileSize, '\0') << 0
            << "not a scene file: it is PNG image data";
        QTest::newRow("a GIF picture")
            << QByteArray("GIF89a\x01\0\x01\0", 10) << 0 << "not a scene file: it is GIF image data";
        QTest::newRow("a WebP picture")
            << QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16) << 0 << "not a scene file: it is WebP image data";
        // Too short for the signature it starts: refused by its first line like any other text.
        QTest::newRow("the start of a RIFF header")
            << QByteArray("RIFF") << 1 << "a scene line reads «key = numbers», and this one has no «=»";
        QTest::newRow("a JPEG picture")
            << QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10) << 0 << "not a scene file: it is JPEG image data";
        QTest::newRow("a PDF document")
            << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n") << 0 << "not a scene file: it is a PDF document";
        QTest::newRow("a ZIP archive")
            << QByteArray("PK\x03\x04\x14\0\0\0", 8) << 0 << "not a scene file: it is a ZIP archive";
        QTest::newRow("gzip data") << QByteArray("\x1F\x8B\x08\0", 4) << 0
                                   << "not a scene file: it is gzip-compressed data";
        // The first byte is written in octal since in hex, \x7F, it would swallow the E of ELF,
        // which is a hex digit too.
        QTest::newRow("a program") << QByteArray("\177ELF\x02\x01\x01\0", 8) << 0
                                   << "not a scene file: it is a program or library (ELF)";
        QTest::newRow("UTF-16 with its byte-order mark")
            << "\xFF\xFE" + Utf16(InitialFile, false) << 0 << "the file is UTF-16 text: save it as UTF-8";
        // Without a mark the encoding shows only in the zero bytes: the second of each pair here,
        // the first of each in the big-endian row.
        QTest::newRow("UTF-16, little-endian, without a mark")
            << Utf16(InitialFile, false) << 0 << "the file is UTF-16 text: save it as UTF-8";
        QTest::newRow("UTF-16, big-endian, without a mark")
            << Utf16(InitialFile, true) << 0 << "the file is UTF-16 text: save it as UTF-8";
    }
    // The problem is compared before the line, so that a failure shows first which rule refused
    // the file.
    void refusals() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(QString, problem);
        const SceneFileReading reading = Read(content);
        QVERIFY(!reading.IsScene);
        QCOMPARE(QString::fromStdString(reading.Problem), problem);
        QCOMPARE(reading.Line, line);
    }

    // The kinds are given as numbers: 0 parallel, 2 central, 3 sphere. An empty text in the eye or
    // normal column means that the scene holds nothing there, either because the key was not given
    // or because the projection ignores it.
    void projections_data() {
        QTest::addColumn<QByteArray>("lines"); // after the initial file's 15
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("eye");
        QTest::addColumn<QStringList>("normal");
        QTest::addColumn<QStringList>("warnings"); // "line: text"
        QTest::newRow("none: parallel, as before")
            << QByteArray() << 0 << QStringList{"", "", ""} << QStringList{"", "", ""} << QStringList{};
        QTest::newRow("parallel said") << QByteArray("projection = parallel\n") << 0
                                       << QStringList{"", "", ""} << QStringList{"", "", ""} << QStringList{};
        QTest::newRow("central") << QByteArray("projection = central\neye = 25 2.5 2.5\nnormal = 1 0 0\n")
                                 << 2 << QStringList{"25", "2.5", "2.5"} << QStringList{"1", "0", "0"}
                                 << QStringList{};
        // Neither the order of the lines nor the form of a number matters, and the texts stay as
        // typed: "2.5e1" is kept and not turned into 25.
        QTest::newRow("central, keys before it, texts as written")
            << QByteArray("normal = +1 0 0.\neye = 2.5e1 .25E1 2.5 # the eye\nprojection = central\n") << 2
            << QStringList{"2.5e1", ".25E1", "2.5"} << QStringList{"+1", "0", "0."} << QStringList{};
        QTest::newRow("sphere") << QByteArray("projection = sphere\neye = 25 2.5 2.5\n") << 3
                                << QStringList{"25", "2.5", "2.5"} << QStringList{"", "", ""}
                                << QStringList{};
        QTest::newRow("sphere with a normal")
            << QByteArray("projection = sphere\neye = 25 2.5 2.5\nnormal = 1 0 0\n") << 3
            << QStringList{"25", "2.5", "2.5"} << QStringList{"", "", ""}
            << QStringList{
                   "18: «normal» is used by the central projection only; the sphere projection (line 16) "
                   "ignores it"};
        // The parallel projection was not chosen by a line of the file, so these messages give no
        // line for it, and each ignored key gets a warning of its own.
        QTest::newRow("no projection, an eye and a normal")
            << QByteArray("eye = 25 2.5 2.5\nnormal = 1 0 0\n") << 0 << QStringList{"", "", ""}
            << QStringList{"", "", ""}
            << QStringList{
                   "16: «eye» is used by the central and sphere projections only; the parallel projection "
                   "ignores it",
                   "17: «normal» is used by the central projection only; the parallel projection ignores "
                   "it"};
    }
    void projections() {
        QFETCH(QByteArray, lines);
        QFETCH(int, kind);
        QFETCH(QStringList, eye);
        QFETCH(QStringList, normal);
        QFETCH(QStringList, warnings);
        const SceneFileReading reading = Read(InitialFile + lines);
        QVERIFY2(reading.IsScene, (std::to_string(reading.Line) + ": " + reading.Problem).c_str());
        const SceneProjection& projection = reading.Texts.Projection;
        QCOMPARE(static_cast<int>(projection.Kind), kind);
        QCOMPARE(static_cast<int>(reading.Numbers.Projection), kind);
        for (int axis = 0; axis < 3; ++axis) {
            QCOMPARE(QString::fromStdString(projection.Eye[axis]), eye[axis]);
            QCOMPARE(QString::fromStdString(projection.Normal[axis]), normal[axis]);
            // The numbers are the texts' values, and zero where nothing is used.
            QCOMPARE(reading.Numbers.Eye[axis],
                     eye[axis].isEmpty() ? 0.0 : ReadNumber(eye[axis].toStdString()).Value);
            QCOMPARE(reading.Numbers.PlaneNormal[axis],
                     normal[axis].isEmpty() ? 0.0 : ReadNumber(normal[axis].toStdString()).Value);
        }
        // Warnings are joined into "line: text" strings so that one comparison covers their
        // number, order, lines and wording.
        QStringList seen;
        for (const SceneFileWarning& warning : reading.Warnings)
            seen.append(QString::number(warning.Line) + ": " + QString::fromStdString(warning.Text));
        QCOMPARE(seen, warnings);
        // The rest of the scene is the initial one, whatever the projection.
        QVERIFY(reading.Texts.Texts == Scene::Initial().Texts);

        // Written and read again: the same scene, with no warning; a parallel one is the initial
        // file byte for byte, as the program wrote it before there was a choice.
        const std::string written = WriteSceneFile(reading.Texts);
        const SceneFileReading again = ReadSceneFile(written);
        QVERIFY(again.IsScene);
        QVERIFY(again.Texts == reading.Texts);
        QCOMPARE(again.Numbers.Eye, reading.Numbers.Eye);
        QCOMPARE(again.Numbers.PlaneNormal, reading.Numbers.PlaneNormal);
        // What a projection ignores was dropped on reading, so it is not written and cannot cause
        // a warning again.
        QVERIFY(again.Warnings.empty());
        if (kind == 0)
            QCOMPARE(written, InitialFile.toStdString());
    }

    // Whatever the panel holds is saved as a file that opens again: every number as long as a
    // field holds it, the projection's too.
    void theLongestSceneOpensAgain() {
        // 32,766 zeros and a 5 make 32,767 characters, the most that a field holds, with a value
        // of 5 that is easy to check.
        const std::string longest = std::string(MaxFieldCharacters - 1, '0') + "5";
        Scene scene;
        // All fields get the same text, so both edges of each window axis are 5. The reader
        // accepts such a scene; it checks how numbers are written and not whether the window can
        // be drawn.
        scene.Texts.fill(longest);
        scene.Speed = MaxSpeed;
        scene.Projection = {
            ProjectionChoice::Central, {longest, longest, longest}, {longest, longest, longest}};
        const std::string written = WriteSceneFile(scene);
        const SceneFileReading reading = ReadSceneFile(written);
        QVERIFY2(reading.IsScene, reading.Problem.c_str());
        QVERIFY(reading.Texts == scene);
        QCOMPARE(reading.Numbers.Values[0], 5.0);
    }

    // The page's fields hold any length; "Start", Save and Export read them all through here and
    // refuse, naming the field, a number no desktop field or scene file would hold.
    void aFieldLongerThanAFieldHoldsIsRefused() {
        Scene scene = Scene::Initial();
        // Field 13 is the y of A': four corners of three fields come before it, then its x.
        scene.Texts[13] = std::string(1'100'000, '0') + "5";
        SceneNumbers numbers;
        const std::optional<SceneFieldFailure> failure = ReadSceneNumbers(scene, numbers);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->Field, 13);
        QCOMPARE(QString::fromStdString(failure->Report),
                 "The field «A', y» holds «" + QString(20, QLatin1Char('0')) + "…" +
                     QString(19, QLatin1Char('0')) +
                     "5», 1,100,001 characters long, longer than a number may be: at most 32,767 characters");
        // Cutting from the front keeps the last 32,767 characters, the final 5 among them. This is
        // the limit itself, and it must pass.
        scene.Texts[13].erase(0, scene.Texts[13].size() - MaxFieldCharacters);
        QVERIFY(!ReadSceneNumbers(scene, numbers).has_value());
        QCOMPARE(numbers.Values[13], 5.0);
    }

    void aLongTokenIsQuotedShort() {
        // At 5,001 characters the word is under the length limit, so it is refused for its last
        // character, and the position in the message shows that the whole word was read.
        const SceneFileReading reading = Read(WithLine("A", "A = 0 0 " + QByteArray(5000, '7') + "x"));
        QVERIFY(!reading.IsScene);
        // Its start, then its end, where the fault is, and its length.
        QCOMPARE(QString::fromStdString(reading.Problem),
                 "«A, z» holds «" + QString(20, QLatin1Char('7')) + "…" + QString(19, QLatin1Char('7')) +
                     "x», 5,001 characters long, which is not a number: unexpected character 'x' at position "
                     "5,001");
    }
};

// The macro defines main and runs the tests without an application object, so each of these test
// files has to be a program of its own. The moc file is included after it because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(SceneFileTest)
#include "SceneFileTest.moc"
