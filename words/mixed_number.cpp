/*
 * Splits a fraction's magnitude by integer division into whole part and remainder, with the sign
 * written once in front: -11/4 gives 2 and remainder 3.
 */
#include "words/mixed_number.h"

#include <cstdint>
#include <cstdlib>

#include "words/joined.h"
#include "words/written_fraction.h"

namespace words {

bool HasMixedNumber(const core::FractionResult& fraction) {
    return fraction.denominator != 1 && std::llabs(fraction.numerator) > fraction.denominator;
}

// Expects a fraction that passes HasMixedNumber; otherwise the whole part can be 0.
std::string WrittenMixedNumber(const core::FractionResult& fraction) {
    const std::int64_t magnitude = std::llabs(fraction.numerator);
    return Joined({fraction.numerator < 0 ? "-" : "",
                   WrittenInteger(magnitude / fraction.denominator), " ",
                   WrittenFraction(magnitude % fraction.denominator, fraction.denominator)});
}

}  // namespace words
