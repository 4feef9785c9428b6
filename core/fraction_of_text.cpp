#include "core/fraction_of_text.h"

#include <string>
#include <type_traits>
#include <variant>

#include "core/exact_forms.h"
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
    conversion.fraction = std::visit(
        [&conversion]<typename Number>(const Number& number) {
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
