// Tests of the number reader: values of well-formed texts bit for bit, refusals with their
// positions and phrases, overflow and underflow at the ends of the double range.

#include "NumberText.h"
#include "Arithmetic.h"

#include <QTest>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

// Doubles are compared as bit patterns because 0.0 == -0.0 holds although the two differ in the
// sign bit, and because QCOMPARE on two doubles accepts values that are merely close. Copying with
// memcpy reads the representation without breaking the aliasing rules.
uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The view borrows the bytes, so the array must outlive it. Passing the size explicitly keeps a
// zero byte inside the text, which a view built from the pointer alone would take for the end.
std::string_view View(const QByteArray& text) {
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

// The decimal digits of factor × 5^exponent. Exact texts of tiny multiples of powers of two
// come from it, since factor × 2^-k is factor × 5^k × 10^-k.
QByteArray DigitsOfPowerOfFive(int factor, int exponent) {
    std::string reversed = std::to_string(factor); // a one-digit factor reads the same both ways
    // Each pass is a long multiplication by 5, with the lowest digit stored first. Factor 3 and
    // exponent 2 go "3", then 15 stored as "51", then 75 stored as "57", which comes out as "75".
    for (int step = 0; step < exponent; ++step) {
        int carry = 0;
        for (char& digit : reversed) {
            const int product = (digit - '0') * 5 + carry;
            digit = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        // One more digit is enough: the largest step is 9 * 5 + 4 = 49, so the carry never exceeds
        // 4.
        if (carry > 0) {
            reversed.push_back(static_cast<char>('0' + carry));
        }
    }
    return QByteArray::fromStdString(std::string(reversed.rbegin(), reversed.rend()));
}

// 2^1024 - 2^970: halfway between the largest double and 2^1024, where rounding turns to overflow.
const QByteArray AboveLargestHalfway =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
    "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
    "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
    "042880177904174497792";

// The lowest bit of a double's significand in the subnormal range, with the bit pattern 1. The
// rows near zero count in units of it.
const double SmallestSubnormal = 0x1p-1074;

} // namespace

// Qt Test runs the private slots as tests and fills the rows of a slot from the one of the same
// name with _data added. The names must keep matching, or a test loses its rows.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsWellFormedText_data();
    void readsWellFormedText();
    void roundsToNearest_data();
    void roundsToNearest();
    void refusesMalformedText_data();
    void refusesMalformedText();
    void readsOnlyTheGivenBytes_data();
    void readsOnlyTheGivenBytes();
    void overflows_data();
    void overflows();
    void writesShortestText_data();
    void writesShortestText();
    void writesRoundedText_data();
    void writesRoundedText();
    void writesWhatToCharsWrites();

private:
    // Declared outside the slots so that Qt Test does not run it as a test of its own. It needs
    // the row of a calling test, with the columns "text" and "expected".
    void CheckValue();
};

// Reads the row's text and compares the value with the expected double, bit for bit.
void NumberTextTest::CheckValue() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const NumberReading reading = ReadNumber(View(text));
    // A failed check leaves the function here, so Value is compared only after a successful
    // reading, and the log shows the reader's own phrase.
    QVERIFY2(reading.IsNumber, reading.Problem.c_str());
    QCOMPARE(Bits(reading.Value), Bits(expected));
}

