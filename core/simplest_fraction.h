#pragma once

#include <cstdint>
#include <optional>

namespace core {

struct Ratio {
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    friend bool operator==(const Ratio&, const Ratio&) = default;
};

// The fraction with the smallest denominator in the closed interval [lower, upper]
// (lower <= upper, both denominators positive), in lowest terms; nothing when that
// denominator exceeds maxDenominator. It has the smallest numerator there as well.
std::optional<Ratio> SimplestFractionBetween(Ratio lower, Ratio upper,
                                             std::uint64_t maxDenominator);

}  // namespace core
