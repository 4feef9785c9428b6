#include "core/exact_forms.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <variant>

#include "core/fraction_bounds.h"
#include "core/reduced_fraction.h"
#include "core/repeating_fraction.h"
#include "core/shifted_decimal.h"
#include "reading/exact_integers.h"
#include "reading/exceptions.h"

namespace core {
namespace {

constexpr std::array<std::uint64_t, 4> kScales = {1, 10, 100, 1000};

[[noreturn]] void ThrowTooLarge() {
    throw reading::EInvalidOp::FractionTooLarge();
}

FractionResult Checked(const std::optional<FractionResult>& fraction) {
    if (!fraction) {
        ThrowTooLarge();
    }
    return *fraction;
}

// The whole number of a mixed number, or nothing where it is too long to give a result.
std::optional<std::uint64_t> WholeOf(std::string_view digits) {
    return reading::ValueOf(digits, kLongestWhole);
}

}  // namespace

FractionResult ComputeFraction(const reading::TypedFraction& fraction) {
    return DividedByPowerOfTen(fraction, 0);
}

FractionResult DividedByPowerOfTen(const reading::TypedFraction& fraction, int places) {
    if (fraction.denominatorDigits.find_first_not_of('0') == std::string_view::npos) {
        throw reading::EZeroDivide();
    }
    const auto zeros = static_cast<std::size_t>(places);
    if (!fraction.IsMixedNumber()) {
        // Hundredths as zeros after the denominator: exact for terms of any length.
        const std::string denominator =
            std::string(fraction.denominatorDigits) + std::string(zeros, '0');
        const std::optional<Ratio> reduced =
            ReducedFraction(fraction.numeratorDigits, denominator, kLargestNegativeMagnitude);
        if (!reduced) {
            ThrowTooLarge();
        }
        return Checked(SignedFraction(fraction.negative, reduced->numerator, reduced->denominator));
    }
    // The fraction is proper, so its reduced denominator is at most the result's: the one
    // that it gets from (whole + fraction) / 10^places, reduced by a divisor of 10^places.
    const std::optional<Ratio> reduced =
        ReducedFraction(fraction.numeratorDigits, fraction.denominatorDigits, kLargestDenominator);
    const std::optional<std::uint64_t> whole = WholeOf(fraction.wholeDigits);
    if (!reduced || !whole) {
        ThrowTooLarge();
    }
    const std::uint64_t scale = kScales.at(zeros);
    u128 magnitude = u128{*whole} * reduced->denominator + reduced->numerator;
    const std::uint64_t divisor = std::gcd(static_cast<std::uint64_t>(magnitude % scale), scale);
    magnitude /= divisor;
    return Checked(SignedFraction(fraction.negative, magnitude,
                                  u128{reduced->denominator} * (scale / divisor)));
}

FractionResult ComputeFraction(const reading::Percentage& percentage) {
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&percentage.number)) {
        return DividedByPowerOfTen(*fraction, percentage.Places());
    }
    return Checked(ExactFraction(DecimalOf(percentage)));
}

}  // namespace core
