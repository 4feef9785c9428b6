#include "core/repeating_decimal.h"

#include "platform/utf8.h"

namespace core {
namespace {

constexpr std::string_view kOverline = "\u0305";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (Take(text, " ")) {
    }
}

// "(" digits ")": the period in parentheses.
bool TakeBracketedPeriod(std::string_view& text, RepeatingDecimal& number) {
    std::string_view rest = text;
    if (!Take(rest, "(")) {
        return false;
    }
    const std::string_view period = TakeDigits(rest);
    if (period.empty() || !Take(rest, ")")) {
        return false;
    }
    number.periodDigits = period;
    text = rest;
    return true;
}

// The overlined digits end the run after the separator, one overline each.
bool SplitOverlinedPeriod(std::string_view& text, RepeatingDecimal& number) {
    while (!text.empty() && IsDigit(text.front())) {
        const char digit = text.front();
        text.remove_prefix(1);
        if (Take(text, kOverline)) {
            number.periodDigits += digit;
        } else if (number.periodDigits.empty()) {
            number.fixedDigits += digit;
        } else {
            return false;  // a plain digit after an overlined one
        }
    }
    return !number.periodDigits.empty();
}

}  // namespace

std::optional<RepeatingDecimal> ReadRepeatingDecimal(std::string_view utf8Text,
                                                     char32_t decimalSeparator) {
    const std::string separator = platform::EncodeUtf8(decimalSeparator);
    std::string_view text = utf8Text;
    RepeatingDecimal number;

    SkipBlanks(text);
    if (Take(text, "-")) {
        number.negative = true;
    } else {
        Take(text, "+");
    }
    number.integerDigits = TakeDigits(text);
    if (!Take(text, separator)) {
        return std::nullopt;
    }
    std::string_view afterSeparator = text;
    number.fixedDigits = TakeDigits(text);
    if (!TakeBracketedPeriod(text, number)) {
        text = afterSeparator;
        number.fixedDigits.clear();
        if (!SplitOverlinedPeriod(text, number)) {
            return std::nullopt;
        }
    }
    SkipBlanks(text);
    if (!text.empty()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace core
