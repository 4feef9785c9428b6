#pragma once

#include <string_view>

namespace reading {

// A decimal number as typed: views into the text it was read from.
struct PlainDecimal {
    std::string_view text;  // the whole text, blanks included, for messages
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool hasExponent = false;
    int exponent = 0;  // with its sign; 0 where none was typed or its digits are missing
};

// Reads a decimal number: optional blanks (U+0020 only) around it, an optional sign right
// before the digits, digit runs around an optional decimal separator (a lone separator
// reads as 0), and an optional exponent "e"/"E" whose digits may be missing. Exponent
// digits are accepted while the exponent stays below 500. No grouping characters.
// separator is the decimal separator in UTF-8. Throws EConvertError, quoting the
// untouched text, for any other text.
PlainDecimal ReadPlainDecimal(std::string_view utf8Text, std::string_view separator);

// The correctly rounded 80-bit extended value; results too small for the format become
// zero or denormal. Throws EConvertError, quoting the text, beyond the extended range.
long double ExtendedValue(const PlainDecimal& number);

}  // namespace reading
