#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/fraction.h"
#include "reading/exact_integers.h"

namespace core {

using reading::u128;

// A result's terms are 32-bit signed integers with a positive denominator, so a negative
// fraction may reach one further than a positive one.
inline constexpr std::uint64_t kLargestDenominator = std::numeric_limits<std::int32_t>::max();
inline constexpr std::uint64_t kLargestNegativeMagnitude = kLargestDenominator + 1;

// A mixed number whose whole number has more digits than this is beyond 32 bits even as a
// per mille: 10^13 / 1000 > 2^31.
inline constexpr std::size_t kLongestWhole = 13;

// ±magnitude/denominator, already in lowest terms, as a result with the sign on the
// numerator; zero gives zeroInput, whatever its sign. Nothing where a term does not fit.
std::optional<FractionResult> SignedFraction(bool negative, u128 magnitude, u128 denominator);

}  // namespace core
