// Extended against the x87, the processor whose arithmetic it reproduces: every operation and
// conversion on random operands drawn where rounding is hard (exponent gaps 0 to 130, carries,
// exact ties, subnormal results, overflow, zeros, infinities and NaNs), compared bit for bit;
// and the constants the engine writes as exact values, derived from the x87's own and from MPFR.
//
// VEXLAR_DIFFERENTIAL_OPERATIONS sets the number of operations of each kind (default 400000),
// for a longer run by hand.
#include "ExtendedOracle.h"
#include "Geometry.h"
#include "ViewEngine.h"

#include <QTest>

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr int Bias = 16383;
constexpr uint64_t IntegerBit = uint64_t{1} << 63;

// Operands from the generator's raw 64-bit output, so the same seed gives the same operands
// with every standard library.
class OperandSource {
public:
    explicit OperandSource(uint64_t seed) : random_(seed) {}

    uint64_t Raw() { return random_(); }
    // 0 .. count - 1; the bias of the remainder does not matter here.
    int Below(int count) { return static_cast<int>(random_() % static_cast<uint64_t>(count)); }

    // A significand with the integer bit set: random, or cut off below a random place so that
    // sums, products and conversions land exactly on ties and exact results, or an extreme.
    uint64_t Significand() {
        const uint64_t bits = random_() | IntegerBit;
        switch (Below(8)) {
        case 0:
            return ~uint64_t{0};
        case 1:
            return IntegerBit | (random_() & 1);
        case 2:
        case 3:
        case 4: {
            const int cut = Below(64);
            const uint64_t kept = cut == 0 ? bits : (bits >> cut) << cut;
            return kept | (Below(2) == 0 ? uint64_t{1} << cut : 0) | IntegerBit;
        }
        default:
            return bits;
        }
    }

    long double Operand(int field) {
        const uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
        field = std::clamp(field, 0, 0x7fff);
        uint64_t significand = Significand();
        if (field == 0)
            significand >>= Below(64); // a subnormal, down to the smallest
        return X87Operand(static_cast<uint16_t>(sign | field), significand);
    }

    // One of the special values, or an extreme of the range.
    long double Special() {
        switch (Below(7)) {
        case 0:
            return X87Operand(Below(2) == 0 ? 0 : 0x8000, 0); // a zero
        case 1:
            return X87Operand(Below(2) == 0 ? 0x7fff : 0xffff, IntegerBit); // an infinity
        case 2:
            return X87Operand(Below(2) == 0 ? 0x7fff : 0xffff, random_()); // a quiet NaN
        case 3:
            return X87Operand(Below(2) == 0 ? 0 : 0x8000, 1); // the smallest subnormal
        case 4:
            return X87Operand(Below(2) == 0 ? 0x7ffe : 0xfffe, ~uint64_t{0}); // the largest finite
        case 5:
            return X87Operand(Below(2) == 0 ? 1 : 0x8001, IntegerBit); // the smallest normal
        default:
            return Operand(Bias + Below(3) - 1);
        }
    }

    // A pair of operands for the operation, from one of several regions where rounding is hard.
    std::pair<long double, long double> Pair(X87Operation operation) {
        const int gap = Below(131) * (Below(2) == 0 ? 1 : -1);
        switch (Below(8)) {
        case 0: { // ordinary magnitudes, exponents 0 to 130 apart
            const int field = Bias + Below(64) - 32;
            return {Operand(field), Operand(field + gap)};
        }
        case 1: { // results near and below the smallest normal
            const int offset = Below(80) - 72;
            const int field = 1 + Below(32766);
            if (operation == X87Operation::Multiply)
                return {Operand(field), Operand(Bias + 1 - field + offset)};
            if (operation == X87Operation::Divide)
                return {Operand(field), Operand(field - 1 + Bias - offset)};
            return {Operand(Below(140)), Operand(Below(140))};
        }
        case 2: { // results near and beyond the largest finite value
            const int offset = Below(8) - 4;
            const int field = 1 + Below(32766);
            if (operation == X87Operation::Multiply)
                return {Operand(field), Operand(0x7ffe + Bias - field + offset)};
            if (operation == X87Operation::Divide)
                return {Operand(field), Operand(field + Bias - 0x7ffe - offset)};
            return {Operand(0x7ffe - Below(3)), Operand(0x7ffe - Below(130))};
        }
        case 3: // specials against anything
            return Below(2) == 0 ? std::pair{Special(), Special()}
                                 : std::pair{Special(), Operand(Bias + gap)};
        case 4: // the range of a pixel coordinate, with halves and its edges
            return {Operand(Bias - 2 + Below(36)), Operand(Bias - 2 + Below(36))};
        case 5: // the edges of the double range: subnormal doubles, overflow to infinity
            return {Operand(Bias - 1022 - Below(70)), Operand(Bias + 1023 + Below(2))};
        case 6: // anywhere in the range
            return {Operand(Below(0x7fff)), Operand(Below(0x7fff))};
        default: { // close in value: cancellation
            const long double left = Operand(Bias + Below(64) - 32);
            const Extended nudge = Extended::Scaled(Raw() >> Below(64), -Below(140));
            return {left, ToLongDouble(FromLongDouble(left) - nudge * FromLongDouble(left))};
        }
        }
    }

private:
    std::mt19937_64 random_;
};

