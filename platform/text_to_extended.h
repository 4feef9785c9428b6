#pragma once

#include <string_view>

namespace platform {

// Reads a decimal number: optional blanks (U+0020 only) around it, an optional sign right
// before the digits, digit runs around an optional decimal separator (a lone separator
// reads as 0), and an optional exponent "e"/"E" whose digits may be missing. Exponent
// digits are accepted while the exponent stays below 500. No grouping characters.
//
// The result is the correctly rounded 80-bit extended value; results too small for the
// format become zero or denormal. Throws EConvertError, quoting the untouched text, when
// the text is not such a number or its value lies beyond the extended range.
// decimalSeparator must be a Unicode scalar value (std::invalid_argument otherwise).
long double TextToExtended(std::string_view utf8Text, char32_t decimalSeparator);

}  // namespace platform
