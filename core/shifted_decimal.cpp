/*
 * Moves the separator of typed decimals by regrouping their digit strings, so no digit is ever
 * rounded. A percentage goes to the overload for the number it holds; both overloads join the
 * digits, work out where the separator falls and leave the split to one helper. Multiplying by a
 * power of ten works digit by digit instead, since it may have to draw digits out of the period.
 */
#include "core/shifted_decimal.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "reading/typed_fraction.h"

namespace core {
namespace {

// digits with the separator placed after `point` of them, which may lie beyond either end.
reading::RepeatingDecimal WithSeparatorAt(bool negative, const std::string& digits, long point,
                                          std::string period) {
    reading::RepeatingDecimal number;
    number.negative = negative;
    number.periodDigits = std::move(period);
    const auto size = static_cast<long>(digits.size());
    // The separator falls before the first digit, so zeros fill the gap: "125" with point -1 gives
    // the fixed digits "0125", that is 0,0125.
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

reading::RepeatingDecimal DecimalOf(const reading::PlainDecimal& number, long places) {
    std::string digits(number.integerDigits);
    digits += number.fractionDigits;
    // 12,5 with exponent 0 and places 2 has the digits "125" and the point 2 + 0 - 2 = 0: 0,125.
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

reading::RepeatingDecimal TimesPowerOfTen(reading::RepeatingDecimal number, std::size_t places) {
    for (std::size_t i = 0; i < places; ++i) {
        if (!number.fixedDigits.empty()) {
            number.integerDigits += number.fixedDigits.front();
            number.fixedDigits.erase(0, 1);
        } else {
            // With the fixed digits used up, the period's first digit is copied out and the period
            // turns by one to start at the next: 0,(16) times 10 becomes 01,(61). The period must
            // not be empty here.
            number.integerDigits += number.periodDigits.front();
            std::rotate(number.periodDigits.begin(), number.periodDigits.begin() + 1,
                        number.periodDigits.end());
        }
    }
    return number;
}

}  // namespace core
