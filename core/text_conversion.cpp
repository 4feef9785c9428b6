#include "core/text_conversion.h"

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

namespace {

// The fraction of what the readers read: a plain decimal through an extended value and a
// single, as ComputeFraction takes it, which tells the shortest decimal it reduced; every
// other form exactly.
FractionResult FractionOf(const reading::TypedNumber& number, Decimal& held) {
    return std::visit(
        [&held]<typename Number>(const Number& typed) {
            if constexpr (std::is_same_v<Number, reading::PlainDecimal>) {
                return ComputeFraction(reading::ExtendedValue(typed), held);
            } else {
                return ComputeFraction(typed);
            }
        },
        number);
}

}  // namespace

Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator) {
    Conversion conversion{.text = utf8Text,
                          .separator = reading::EncodeUtf8(decimalSeparator),
                          .number = {},
                          .held = {},
                          .fraction = {},
                          .replacedText = nullptr};
    if (std::optional<std::string> replaced =
            reading::WithPastedCharactersReplaced(utf8Text, conversion.separator)) {
        conversion.replacedText = std::make_shared<const std::string>(std::move(*replaced));
        conversion.text = *conversion.replacedText;
    }
    conversion.number = reading::ReadNumber(conversion.text, conversion.separator);
    conversion.fraction = FractionOf(conversion.number, conversion.held);
    return conversion;
}

// The same road without keeping what the Rechenweg needs: every click takes it.
FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    const reading::Utf8Character character(decimalSeparator);
    const std::string_view separator = character.View();
    const std::optional<std::string> replaced =
        reading::WithPastedCharactersReplaced(utf8Text, separator);
    Decimal held;
    return FractionOf(reading::ReadNumber(replaced ? *replaced : utf8Text, separator), held);
}

}  // namespace core
