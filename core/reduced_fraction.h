#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/simplest_fraction.h"

namespace core {

// numeratorDigits/denominatorDigits in lowest terms, both digit runs of any length and the
// denominator not zero; nothing when a term of the reduced fraction exceeds limit
// (below 2^32). Takes time in proportion to the number of digits: Euclid's algorithm stops
// after a few dozen steps, once the fraction it builds grows beyond limit.
std::optional<Ratio> ReducedFraction(std::string_view numeratorDigits,
                                     std::string_view denominatorDigits, std::uint64_t limit);

}  // namespace core
