// The period a pupil probably meant by typing its first digits: 0,333 for 0,(3).

#include <string>

#include "core/period_hint.h"

namespace core {
namespace {

// How often block stands at the end of digits, one right after the other.
std::size_t TimesAtTheEnd(std::string_view digits, std::string_view block) {
    std::size_t times = 0;
    while (digits.ends_with(block)) {
        digits.remove_suffix(block.size());
        ++times;
    }
    return times;
}

}  // namespace

std::optional<reading::RepeatingDecimal> PeriodMeantBy(const reading::PlainDecimal& number) {
    if (number.hasExponent) {
        return std::nullopt;
    }
    const std::string_view digits = number.fractionDigits;
    struct Pattern {
        std::size_t length;
        std::size_t times;
    };
    for (const Pattern pattern : {Pattern{1, 3}, Pattern{2, 2}, Pattern{3, 2}}) {
        if (digits.size() < pattern.length * pattern.times) {
            continue;
        }
        const std::string_view block = digits.substr(digits.size() - pattern.length);
        if (block.find_first_not_of('0') == std::string_view::npos) {
            continue;  // trailing zeros change nothing; a block that ends in one may still
        }
        const std::size_t times = TimesAtTheEnd(digits, block);
        if (times < pattern.times) {
            continue;
        }
        reading::RepeatingDecimal meant{
            .negative = number.negative,
            .integerDigits = std::string(number.integerDigits),
            .fixedDigits = std::string(digits.substr(0, digits.size() - times * pattern.length)),
            .periodDigits = std::string(block)};
        // The period starts as early as it can: 0,1(21) is 0,(12).
        while (!meant.fixedDigits.empty() &&
               meant.fixedDigits.back() == meant.periodDigits.back()) {
            meant.periodDigits.insert(meant.periodDigits.begin(), meant.fixedDigits.back());
            meant.periodDigits.pop_back();
            meant.fixedDigits.pop_back();
        }
        return meant;
    }
    return std::nullopt;
}

}  // namespace core