void NumberTextTest::readsWellFormedText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("-0.4") << QByteArray("-0.4") << -0.4;
    QTest::newRow("20") << QByteArray("20") << 20.0;
    QTest::newRow("leading blank") << QByteArray(" 7") << 7.0;
    QTest::newRow("point last") << QByteArray("5.") << 5.0;
    QTest::newRow("point first") << QByteArray(".5") << 0.5;
    // A mantissa without a single digit counts as zero as long as it has a point or a complete
    // exponent. A sign or an exponent mark alone is refused in the other table.
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("1E-3") << QByteArray("1E-3") << 0.001;
    QTest::newRow("+3.25e+2") << QByteArray("+3.25e+2") << 325.0;
    QTest::newRow("exponent alone") << QByteArray("E5") << 0.0;
    QTest::newRow("point and exponent") << QByteArray(".e5") << 0.0;
    QTest::newRow("5.e-1") << QByteArray("5.e-1") << 0.5;
    QTest::newRow("trailing blanks") << QByteArray("1.5  ") << 1.5;
    QTest::newRow("blanks both sides") << QByteArray("   -5 ") << -5.0;
    QTest::newRow("exponent, trailing blank") << QByteArray("2e3 ") << 2000.0;
    // The sign must survive on a zero. Only the comparison of bits tells this row from the next
    // one.
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("positive zero") << QByteArray("+0") << 0.0;
    QTest::newRow("negative point alone") << QByteArray("-.") << -0.0;
    QTest::newRow("negative exponent alone") << QByteArray("-E5") << -0.0;
    QTest::newRow("negative zero, big exponent") << QByteArray("-0e-5") << -0.0;
    QTest::newRow("leading zeros") << QByteArray("000123.4500") << 123.45;
    // A zero mantissa stays zero whatever the exponent, so a large exponent alone must not be
    // taken for overflow.
    QTest::newRow("zero, huge exponent") << QByteArray("0e999999999") << 0.0;
    QTest::newRow("zeros, exponent beyond 64 bits") << QByteArray("0.000e99999999999999999999999") << 0.0;
    // The digit 1 stands at the 400th place after the point, so the value is 10^-400 * 10^400 = 1.
    // The exponent may be judged only together with the position of the digits; 1e400 by itself
    // overflows.
    QTest::newRow("fraction cancels exponent") << (QByteArray("0.") + QByteArray(399, '0') + "1e400") << 1.0;
    QTest::newRow("zeros cancel exponent") << (QByteArray("1") + QByteArray(400, '0') + "e-400") << 1.0;
}

void NumberTextTest::readsWellFormedText() {
    CheckValue();
}

void NumberTextTest::roundsToNearest_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // The compiler rounds these literals correctly, so they are the nearest doubles.
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1;
    // From 2^53 to 2^54 doubles are 2 apart, so 2^53 + 1 lies exactly between 2^53 and 2^53 + 2.
    // The tie goes to the neighbour whose significand is even, here the lower one; for 2^53 + 3 it
    // is the upper one, 2^53 + 4.
    QTest::newRow("2^53 + 1, tie to even below") << QByteArray("9007199254740993") << 0x1p53;
    QTest::newRow("2^53 + 3, tie to even above") << QByteArray("9007199254740995") << 0x1p53 + 4;
    // The 61st digit after the point lifts the value above the tie, so the result is the upper
    // neighbour. A reader that dropped far digits would return 2^53.
    QTest::newRow("tie broken by a far digit")
        << (QByteArray("9007199254740993.") + QByteArray(60, '0') + "1") << 0x1p53 + 2;
    QTest::newRow("just below a tie") << (QByteArray("9007199254740992.") + QByteArray(60, '9')) << 0x1p53;
    QTest::newRow("a third, 1000 digits") << (QByteArray("0.") + QByteArray(1000, '3')) << 1.0 / 3.0;
    QTest::newRow("largest subnormal") << QByteArray("2.2250738585072011e-308") << 0x0.fffffffffffffp-1022;
    QTest::newRow("smallest normal") << QByteArray("2.2250738585072014e-308") << DBL_MIN;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << DBL_MAX;
    // The halfway number ends in 2, so replacing that digit with 1 gives the whole number just
    // below it, which still rounds down to the largest double. The next row comes within 10^-40 of
    // the tie.
    QTest::newRow("just below overflow") << (AboveLargestHalfway.chopped(1) + "1") << DBL_MAX;
    QTest::newRow("just below overflow, fraction")
        << (AboveLargestHalfway.chopped(1) + "1." + QByteArray(40, '9')) << DBL_MAX;

    // Below the normal range values become subnormal or zero, and nothing faults.
    QTest::newRow("subnormal") << QByteArray("1e-310") << 1e-310;
    QTest::newRow("smallest subnormal") << QByteArray("4.9406564584124654e-324") << SmallestSubnormal;
    // Half the smallest subnormal is 2^-1075, about 2.47032822920623272e-324. The last digits 7
    // and 8 of this row and the next put the texts on either side of it.
    QTest::newRow("just under half the smallest") << QByteArray("2.4703282292062327e-324") << 0.0;
    QTest::newRow("just over half the smallest")
        << QByteArray("2.4703282292062328e-324") << SmallestSubnormal;
    // Exact ties between subnormals: 1, 3 and 5 halves of the smallest one.
    QTest::newRow("half the smallest, tie to zero") << (DigitsOfPowerOfFive(1, 1075) + "e-1075") << 0.0;
    // Appending a 1 and lowering the exponent by one adds 10^-1076 to the exact tie, just enough
    // to round up instead of to zero.
    QTest::newRow("just above half the smallest")
        << (DigitsOfPowerOfFive(1, 1075) + "1e-1076") << SmallestSubnormal;
    // In units of the smallest subnormal this is 1.5, between 1 and 2, and 2 is even. The next row
    // is 2.5, between 2 and 3, and ends at 2 as well.
    QTest::newRow("three halves, tie up to even")
        << (DigitsOfPowerOfFive(3, 1075) + "e-1075") << 2 * SmallestSubnormal;
    QTest::newRow("five halves, tie down to even")
        << (DigitsOfPowerOfFive(5, 1075) + "e-1075") << 2 * SmallestSubnormal;
    // Underflow keeps the sign, so the result is negative zero.
    QTest::newRow("negative underflow") << QByteArray("-1e-400") << -0.0;
    QTest::newRow("exponent of eleven digits") << QByteArray("1e-99999999999") << 0.0;
    QTest::newRow("exponent beyond 64 bits") << QByteArray("1000e-99999999999999999999999") << 0.0;
}

