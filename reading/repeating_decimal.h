#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reading {

// A decimal whose last digits repeat for ever: 0,1(6) or, pasted from a page, 0,16̅.
struct RepeatingDecimal {
    bool negative = false;
    std::string integerDigits;  // before the separator; may be empty
    std::string fixedDigits;    // after the separator, before the period; may be empty
    std::string periodDigits;   // the repeating block; never empty
    friend bool operator==(const RepeatingDecimal&, const RepeatingDecimal&) = default;
};

// Reads a number that ends in a repeating block after the decimal separator: blanks
// (U+0020) around it and a sign as for any number, then digits, the separator, digits and
// either "(" digits ")" or a run of digits each followed by one combining overline
// (U+0305). No exponent. separator is the decimal separator in UTF-8. Gives nothing for
// any other text, so that the plain reading refuses it with its usual message.
std::optional<RepeatingDecimal> ReadRepeatingDecimal(std::string_view utf8Text,
                                                     std::string_view separator);

}  // namespace reading
