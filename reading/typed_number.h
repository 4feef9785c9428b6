#pragma once

#include <string_view>
#include <variant>

#include "reading/percentage.h"
#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"
#include "reading/typed_fraction.h"

namespace reading {

// What a text spells: a plain decimal, a decimal that ends in a repeating block, a fraction
// or mixed number, or a percentage. All but the repeating decimal hold views into the text.
using TypedNumber = std::variant<PlainDecimal, RepeatingDecimal, TypedFraction, Percentage>;

// Reads the input box's text (UTF-8) under the decimal separator (UTF-8). Each form has a
// mark the others never have ("%" or "‰" at the end, "/", a repeating block), so the
// readers never compete; a percentage's number may be any of the others. Throws
// EConvertError, quoting the text, for text that is no number: a plain decimal's message
// for text without a form's mark, and one that says what is wrong for text with one or for
// a number typed in digit groups ("1 000", "1.000,5").
TypedNumber ReadNumber(std::string_view utf8Text, std::string_view separator);

}  // namespace reading
