#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "reading/typed_number.h"

namespace core {

// What a click read from its text and converted it to: all that its Rechenweg needs. It
// holds views into the text, which must outlive it.
struct Conversion {
    std::string_view text;  // UTF-8, blanks included, pasted look-alikes replaced
    std::string separator;  // the decimal separator, UTF-8, as the text was read with it
    reading::TypedNumber number;
    Decimal held;  // a plain number as the single that ComputeFraction holds, its sign aside
    FractionResult fraction;
    // Where the typed text held pasted look-alikes of a blank, a minus sign or a slash, the
    // text with them replaced, which text and number view. Shared, so that a moved or copied
    // conversion still views it.
    std::shared_ptr<const std::string> replacedText;
};

// What a click computes from the input box's text (UTF-8) under the user's decimal
// separator: the text, its pasted look-alikes of a blank, a minus sign or a slash replaced
// (reading::WithPastedCharactersReplaced), is read once, by reading::ReadNumber, into the
// number it spells, then converted. A plain decimal is rounded to extended and converted by
// ComputeFraction, so it keeps that road's results and errors: EConvertError for text that is no
// number, EOverflow and EInvalidOp for values beyond the single range or results beyond 32 bits.
// Every other form (a repeating decimal, a fraction, a mixed number, a percentage) is
// converted exactly; EInvalidOp where the result does not fit 32 bits, EZeroDivide for a
// denominator of 0.
Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator);

// The fraction alone.
FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator);

}  // namespace core
