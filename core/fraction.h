#pragma once

#include <cstdint>

#include "core/decimal.h"

namespace core {

struct FractionResult {
    bool zeroInput = false;  // the value is zero, in whatever form it was typed; then 0/1
    std::int32_t numerator = 0;
    std::int32_t denominator = 1;
    friend bool operator==(const FractionResult&, const FractionResult&) = default;
};

// The same number, however it was typed: unlike ==, blind to zeroInput. Both are in lowest
// terms with a positive denominator, so the same number has the same terms.
inline bool SameValue(const FractionResult& a, const FractionResult& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

enum class FractionError { kNone, kInvalidOp, kOverflow };

struct FractionOutcome {
    FractionError error = FractionError::kNone;
    FractionResult fraction;  // meaningful when error is kNone
    friend bool operator==(const FractionOutcome&, const FractionOutcome&) = default;
};

// ComputeFraction without exceptions, for checking every single in bulk.
FractionOutcome TryComputeFraction(long double value) noexcept;

// Rounds value to a single and returns the shortest decimal that reads back as that single,
// as a fraction in lowest terms with a positive denominator and the sign on the numerator.
// Throws reading::EOverflow when value rounds beyond the largest single (infinities too),
// reading::EInvalidOp for NaN and for fractions that do not fit 32-bit integers.
FractionResult ComputeFraction(long double value);

// The same, telling also the shortest decimal that it reduced, unless the result is zero.
FractionResult ComputeFraction(long double value, Decimal& shortest);

}  // namespace core