qint64 OperationsOfEachKind() {
    bool ok = false;
    const qint64 count = qEnvironmentVariableIntValue("VEXLAR_DIFFERENTIAL_OPERATIONS", &ok);
    return ok && count > 0 ? count : 400000;
}

} // namespace

class ExtendedTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheX87_data() {
        QTest::addColumn<int>("operation");
        for (int operation = 0; operation < int(X87Operation::Count); ++operation)
            QTest::newRow(X87OperationName(X87Operation(operation))) << operation;
    }
    void matchesTheX87() {
        QFETCH(int, operation);
        const auto tested = X87Operation(operation);
        OperandSource source(20261215 + uint64_t(operation));
        const qint64 count = OperationsOfEachKind();
        for (qint64 index = 0; index < count; ++index) {
            const auto [left, right] = source.Pair(tested);
            const std::optional<std::string> difference = X87Difference(tested, left, right, source.Raw());
            if (difference)
                QFAIL(difference->c_str());
        }
        qInfo("%lld operations, no difference", count);
    }

    // The sphere path's 0.05 and 1.05 are the x87's long double literals.
    void curveConstants() {
        QCOMPARE(HexText(ViewEngine::CurveStep), HexText(FromLongDouble(0.05L)));
        QCOMPARE(HexText(ViewEngine::CurveEnd), HexText(FromLongDouble(1.05L)));
    }

    // The turn's cosine and sine are what the x87's cosl and sinl give for the turn angle and
    // its negative.
    void turnConstants() {
        const long double angle = TurnAngle;
        QCOMPARE(HexText(TurnCosine), HexText(FromLongDouble(std::cos(angle))));
        QCOMPARE(HexText(TurnCosine), HexText(FromLongDouble(std::cos(-angle))));
        QCOMPARE(HexText(TurnSine), HexText(FromLongDouble(std::sin(angle))));
        QCOMPARE(HexText(-TurnSine), HexText(FromLongDouble(std::sin(-angle))));
    }

    // MPFR rounds correctly: the constants are the exact values rounded once to 64 bits, and
    // 0.05 and 1.05 are the decimals rounded once.
    void constantsAreCorrectlyRounded() {
        mpfr_t angle;
        mpfr_t value;
        mpfr_init2(angle, 53);
        mpfr_init2(value, 64);
        const auto rounded = [&] { return HexText(FromLongDouble(mpfr_get_ld(value, MPFR_RNDN))); };
        mpfr_set_d(angle, TurnAngle, MPFR_RNDN);
        mpfr_cos(value, angle, MPFR_RNDN);
        const std::string cosine = rounded();
        mpfr_sin(value, angle, MPFR_RNDN);
        const std::string sine = rounded();
        mpfr_set_str(value, "0.05", 10, MPFR_RNDN);
        const std::string step = rounded();
        mpfr_set_str(value, "1.05", 10, MPFR_RNDN);
        const std::string end = rounded();
        mpfr_clear(angle);
        mpfr_clear(value);
        QCOMPARE(HexText(TurnCosine), cosine);
        QCOMPARE(HexText(TurnSine), sine);
        QCOMPARE(HexText(ViewEngine::CurveStep), step);
        QCOMPARE(HexText(ViewEngine::CurveEnd), end);
    }
};

QTEST_APPLESS_MAIN(ExtendedTest)
#include "ExtendedTest.moc"
