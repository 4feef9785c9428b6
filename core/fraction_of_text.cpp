/*
 * Turns typed text into a fraction in three steps: pasted characters are replaced, the text is
 * read as one of several kinds of number, and the ComputeFraction overload for that kind gives the
 * result. The Conversion carries the outcome of each step, and FractionOfText keeps only the
 * fraction.
 */
#include "core/fraction_of_text.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/exact_forms.h"
#include "core/repeating_fraction.h"
#include "reading/pasted_characters.h"
#include "reading/utf8.h"

namespace core {

Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator) {
    const std::string separator = reading::EncodeUtf8(decimalSeparator);
    Conversion conversion{.text = utf8Text,
                          .decimalSeparator = decimalSeparator,
                          .number = {},
                          .held = {},
                          .fraction = {},
                          .replacedText = nullptr};
    if (std::optional<std::string> replaced =
            reading::WithPastedCharactersReplaced(utf8Text, separator)) {
        // conversion.text is only a view, so the Conversion itself holds the replaced string; the
        // shared pointer keeps the characters in place when the Conversion is copied.
        conversion.replacedText = std::make_shared<const std::string>(std::move(*replaced));
        conversion.text = *conversion.replacedText;
    }
    conversion.number = reading::ReadNumber(conversion.text, separator);
    conversion.fraction = std::visit(
        [&conversion]<typename Number>(const Number& number) {
            // Only this road hands over held; a value that rounds to zero leaves it as
            // initialised.
            if constexpr (std::is_same_v<Number, reading::PlainDecimal>) {
                return ComputeFraction(reading::ExtendedValue(number), conversion.held);
            } else {
                return ComputeFraction(number);
            }
        },
        conversion.number);
    return conversion;
}

FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    return ConvertText(utf8Text, decimalSeparator).fraction;
}

}  // namespace core
