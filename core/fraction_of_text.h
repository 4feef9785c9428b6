#pragma once

#include <string_view>

#include "core/fraction.h"

namespace core {

// What a click computes from the input box's text (UTF-8) under the user's decimal
// separator. A number ending in a repeating block is converted exactly; any other text is
// read by platform::TextToExtended and converted by ComputeFraction, so it keeps that
// road's results and errors: EConvertError for text that is no number, EOverflow and
// EInvalidOp for values beyond the single range or results beyond 32 bits.
FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator);

}  // namespace core