void NumberTextTest::roundsToNearest() {
    CheckValue();
}

void NumberTextTest::refusesMalformedText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<QString>("problem");
    // The parameter types turn plain literals into the exact types of the columns. Qt Test checks
    // the type of each streamed value, and a bare 0 would be an int where qsizetype is declared.
    const auto addRefusal = [](const char* name, const QByteArray& text, qsizetype position,
                               const char* problem) {
        QTest::newRow(name) << text << position << QString(problem);
    };

    const char* const sign = "a number was expected after the sign";
    addRefusal("empty", QByteArray(""), 0, "the text is empty");
    // Positions are byte offsets from 0. When something is missing at the end, the position is the
    // length of the text, here 1.
    addRefusal("blank", QByteArray(" "), 1, "the text holds only blanks");
    addRefusal("minus alone", QByteArray("-"), 1, sign);
    addRefusal("plus, blank", QByteArray("  + "), 3, sign);
    addRefusal("two signs", QByteArray("--1"), 1, "unexpected character '-'");
    addRefusal("two points", QByteArray("1.2.3"), 3, "unexpected character '.'");
    addRefusal("two points, no digits", QByteArray("..5"), 1, "unexpected character '.'");
    addRefusal("letter after digits", QByteArray("-12x"), 3, "unexpected character 'x'");
    addRefusal("comma", QByteArray("0,4"), 1, "unexpected character ','");
    addRefusal("exponent mark last", QByteArray("1e"), 2, "a digit was expected after 'e'");
    addRefusal("capital mark alone", QByteArray("E"), 1, "a digit was expected after 'E'");
    addRefusal("exponent sign last", QByteArray("1E+"), 3, "a digit was expected after the exponent sign");
    // What is missing is blamed, not the blank found in its place: the phrase names the mark,
    // while the position is that of the blank.
    addRefusal("blank in exponent", QByteArray("1e 5"), 2, "a digit was expected after 'e'");
    addRefusal("point in exponent", QByteArray("1e5.0"), 3, "unexpected character '.'");
    addRefusal("dollar", QByteArray("$10"), 0, "unexpected character '$'");
    addRefusal("tab", QByteArray("\t7"), 0, "unexpected tab");
    // The position is that of the first byte after the blanks, the '2' at offset 2, not that of
    // the blank at offset 1.
    addRefusal("blank inside", QByteArray("1 2"), 2, "only blanks may follow the number");
    addRefusal("junk after trailing blanks", QByteArray("1.5  x"), 5, "only blanks may follow the number");
    addRefusal("hexadecimal", QByteArray("0x10"), 1, "unexpected character 'x'");
    addRefusal("infinity", QByteArray("inf"), 0, "unexpected character 'i'");
    addRefusal("digit group", QByteArray("1_000"), 1, "unexpected character '_'");
    // The explicit length keeps the zero byte in the array; without it the text would end after
    // the '1'.
    addRefusal("zero byte", QByteArray("1\0", 2), 1, "unexpected control character");
    // The sign takes three bytes, and the first of them, at offset 1, is the one reported.
    addRefusal("euro sign in UTF-8", QByteArray("5\xE2\x82\xAC"), 1, "unexpected non-ASCII character");
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows, so "\x92" joined to the 5 would be read as one longer escape.
    addRefusal("minus sign in UTF-8",
               QByteArray("\xE2\x88\x92"
                          "5"),
               0, "unexpected non-ASCII character");
}

