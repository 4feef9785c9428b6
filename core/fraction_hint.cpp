#include "core/fraction_hint.h"

#include <cmath>
#include <cstdint>

#include "core/fraction_bounds.h"
#include "core/powers_of_ten.h"
#include "core/simplest_fraction.h"
#include "reading/exact_integers.h"

namespace core {
namespace {

constexpr std::size_t kFewestPlaces = 3;
// 2 · 10^18 + 1 still fits 64 bits.
constexpr std::size_t kMostDigits = 18;

// The largest q with q² ≤ 10^exponent.
std::uint64_t RootOfPowerOfTen(std::size_t exponent) {
    auto root = static_cast<std::uint64_t>(
        std::sqrt(static_cast<long double>(kPowersOfTen[static_cast<std::size_t>(exponent)])));
    const auto limit = static_cast<std::uint64_t>(kPowersOfTen[exponent]);
    while (root * root > limit) {
        --root;
    }
    while ((root + 1) * (root + 1) <= limit) {
        ++root;
    }
    return root;
}

}  // namespace

std::optional<MeantFraction> FractionMeantBy(const reading::PlainDecimal& number) {
    const std::size_t places = number.fractionDigits.size();
    const std::string_view integer = reading::WithoutLeadingZeros(number.integerDigits);
    if (number.hasExponent || places < kFewestPlaces || integer.size() + places > kMostDigits) {
        return std::nullopt;
    }
    const auto scale = static_cast<std::uint64_t>(kPowersOfTen[places]);
    // The typed digits as one integer, typed · 10^-places.
    const std::uint64_t typed = reading::ValueOfFewDigits(integer) * scale +
                                reading::ValueOfFewDigits(number.fractionDigits);
    // Everything that rounds to the typed digits, half up (for a negative number away from
    // zero, so in size the same): typed − ½ up to, but not including, typed + ½, in units of
    // 10^-places. The simplest fraction of the closed interval is found; where it is the
    // upper end, which rounds to the next digits, no other fraction within the bound lies
    // in the interval: two of them differ by at least 1/bound², more than its width.
    const std::uint64_t bound = std::min(RootOfPowerOfTen(places - 1), kLargestDenominator);
    const Ratio upper{.numerator = 2 * typed + 1, .denominator = 2 * scale};
    const std::optional<Ratio> meant = SimplestFractionBetween(
        {.numerator = typed == 0 ? 0 : 2 * typed - 1, .denominator = 2 * scale}, upper, bound);
    if (!meant || meant->numerator == 0 || meant->numerator > kLargestDenominator ||
        u128{meant->numerator} * upper.denominator == u128{upper.numerator} * meant->denominator) {
        return std::nullopt;
    }
    const auto numerator = static_cast<std::int32_t>(meant->numerator);
    return MeantFraction{
        .fraction = {.zeroInput = false,
                     .numerator = number.negative ? -numerator : numerator,
                     .denominator = static_cast<std::int32_t>(meant->denominator)},
        .exact = u128{typed} * meant->denominator == u128{meant->numerator} * scale};
}

}  // namespace core
