#include "core/simplest_fraction.h"

#include "reading/exact_integers.h"

namespace core {

// Continued fractions: an integer in the interval is the answer; otherwise both ends share
// their integer part w, and the answer is w + 1/x for the simplest x between the
// reciprocals of their fractional parts. Each step is one of Euclid's, so the depth stays
// below a hundred for 64-bit ends.
std::optional<Ratio> SimplestFractionBetween(Ratio lower, Ratio upper,
                                             std::uint64_t maxDenominator) {
    const std::uint64_t whole = lower.numerator / lower.denominator;
    if (lower.numerator % lower.denominator == 0) {
        return Ratio{.numerator = whole, .denominator = 1};
    }
    if (reading::u128{whole + 1} * upper.denominator <= upper.numerator) {
        return Ratio{.numerator = whole + 1, .denominator = 1};
    }
    // upper - whole = upper.numerator' / upper.denominator, and its reciprocal is the
    // lower end of the inner interval.
    const std::optional<Ratio> inner =
        SimplestFractionBetween({.numerator = upper.denominator,
                                 .denominator = upper.numerator - whole * upper.denominator},
                                {.numerator = lower.denominator,
                                 .denominator = lower.numerator - whole * lower.denominator},
                                maxDenominator);
    if (!inner || inner->numerator > maxDenominator) {
        return std::nullopt;
    }
    const reading::u128 numerator = reading::u128{whole} * inner->numerator + inner->denominator;
    if (numerator > UINT64_MAX) {
        return std::nullopt;
    }
    return Ratio{.numerator = static_cast<std::uint64_t>(numerator),
                 .denominator = inner->numerator};
}

}  // namespace core