void NumberTextTest::refusesMalformedText() {
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, position);
    QFETCH(QString, problem);

    const NumberReading reading = ReadNumber(View(text));
    QVERIFY(!reading.IsNumber);
    QCOMPARE(reading.ErrorPosition, static_cast<std::size_t>(position));
    QCOMPARE(QString::fromStdString(reading.Problem), problem);
    // The panel names the character itself exactly when the reader blames that character.
    QCOMPARE(reading.UnexpectedCharacter, problem.startsWith(QLatin1String("unexpected")));
}

void NumberTextTest::readsOnlyTheGivenBytes_data() {
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // The bytes past the view would change the outcome if the reader looked at them.
    QTest::newRow("digits cut") << QByteArray("12345") << qsizetype(2) << true << 12.0;
    // In refused rows the value is only a filler and is not compared.
    QTest::newRow("exponent cut after mark") << QByteArray("1e5") << qsizetype(2) << false << 0.0;
    QTest::newRow("sign cut") << QByteArray("-5") << qsizetype(1) << false << 0.0;
    QTest::newRow("junk cut off") << QByteArray("7x") << qsizetype(1) << true << 7.0;
    QTest::newRow("empty view") << QByteArray("9") << qsizetype(0) << false << 0.0;
}

void NumberTextTest::readsOnlyTheGivenBytes() {
    QFETCH(QByteArray, buffer);
    QFETCH(qsizetype, length);
    QFETCH(bool, isNumber);
    QFETCH(double, value);

    // Only the view is shortened. The remaining bytes stay in memory right behind it, where a
    // reader that ran too far would find them.
    const NumberReading reading = ReadNumber(View(buffer).substr(0, static_cast<std::size_t>(length)));
    QCOMPARE(reading.IsNumber, isNumber);
    if (isNumber) {
        QCOMPARE(Bits(reading.Value), Bits(value));
    } else {
        // Each refused row breaks off where more was needed, so the error lies at the end of the
        // view: 2 for "1e", 1 for "-" and 0 for the empty one.
        QCOMPARE(reading.ErrorPosition, static_cast<std::size_t>(length));
    }
}

void NumberTextTest::overflows_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("1e400") << QByteArray("1e400");
    QTest::newRow("-1e400") << QByteArray("-1e400");
    QTest::newRow("1.8e308") << QByteArray("1.8e308");
    // The halfway point is about 1.79769313486231581e308, so this text lies above it, while the
    // one ending in 57 still reads as the largest double.
    QTest::newRow("just over the largest") << QByteArray("1.7976931348623159e308");
    // The largest double has an odd significand, all ones, so the tie goes to 2^1024, which is out
    // of range.
    QTest::newRow("halfway to 2^1024, tie rounds up") << AboveLargestHalfway;
    QTest::newRow("with trailing blanks") << QByteArray(" 1e309  ");
    // The digit stands at 10^-101, so the value is 10^-101 * 10^410 = 10^309, beyond the range
    // despite the small fraction.
    QTest::newRow("fraction outweighed") << (QByteArray("0.") + QByteArray(100, '0') + "1e410");
    // The exponent is 2^31, one more than a signed 32-bit integer holds.
    QTest::newRow("exponent beyond 32 bits") << QByteArray("1e2147483648");
    QTest::newRow("exponent beyond 64 bits") << QByteArray("1e99999999999999999999");
    QTest::newRow("huge digit string") << (QByteArray("1") + QByteArray(400, '0'));
    QTest::newRow("huge negative digit string") << (QByteArray("-9") + QByteArray(100000, '9') + ".5");
}

void NumberTextTest::overflows() {
    QFETCH(QByteArray, text);

    try {
        ReadNumber(View(text));
        // Reached only if the reader returned normally. Overflow is reported by an exception, not
        // by a reading with a problem phrase.
        QFAIL("no fault");
    } catch (const FloatFault& fault) {
        QCOMPARE(fault.Kind(), FloatFaultKind::Overflow);
        QCOMPARE(QString(fault.what()), "Floating point overflow");
    }
}

