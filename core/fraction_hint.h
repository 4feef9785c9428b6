#pragma once

#include <optional>

#include "core/fraction.h"
#include "reading/plain_decimal.h"

namespace core {

// The simplest fraction that a pupil probably meant by a rounded decimal, 0,143 for 1/7:
// of all fractions whose decimal, rounded to the typed n places, gives the typed digits,
// the one with the smallest denominator q, where q² ≤ 10^(n−1). That bound keeps chance
// matches to about 3 in 100 random inputs. Only for at least 3 typed fraction digits, no
// exponent, at most 18 digits in all and a fraction that fits 32 bits; computed from the
// typed digits, exactly.
struct MeantFraction {
    FractionResult fraction;
    bool exact = false;  // its decimal is the typed number itself, 52534335,625 for 420274685/8
    friend bool operator==(const MeantFraction&, const MeantFraction&) = default;
};
std::optional<MeantFraction> FractionMeantBy(const reading::PlainDecimal& number);

}  // namespace core
