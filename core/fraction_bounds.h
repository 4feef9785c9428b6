#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "core/fraction.h"
#include "reading/u128.h"

namespace core {

using reading::u128;

// A result's terms are 32-bit signed integers with a positive denominator, so a negative
// fraction may reach one further than a positive one.
inline constexpr std::uint64_t kLargestDenominator = std::numeric_limits<std::int32_t>::max();
inline constexpr std::uint64_t kLargestNegativeMagnitude = kLargestDenominator + 1;

// ±magnitude/denominator, already in lowest terms, as a result with the sign on the
// numerator; zero gives zeroInput, whatever its sign. Nothing where a term does not fit.
std::optional<FractionResult> SignedFraction(bool negative, u128 magnitude, u128 denominator);

}  // namespace core