void NumberTextTest::writesShortestText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a tenth") << 0.1 << QByteArray("0.1");
    QTest::newRow("a hundred") << 100.0 << QByteArray("100");
    // The exponent form is shorter: it wins.
    QTest::newRow("a hundred thousand") << 1e5 << QByteArray("1e+05");
    // "1e-04" has five characters and "0.0001" six, so the exponent form wins. In the next row
    // "0.001" and "1e-03" both have five, and a tie goes to the fixed form.
    QTest::newRow("a ten-thousandth") << 1e-4 << QByteArray("1e-04");
    QTest::newRow("a thousandth, a tie") << 1e-3 << QByteArray("0.001");
    QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
    QTest::newRow("large power of ten") << 1e300 << QByteArray("1e+300");
    // No double equals 10^23, but the nearest one is still identified by the single digit 1.
    QTest::newRow("1e23, not exact") << 1e23 << QByteArray("1e+23");
    // A whole number too large for its shortest digits: every digit, exactly.
    QTest::newRow("exact whole number") << 12345678901234567890.0 << QByteArray("12345678901234567168");
    // The value is about 4.94e-324, yet one digit is enough, because no other double is nearer to
    // 5e-324.
    QTest::newRow("smallest subnormal") << SmallestSubnormal << QByteArray("5e-324");
    QTest::newRow("largest double") << DBL_MAX << QByteArray("1.7976931348623157e+308");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("-0");
}

void NumberTextTest::writesShortestText() {
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ShortestText(value)), text);
}

void NumberTextTest::writesRoundedText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("figures");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("three figures") << 123456.0 << 3 << QByteArray("1.23e+05");
    QTest::newRow("trailing zeros dropped") << 2.5 << 3 << QByteArray("2.5");
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13, and the even last
    // digit wins.
    QTest::newRow("half to even digits") << 0.125 << 2 << QByteArray("0.12");
    // The rounded text is larger than the largest double. Reading it back would overflow, as the
    // 1.8e308 row shows.
    QTest::newRow("largest double") << DBL_MAX << 2 << QByteArray("1.8e+308");
}

void NumberTextTest::writesRoundedText() {
    QFETCH(double, value);
    QFETCH(int, figures);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(RoundedText(value, figures)), text);
}

void NumberTextTest::writesWhatToCharsWrites() {
#if defined(__cpp_lib_to_chars)
    // Where the standard library has them, its to_chars texts are the reference: random doubles
    // from raw bits, and short decimals, which are where the fixed and exponent forms compete.
    std::mt19937_64 random(20261215);
    for (int count = 0; count < 200000; ++count) {
        double value = 0;
        const uint64_t bits = random();
        // Even rounds reinterpret all 64 bits as a double, which spreads the values over the whole
        // exponent range. Odd rounds take a whole number below 100000 times a power of ten from
        // 10^-25 to 10^24; after the shift 24 bits remain, so the int is never negative.
        if (count % 2 == 0)
            std::memcpy(&value, &bits, sizeof value);
        else
            value =
                static_cast<double>(bits % 100000) * std::pow(10.0, static_cast<int>(bits >> 40) % 50 - 25);
        // Raw bits can also form an infinity or a NaN, which are left out of the comparison.
        if (!std::isfinite(value))
            continue;
        // Room to spare: with 17 figures, a sign and a three-digit exponent, a text such as
        // -1.2345678901234567e-308 takes 24 characters.
        char buffer[64];
        // to_chars writes no terminating zero, so the length of the text comes from the returned
        // pointer.
        const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
        QCOMPARE(QByteArray::fromStdString(ShortestText(value)),
                 QByteArray(buffer, int(shortest.ptr - buffer)));
        // From 1 to 17 figures; 17 are enough to tell any two doubles apart.
        const int figures = 1 + static_cast<int>((bits >> 20) % 17);
        const auto rounded =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, figures);
        QCOMPARE(QByteArray::fromStdString(RoundedText(value, figures)),
                 QByteArray(buffer, int(rounded.ptr - buffer)));
    }
#else
    // Without the reference the test is reported as skipped, not as passed.
    QSKIP("this standard library has no to_chars for double");
#endif
}

// The generated main creates no application object, so the tests here must not depend on one.
QTEST_APPLESS_MAIN(NumberTextTest)

#include "NumberTextTest.moc"
