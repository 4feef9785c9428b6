#include "core/repeating_fraction.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/fraction_bounds.h"
#include "core/powers_of_ten.h"
#include "core/simplest_fraction.h"
#include "reading/exact_integers.h"
#include "reading/exceptions.h"

namespace core {
namespace {

// Two different fractions whose denominators fit 31 bits lie more than 2^-62 apart, and
// the first 19 digits pin the fractional part to an interval 10^-19 wide: it holds at most
// one of them. 10^19 - 1 still fits 64 bits.
constexpr int kPinningDigits = 19;
constexpr std::uint64_t kPinningScale = 10'000'000'000'000'000'000U;

// The digits after the separator, the period repeated for ever.
class FractionDigits {
  public:
    explicit FractionDigits(const reading::RepeatingDecimal& number)
        : fixed_(number.fixedDigits), period_(number.periodDigits) {}

    int operator[](std::size_t index) const {
        const char digit = index < fixed_.size()
                               ? fixed_[index]
                               : period_[(index - fixed_.size()) % period_.size()];
        return digit - '0';
    }

  private:
    std::string_view fixed_;
    std::string_view period_;
};

// Long division of numerator/denominator. A positive fraction that ends has a second
// expansion ending in nines (1/5 = 0,1999…): the remainder then runs in (0, d] instead of
// [0, d).
// Nine digits at a time: the remainder stays below 2^31, so remainder · 10^9 fits 64 bits,
// and the nine digits are the one quotient.
class LongDivision {
  public:
    LongDivision(Ratio fraction, bool endsInNines)
        : remainder_(fraction.numerator),
          denominator_(fraction.denominator),
          endsInNines_(endsInNines) {}

    std::uint64_t remainder() const { return remainder_; }

    // Whether the next digits are these.
    bool Gives(std::string_view digits) {
        constexpr std::size_t kChunk = 9;
        while (!digits.empty()) {
            const std::string_view chunk = digits.substr(0, kChunk);
            digits.remove_prefix(chunk.size());
            const std::uint64_t typed = reading::ValueOfFewDigits(chunk);
            const auto scale = static_cast<std::uint64_t>(kPowersOfTen[chunk.size()]);
            const std::uint64_t scaled = remainder_ * scale;
            const std::uint64_t quotient = (endsInNines_ ? scaled - 1 : scaled) / denominator_;
            if (quotient != typed) {
                return false;
            }
            remainder_ = scaled - quotient * denominator_;
        }
        return true;
    }

  private:
    std::uint64_t remainder_;
    std::uint64_t denominator_;
    bool endsInNines_;
};

// The only fraction with a 31-bit denominator that the digits can spell, or nothing.
std::optional<Ratio> Candidate(const FractionDigits& digits) {
    std::uint64_t leading = 0;
    for (int i = 0; i < kPinningDigits; ++i) {
        leading = leading * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(i)]);
    }
    return SimplestFractionBetween({.numerator = leading, .denominator = kPinningScale},
                                   {.numerator = leading + 1, .denominator = kPinningScale},
                                   kLargestDenominator);
}

}  // namespace

std::optional<FractionResult> ExactFraction(const reading::RepeatingDecimal& number) {
    const std::optional<Ratio> fraction = Candidate(FractionDigits(number));
    if (!fraction) {
        return std::nullopt;
    }
    // The candidate is the value only if long division gives back every typed digit and,
    // after the period, the remainder it had before it: from there on it repeats.
    const bool endsInNines = number.periodDigits.find_first_not_of('9') == std::string::npos;
    // Only a positive fraction that ends has an expansion in nines. Pinned to 0, the digits
    // begin with 19 zeros, so a value with nines lies in (0, 10^-19]: beyond 31 bits.
    if (endsInNines && fraction->numerator == 0) {
        return std::nullopt;
    }
    LongDivision division(*fraction, endsInNines);
    if (!division.Gives(number.fixedDigits)) {
        return std::nullopt;
    }
    const std::uint64_t remainderBeforePeriod = division.remainder();
    if (!division.Gives(number.periodDigits) || division.remainder() != remainderBeforePeriod) {
        return std::nullopt;
    }
    // More than ten digits are more than 2^31 already.
    const std::optional<std::uint64_t> integerPart = reading::ValueOf(number.integerDigits, 10);
    if (!integerPart || *integerPart > kLargestNegativeMagnitude) {
        return std::nullopt;
    }
    return SignedFraction(number.negative,
                          u128{*integerPart} * fraction->denominator + fraction->numerator,
                          fraction->denominator);
}

FractionResult ComputeFraction(const reading::RepeatingDecimal& number) {
    if (const std::optional<FractionResult> fraction = ExactFraction(number)) {
        return *fraction;
    }
    throw reading::EInvalidOp();
}

}  // namespace core
