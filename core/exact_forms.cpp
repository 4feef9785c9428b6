#include "core/exact_forms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "core/fraction_bounds.h"
#include "core/reduced_fraction.h"
#include "core/repeating_fraction.h"
#include "reading/exceptions.h"
#include "reading/long_digits.h"

namespace core {
namespace {

// A mixed number whose whole number has more digits than this is beyond 32 bits even as a
// per mille: 10^13 / 1000 > 2^31.
constexpr std::size_t kLongestWhole = 13;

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

// digits with the separator placed after `point` of them, which may lie beyond either end.
reading::RepeatingDecimal WithSeparatorAt(bool negative, const std::string& digits, long point,
                                          std::string period) {
    reading::RepeatingDecimal number;
    number.negative = negative;
    number.periodDigits = std::move(period);
    const auto size = static_cast<long>(digits.size());
    if (point <= 0) {
        number.fixedDigits = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= size) {
        number.integerDigits = digits + std::string(static_cast<std::size_t>(point - size), '0');
    } else {
        number.integerDigits = digits.substr(0, static_cast<std::size_t>(point));
        number.fixedDigits = digits.substr(static_cast<std::size_t>(point));
    }
    return number;
}

}  // namespace

FractionResult ComputeFraction(const reading::TypedFraction& fraction) {
    return ComputeFraction(fraction, 0);
}

FractionResult ComputeFraction(const reading::TypedFraction& fraction, int places) {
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

reading::RepeatingDecimal DecimalOf(const reading::PlainDecimal& number, long places) {
    std::string digits(number.integerDigits);
    digits += number.fractionDigits;
    return WithSeparatorAt(
        number.negative, digits,
        static_cast<long>(number.integerDigits.size()) + number.exponent - places, "0");
}

reading::RepeatingDecimal DecimalOf(const reading::RepeatingDecimal& number, long places) {
    return WithSeparatorAt(number.negative, number.integerDigits + number.fixedDigits,
                           static_cast<long>(number.integerDigits.size()) - places,
                           number.periodDigits);
}

reading::RepeatingDecimal DecimalOf(const reading::Percentage& percentage) {
    return std::visit(
        [&percentage]<typename Number>(const Number& number) {
            if constexpr (std::is_same_v<Number, reading::TypedFraction>) {
                return reading::RepeatingDecimal{};  // not for a percentage of a fraction
            } else {
                return DecimalOf(number, percentage.Places());
            }
        },
        percentage.number);
}

std::string ImproperNumerator(const reading::TypedFraction& fraction) {
    const std::string_view numerator = reading::WithoutLeadingZeros(fraction.numeratorDigits);
    if (!fraction.IsMixedNumber()) {
        return std::string(numerator);
    }
    // Two factors below 10^7 each, as the big digits multiply by 32 bits at most.
    constexpr std::uint64_t kHalf = 10'000'000;
    const std::uint64_t whole = WholeOf(fraction.wholeDigits).value_or(0);
    const std::string_view denominator = reading::WithoutLeadingZeros(fraction.denominatorDigits);
    const std::string product = reading::Sum(
        reading::Product(reading::Product(denominator, static_cast<std::uint32_t>(whole / kHalf)),
                         static_cast<std::uint32_t>(kHalf)),
        reading::Product(denominator, static_cast<std::uint32_t>(whole % kHalf)));
    return reading::Sum(product, numerator);
}

reading::RepeatingDecimal TimesPowerOfTen(reading::RepeatingDecimal number, std::size_t places) {
    for (std::size_t i = 0; i < places; ++i) {
        if (!number.fixedDigits.empty()) {
            number.integerDigits += number.fixedDigits.front();
            number.fixedDigits.erase(0, 1);
        } else {
            number.integerDigits += number.periodDigits.front();
            std::rotate(number.periodDigits.begin(), number.periodDigits.begin() + 1,
                        number.periodDigits.end());
        }
    }
    return number;
}

FractionResult ComputeFraction(const reading::Percentage& percentage) {
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&percentage.number)) {
        return ComputeFraction(*fraction, percentage.Places());
    }
    return Checked(ExactFraction(DecimalOf(percentage)));
}

}  // namespace core
