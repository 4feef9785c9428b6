#include "core/fraction_of_text.h"

#include <string>

#include "core/repeating_fraction.h"
#include "reading/utf8.h"

namespace core {

Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator) {
    Conversion conversion{
        .text = utf8Text,
        .decimalSeparator = decimalSeparator,
        .number = reading::ReadNumber(utf8Text, reading::EncodeUtf8(decimalSeparator)),
        .held = {},
        .fraction = {}};
    if (const auto* repeating = std::get_if<reading::RepeatingDecimal>(&conversion.number)) {
        conversion.fraction = ComputeFraction(*repeating);
    } else {
        conversion.fraction = ComputeFraction(
            reading::ExtendedValue(std::get<reading::PlainDecimal>(conversion.number)),
            conversion.held);
    }
    return conversion;
}

FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    return ConvertText(utf8Text, decimalSeparator).fraction;
}

}  // namespace core
