#pragma once

#include <cstdint>

namespace core {

struct FractionResult {
    bool zeroInput = false;  // the input is zero as a single; numerator 0, denominator 1
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    friend bool operator==(const FractionResult&, const FractionResult&) = default;
};

// Rounds value to a single and returns the shortest decimal that reads back as that single,
// as a fraction in lowest terms with a positive denominator and the sign on the numerator.
// Throws platform::EOverflow when value rounds beyond the largest single (infinities too),
// platform::EInvalidOp for NaN and for fractions that do not fit 32-bit integers.
FractionResult ComputeFraction(long double value);

}  // namespace core
