// Checked extended-precision arithmetic: every store, division and rounding to a pixel is
// tested before it happens and raises the FPU's fault instead of producing a value.
#include "Arithmetic.h"

#include <cmath>

namespace {

const char* FaultText(FloatFaultKind kind) {
    switch (kind) {
    case FloatFaultKind::Overflow:
        return "Floating point overflow";
    case FloatFaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FloatFaultKind::InvalidOperation:
        return "Invalid floating point operation";
    }
    return "Invalid floating point operation";
}

// The limits of a signed 32-bit pixel coordinate, exact in extended precision.
constexpr Extended LowestPixel = -2147483648.0L;
constexpr Extended HighestPixel = 2147483647.0L;

} // namespace

FloatFault::FloatFault(FloatFaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

double StoreDouble(Extended value) {
    const double stored = static_cast<double>(value); // rounds to nearest, ties to even
    // Only a finite value that rounds to infinity overflows; an infinity or a NaN that is
    // already there is carried through, as the FPU's store does.
    if (std::isinf(stored) && std::isfinite(value))
        throw FloatFault(FloatFaultKind::Overflow);
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == 0.0L) {
        if (dividend == 0.0L || std::isnan(dividend))
            throw FloatFault(FloatFaultKind::InvalidOperation);
        throw FloatFault(FloatFaultKind::DivisionByZero);
    }
    return dividend / divisor;
}

int32_t RoundToPixel(Extended value) {
    // rintl rounds in the current mode, which is to nearest with ties to even. It differs from
    // nearbyintl only in raising the inexact flag, which nothing traps, and it is some sixty
    // times faster, since nearbyintl saves and restores the whole FPU environment.
    const Extended rounded = std::rintl(value);
    // Written so that a NaN fails the test as well.
    if (!(rounded >= LowestPixel && rounded <= HighestPixel))
        throw FloatFault(FloatFaultKind::InvalidOperation);
    // The value is integral already; lrintl converts it without the two control-word switches
    // that a truncating cast costs.
    return static_cast<int32_t>(std::lrintl(rounded));
}
