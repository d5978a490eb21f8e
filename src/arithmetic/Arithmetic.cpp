// Checked extended-precision arithmetic: every store, division and rounding to a pixel is
// tested before it happens and raises the FPU's fault instead of producing a value.
#include "Arithmetic.h"

#include <cmath>

namespace {

// Marks a fault's text for the message catalogue; the arithmetic sits below the translation
// calls, so whoever shows the text translates it.
constexpr const char* Marked(const char* text) {
    return text;
}

const char* FaultText(FloatFaultKind kind) {
    switch (kind) {
    case FloatFaultKind::Overflow:
        return Marked("Floating point overflow");
    case FloatFaultKind::DivisionByZero:
        return Marked("Floating point division by zero");
    case FloatFaultKind::InvalidOperation:
        return Marked("Invalid floating point operation");
    case FloatFaultKind::BehindEye:
        return Marked("A point lies behind the eye");
    }
    return Marked("Invalid floating point operation");
}

} // namespace

FloatFault::FloatFault(FloatFaultKind kind) : std::runtime_error(FaultText(kind)), kind_(kind) {}

double StoreDouble(Extended value) {
    const double stored = static_cast<double>(value); // rounds to nearest, ties to even
    // Only a finite value that rounds to infinity overflows; an infinity or a NaN that is
    // already there is carried through, as the FPU's store does.
    if (std::isinf(stored) && IsFinite(value))
        throw FloatFault(FloatFaultKind::Overflow);
    return stored;
}

Extended Divide(Extended dividend, Extended divisor) {
    if (divisor == Extended()) {
        if (dividend == Extended() || IsNaN(dividend))
            throw FloatFault(FloatFaultKind::InvalidOperation);
        throw FloatFault(FloatFaultKind::DivisionByZero);
    }
    return dividend / divisor;
}

int32_t RoundToPixel(Extended value) {
    // Rounds half to even, like the FPU's conversion to an integer; a NaN has no integer either.
    const std::optional<int32_t> pixel = value.RoundedToInt32();
    if (!pixel)
        throw FloatFault(FloatFaultKind::InvalidOperation);
    return *pixel;
}
