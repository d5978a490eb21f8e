#pragma once
// Extended-precision arithmetic and its faults. Formulas run in Extended (64-bit significand);
// a value is rounded to double only where it is stored. Instead of hardware traps every store,
// division and rounding to a pixel is checked and a FloatFault thrown.

#include "Extended.h"

#include <cstdint>
#include <stdexcept>

// The processor's three faults, and one the central projection adds: a point on the far side of
// the eye from the drawing plane, which no picture can show. That one is no arithmetic fault, but
// it ends a run where the others do and is reported as they are.
enum class FloatFaultKind { Overflow, DivisionByZero, InvalidOperation, BehindEye };

// A fault of the run's arithmetic, carrying the text the user sees: "Floating point overflow",
// "Floating point division by zero", "Invalid floating point operation", "A point lies behind
// the eye".
class FloatFault : public std::runtime_error {
public:
    explicit FloatFault(FloatFaultKind kind);
    FloatFaultKind Kind() const noexcept { return kind_; }

private:
    FloatFaultKind kind_;
};

// Rounds to the nearest double, ties to even. A result beyond the range of a double is
// "Floating point overflow"; a tiny one becomes subnormal or zero without a fault.
double StoreDouble(Extended value);

// dividend / divisor in extended precision. A zero divisor is "Floating point division by zero",
// or "Invalid floating point operation" when the dividend is zero or NaN as well.
Extended Divide(Extended dividend, Extended divisor);

// Rounds half to even, like the FPU, to a signed 32-bit integer. A result outside
// -2147483648 .. 2147483647, or NaN, is "Invalid floating point operation".
int32_t RoundToPixel(Extended value);
