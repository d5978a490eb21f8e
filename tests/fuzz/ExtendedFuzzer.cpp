// A libFuzzer target for Extended: each input is an operation, two x87 operands and the raw
// bits of a conversion's argument, and the x87 judges the result bit for bit.

#include "ExtendedOracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The bytes of one case: the operation, then each operand's significand and sign-and-exponent,
// then the raw bits; a short input is padded with zeros.
struct FuzzCase {
    uint8_t Operation = 0;
    uint64_t LeftSignificand = 0;
    uint16_t LeftSignAndExponent = 0;
    uint64_t RightSignificand = 0;
    uint16_t RightSignAndExponent = 0;
    uint64_t Raw = 0;
};

FuzzCase Decode(const uint8_t* data, std::size_t size) {
    uint8_t bytes[29] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    FuzzCase fuzzCase;
    fuzzCase.Operation = bytes[0];
    std::memcpy(&fuzzCase.LeftSignificand, bytes + 1, 8);
    std::memcpy(&fuzzCase.LeftSignAndExponent, bytes + 9, 2);
    std::memcpy(&fuzzCase.RightSignificand, bytes + 11, 8);
    std::memcpy(&fuzzCase.RightSignAndExponent, bytes + 19, 2);
    std::memcpy(&fuzzCase.Raw, bytes + 21, 8);
    return fuzzCase;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const FuzzCase fuzzCase = Decode(data, size);
    const auto operation =
        static_cast<X87Operation>(fuzzCase.Operation % static_cast<int>(X87Operation::Count));
    const long double left = X87Operand(fuzzCase.LeftSignAndExponent, fuzzCase.LeftSignificand);
    const long double right = X87Operand(fuzzCase.RightSignAndExponent, fuzzCase.RightSignificand);
    if (const std::optional<std::string> difference = X87Difference(operation, left, right, fuzzCase.Raw)) {
        std::fprintf(stderr, "Extended differs from the x87: %s\n", difference->c_str());
        std::abort();
    }
    return 0;
}
