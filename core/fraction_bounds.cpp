/*
 * Narrows an exact magnitude and denominator to a result's 32-bit terms, or gives nothing where
 * either is too large.
 */
#include "core/fraction_bounds.h"

namespace core {

std::optional<FractionResult> SignedFraction(bool negative, u128 magnitude, u128 denominator) {
    if (magnitude == 0) {
        return FractionResult{.zeroInput = true, .numerator = 0, .denominator = 1};
    }
    if (denominator > kLargestDenominator ||
        magnitude > (negative ? kLargestNegativeMagnitude : kLargestDenominator)) {
        return std::nullopt;
    }
    // Goes through 64 bits because a negative number may reach 2^31, which fits std::int32_t only
    // once negated.
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return FractionResult{
        .zeroInput = false,
        .numerator = static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude),
        .denominator = static_cast<std::int32_t>(denominator)};
}

}  // namespace core
