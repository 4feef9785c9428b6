#include "core/exact_forms.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "core/reduced_fraction.h"
#include "core/repeating_fraction.h"
#include "reading/exceptions.h"

namespace core {
namespace {

__extension__ using u128 = unsigned __int128;

constexpr std::uint64_t kLargestDenominator = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kLargestNegativeMagnitude = kLargestDenominator + 1;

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
    if (fraction.denominatorDigits.find_first_not_of('0') == std::string_view::npos) {
        throw reading::EZeroDivide();
    }
    const std::optional<Ratio> reduced = ReducedFraction(
        fraction.numeratorDigits, fraction.denominatorDigits, kLargestNegativeMagnitude);
    // A whole number is its own fraction over 1.
    const std::optional<Ratio> whole = ReducedFraction(
        fraction.wholeDigits.empty() ? "0" : fraction.wholeDigits, "1", kLargestNegativeMagnitude);
    if (!reduced || !whole || reduced->denominator > kLargestDenominator) {
        throw reading::EInvalidOp();
    }
    const u128 magnitude = u128{whole->numerator} * reduced->denominator + reduced->numerator;
    if (magnitude == 0) {
        return {.zeroInput = true, .numerator = 0, .denominator = 1};
    }
    if (magnitude > (fraction.negative ? kLargestNegativeMagnitude : kLargestDenominator)) {
        throw reading::EInvalidOp();
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return {.zeroInput = false,
            .numerator =
                static_cast<std::int32_t>(fraction.negative ? -signedMagnitude : signedMagnitude),
            .denominator = static_cast<std::int32_t>(reduced->denominator)};
}

reading::RepeatingDecimal DecimalOf(const reading::Percentage& percentage) {
    const long places = percentage.Places();
    if (const auto* plain = std::get_if<reading::PlainDecimal>(&percentage.number)) {
        std::string digits(plain->integerDigits);
        digits += plain->fractionDigits;
        return WithSeparatorAt(
            plain->negative, digits,
            static_cast<long>(plain->integerDigits.size()) + plain->exponent - places, "0");
    }
    const auto& repeating = std::get<reading::RepeatingDecimal>(percentage.number);
    return WithSeparatorAt(repeating.negative, repeating.integerDigits + repeating.fixedDigits,
                           static_cast<long>(repeating.integerDigits.size()) - places,
                           repeating.periodDigits);
}

FractionResult ComputeFraction(const reading::Percentage& percentage) {
    return ComputeFraction(DecimalOf(percentage));
}

}  // namespace core
