/*
 * Reads a repeating decimal, its period in brackets or under overlines, from left to right. The
 * helpers share one view of the remaining text and cut what they accept off its front.
 * ReadRepeatingDecimal goes through sign, integer digits, separator, fraction digits and period in
 * that order, and gives nothing when the separator or the period is missing or text is left over.
 */
#include "core/repeating_decimal.h"

#include "platform/utf8.h"

namespace core {
namespace {

// A combining character: it follows the digit it covers and takes two bytes in UTF-8.
constexpr std::string_view kOverline = "\u0305";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run may be empty, and the result points into the caller's text.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) {
        ++count;
    }
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Without a match text stays as it was, so a caller can go on to try something else.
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

// "(" digits ")" after the fraction digits.
bool TakeBracketedPeriod(std::string_view& text, RepeatingDecimal& number) {
    if (!Take(text, "(")) {
        return false;
    }
    number.periodDigits = TakeDigits(text);
    return !number.periodDigits.empty() && Take(text, ")");
}

// The last fraction digit carries an overline, and so does every digit after it.
bool TakeOverlinedPeriod(std::string_view& text, std::string_view fractionDigits,
                         RepeatingDecimal& number) {
    if (fractionDigits.empty() || !Take(text, kOverline)) {
        return false;
    }
    // The run stopped at the first overline, so its last digit is the one covered: of 16 before
    // the overline, 1 is fixed and 6 begins the period.
    number.fixedDigits = fractionDigits.substr(0, fractionDigits.size() - 1);
    number.periodDigits.assign(1, fractionDigits.back());
    // A later digit without an overline stays in text, and the caller then refuses the whole
    // input.
    while (!text.empty() && IsDigit(text.front()) && text.substr(1).starts_with(kOverline)) {
        number.periodDigits += text.front();
        text.remove_prefix(1 + kOverline.size());
    }
    return true;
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
    // Views until the text is known to be such a number: a plain one costs no copies.
    const std::string_view integerDigits = TakeDigits(text);
    if (!Take(text, separator)) {
        return std::nullopt;
    }
    // May be empty before a bracket, as in 0,(3).
    const std::string_view fractionDigits = TakeDigits(text);
    if (text.starts_with("(")) {
        number.fixedDigits = fractionDigits;
        if (!TakeBracketedPeriod(text, number)) {
            return std::nullopt;
        }
    } else if (!TakeOverlinedPeriod(text, fractionDigits, number)) {
        return std::nullopt;
    }
    SkipBlanks(text);
    if (!text.empty()) {
        return std::nullopt;
    }
    number.integerDigits = integerDigits;
    return number;
}

}  // namespace core
