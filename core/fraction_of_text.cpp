#include "core/fraction_of_text.h"

#include <optional>
#include <string>
#include <utility>

#include "core/repeating_fraction.h"
#include "platform/utf8.h"

namespace core {

Conversion ConvertText(std::string_view utf8Text, char32_t decimalSeparator) {
    const std::string separator = platform::EncodeUtf8(decimalSeparator);
    // The plain reading refuses every text with a block, so the two never compete.
    if (std::optional<RepeatingDecimal> repeating = ReadRepeatingDecimal(utf8Text, separator)) {
        const FractionResult fraction = ComputeFraction(*repeating);
        return {.text = utf8Text,
                .decimalSeparator = decimalSeparator,
                .number = std::move(*repeating),
                .held = {},
                .fraction = fraction};
    }
    const platform::PlainDecimal plain = platform::ReadPlainDecimal(utf8Text, separator);
    Decimal held;
    const FractionResult fraction = ComputeFraction(platform::ExtendedValue(plain), held);
    return {.text = utf8Text,
            .decimalSeparator = decimalSeparator,
            .number = plain,
            .held = held,
            .fraction = fraction};
}

FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    return ConvertText(utf8Text, decimalSeparator).fraction;
}

}  // namespace core
