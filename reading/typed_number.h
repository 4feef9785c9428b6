#pragma once

#include <string_view>
#include <variant>

#include "reading/repeating_decimal.h"
#include "reading/text_to_extended.h"

namespace reading {

// What a text spells: a number that ends in a repeating block, or a plain decimal, which
// holds views into the text.
using TypedNumber = std::variant<PlainDecimal, RepeatingDecimal>;

// Reads the input box's text (UTF-8) under the decimal separator (UTF-8). The repeating
// reading refuses every text without a block and the plain one every text with one, so the
// two never compete. Throws EConvertError, quoting the text, for text that is no number.
TypedNumber ReadNumber(std::string_view utf8Text, std::string_view separator);

}  // namespace reading
