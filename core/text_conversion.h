#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "reading/typed_number.h"
#include "reading/utf8.h"

namespace core {

// The text as the readers take it: its pasted look-alikes of a blank, a minus sign or a
// slash replaced (reading::WithPastedCharactersReplaced) under the decimal separator
// (UTF-8). The one place where a click's text is made ready to be read.
struct ReadableText {
    std::string_view text;  // the typed text, or replaced's
    // Where the typed text held look-alikes, the text with them replaced. Shared, so that
    // what is read from it may be moved or copied and still view it.
    std::shared_ptr<const std::string> replaced;
};
ReadableText ReadableTextOf(std::string_view utf8Text, std::string_view separator);

// What a click read from its text and converted it to: all that its Rechenweg needs. It
// holds views into the text, which must outlive it.
struct Conversion {
    std::string_view text;  // UTF-8, blanks included, pasted look-alikes replaced
    // The decimal separator as the text was read with it: held in place, as a click builds a
    // conversion for every number.
    reading::Utf8Character separator;
    reading::TypedNumber number;
    Decimal held;  // a plain number as the single that ComputeFraction holds, its sign aside
    FractionResult fraction;
    // The text that text and number view, where the conversion holds it: with its pasted
    // look-alikes replaced, written with another separator (WrittenWith), or given to it to
    // hold. Shared, so that a moved or copied conversion still views it.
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

// The same conversion of a number already read from text under the separator (UTF-8): a
// check's task, converted as a click on it alone converts it. The number views text.
Conversion ConversionOf(std::string_view text, std::string_view separator,
                        reading::TypedNumber number);

// The fraction alone.
FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator);

// A text read under one separator, written with another in its place: what was read is
// moved onto the new text view by view, so that the steps echo the text as written with the
// decimal separator without reading it again. Reading depends on the separator only where it
// stands, so the number read stays the number of the written text.
class WrittenText {
  public:
    // text's every readSeparator (UTF-8) written as separator (UTF-8).
    WrittenText(std::string_view text, std::string_view readSeparator, std::string_view separator);

    const std::shared_ptr<const std::string>& Text() const { return written_; }
    // The part of the new text that was view in the old; a view into neither stays as it is.
    std::string_view Moved(std::string_view view) const;
    reading::TypedNumber Moved(reading::TypedNumber number) const;

  private:
    // How far a place in the old text moves: by as many separators as stand before it.
    std::size_t MovedOffset(std::size_t offset) const;

    std::string_view old_;
    std::vector<std::size_t> separatorsAt_;  // byte offsets of readSeparator in the old text
    std::size_t readLength_;
    std::size_t writtenLength_;
    std::shared_ptr<const std::string> written_;
};

// The conversion with its text and number moved onto the text written with separator
// (UTF-8) where it has the one it was read with; its separator becomes separator. The
// fraction stays: the value read does not depend on how the separator is written.
Conversion WrittenWith(Conversion conversion, std::string_view separator);

}  // namespace core
