// Tests of the checked arithmetic: rounding to a stored double, extended division and
// rounding to a pixel coordinate, each with the fault the FPU would raise in its place.
#include "Arithmetic.h"
#include "EngineTestSupport.h"
#include "ExtendedTestSupport.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

namespace {

// Inputs are written as text, decimal or hexadecimal, so that a row can hold any extended value.
Extended FromText(const QByteArray& text) {
    return FromLongDouble(std::strtold(text.constData(), nullptr));
}

} // namespace

class ArithmeticTest : public QObject {
    Q_OBJECT

private slots:
    void faultTexts_data() {
        QTest::addColumn<FloatFaultKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("overflow") << FloatFaultKind::Overflow << "Floating point overflow";
        QTest::newRow("division by zero")
            << FloatFaultKind::DivisionByZero << "Floating point division by zero";
        QTest::newRow("invalid operation")
            << FloatFaultKind::InvalidOperation << "Invalid floating point operation";
    }
    void faultTexts() {
        QFETCH(FloatFaultKind, kind);
        QFETCH(QString, text);
        const FloatFault fault(kind);
        QCOMPARE(QString::fromLatin1(fault.what()), text);
        QCOMPARE(fault.Kind(), kind);
    }

    void storeDouble_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<double>("expected");
        QTest::newRow("nearest to a tenth") << QByteArray("0.1") << 0.1;
        QTest::newRow("tie rounds down to even") << QByteArray("0x1.00000000000008p+0") << 1.0;
        QTest::newRow("tie rounds up to even") << QByteArray("0x1.00000000000018p+0") << 0x1.0000000000002p+0;
        QTest::newRow("just above a tie") << QByteArray("0x1.0000000000000802p+0") << 0x1.0000000000001p+0;
        QTest::newRow("just above the largest double")
            << QByteArray("0x1.fffffffffffff4p+1023") << 0x1.fffffffffffffp+1023;
        QTest::newRow("subnormal") << QByteArray("0x1p-1070") << 0x1p-1070;
        QTest::newRow("underflow to zero") << QByteArray("1e-400") << 0.0;
        QTest::newRow("negative underflow to zero") << QByteArray("-1e-400") << -0.0;
        QTest::newRow("infinity carried") << QByteArray("inf") << HUGE_VAL;
        QTest::newRow("NaN carried") << QByteArray("nan") << std::nan("");
    }
    void storeDouble() {
        QFETCH(QByteArray, input);
        QFETCH(double, expected);
        QCOMPARE(Exact(StoreDouble(FromText(input))), Exact(expected));
    }

    void storeDoubleFaults_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("tie above the largest double rounds to infinity")
            << QByteArray("0x1.fffffffffffff8p+1023");
        QTest::newRow("negative beyond range") << QByteArray("-1e309");
        QTest::newRow("far beyond range") << QByteArray("1e4000");
    }
    void storeDoubleFaults() {
        QFETCH(QByteArray, input);
        QCOMPARE(FaultOf([&] { StoreDouble(FromText(input)); }), QString("Floating point overflow"));
    }

    void divide_data() {
        QTest::addColumn<QByteArray>("dividend");
        QTest::addColumn<QByteArray>("divisor");
        QTest::addColumn<QByteArray>("quotient");
        QTest::newRow("exact") << QByteArray("1") << QByteArray("4") << QByteArray("0.25");
        // Not rounded to double: a third keeps its 64-bit significand.
        QTest::newRow("extended third")
            << QByteArray("1") << QByteArray("3") << QByteArray("0xa.aaaaaaaaaaaaaabp-5");
        QTest::newRow("negative zero dividend") << QByteArray("-0") << QByteArray("5") << QByteArray("-0");
        QTest::newRow("NaN dividend") << QByteArray("nan") << QByteArray("2") << QByteArray("nan");
    }
    void divide() {
        QFETCH(QByteArray, dividend);
        QFETCH(QByteArray, divisor);
        QFETCH(QByteArray, quotient);
        const Extended actual = Divide(FromText(dividend), FromText(divisor));
        const Extended expected = FromText(quotient);
        if (IsNaN(expected)) {
            QVERIFY(IsNaN(actual));
        } else {
            QVERIFY2(actual == expected, HexText(actual).c_str());
            QCOMPARE(SignBit(actual), SignBit(expected));
        }
    }

    void divideFaults_data() {
        QTest::addColumn<QByteArray>("dividend");
        QTest::addColumn<QByteArray>("divisor");
        QTest::addColumn<QString>("text");
        QTest::newRow("one by zero") << QByteArray("1") << QByteArray("0")
                                     << "Floating point division by zero";
        QTest::newRow("negative by negative zero")
            << QByteArray("-3") << QByteArray("-0") << "Floating point division by zero";
        QTest::newRow("tiny by zero")
            << QByteArray("1e-4940") << QByteArray("0") << "Floating point division by zero";
        QTest::newRow("zero by zero")
            << QByteArray("0") << QByteArray("0") << "Invalid floating point operation";
        QTest::newRow("negative zero by zero")
            << QByteArray("-0") << QByteArray("0") << "Invalid floating point operation";
        QTest::newRow("NaN by zero") << QByteArray("nan") << QByteArray("0")
                                     << "Invalid floating point operation";
    }
    void divideFaults() {
        QFETCH(QByteArray, dividend);
        QFETCH(QByteArray, divisor);
        QFETCH(QString, text);
        QCOMPARE(FaultOf([&] { Divide(FromText(dividend), FromText(divisor)); }), text);
    }

    void roundToPixel_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int32_t>("expected");
        QTest::newRow("287.5 to even above") << QByteArray("287.5") << 288;
        QTest::newRow("312.5 to even below") << QByteArray("312.5") << 312;
        QTest::newRow("212.5") << QByteArray("212.5") << 212;
        QTest::newRow("187.5") << QByteArray("187.5") << 188;
        QTest::newRow("-2.5") << QByteArray("-2.5") << -2;
        QTest::newRow("-0.5") << QByteArray("-0.5") << 0;
        QTest::newRow("1.5") << QByteArray("1.5") << 2;
        QTest::newRow("just below a half") << QByteArray("0x1.fffffffffffffffep-2") << 0;
        // Above the tie only in the 64-bit significand: a double would have lost the difference.
        QTest::newRow("just above a half") << QByteArray("0x1.0000000000000002p-1") << 1;
        QTest::newRow("highest") << QByteArray("2147483647.49") << 2147483647;
        QTest::newRow("tie below the highest") << QByteArray("2147483646.5") << 2147483646;
        QTest::newRow("tie to the lowest") << QByteArray("-2147483648.5") << int32_t(-2147483647 - 1);
    }
    void roundToPixel() {
        QFETCH(QByteArray, input);
        QFETCH(int32_t, expected);
        QCOMPARE(RoundToPixel(FromText(input)), expected);
    }

    void roundToPixelFaults_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("tie above the highest") << QByteArray("2147483647.5");
        QTest::newRow("one past the highest") << QByteArray("2147483648");
        QTest::newRow("below the lowest") << QByteArray("-2147483648.75");
        QTest::newRow("far beyond") << QByteArray("1e30");
        QTest::newRow("infinity") << QByteArray("inf");
        QTest::newRow("negative infinity") << QByteArray("-inf");
        QTest::newRow("NaN") << QByteArray("nan");
    }
    void roundToPixelFaults() {
        QFETCH(QByteArray, input);
        QCOMPARE(FaultOf([&] { RoundToPixel(FromText(input)); }),
                 QString("Invalid floating point operation"));
    }
};

QTEST_APPLESS_MAIN(ArithmeticTest)
#include "ArithmeticTest.moc"
