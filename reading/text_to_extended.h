#pragma once

#include <string_view>

namespace reading {

// The text conversion: ReadPlainDecimal and ExtendedValue (reading/plain_decimal.h) in one.
// decimalSeparator must be a Unicode scalar value (std::invalid_argument otherwise).
long double TextToExtended(std::string_view utf8Text, char32_t decimalSeparator);

}  // namespace reading
