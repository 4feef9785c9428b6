#include "core/fraction_of_text.h"

#include <optional>

#include "core/repeating_decimal.h"
#include "core/repeating_fraction.h"
#include "platform/text_to_extended.h"

namespace core {

FractionResult FractionOfText(std::string_view utf8Text, char32_t decimalSeparator) {
    // The plain reading refuses every text with a block, so the two never compete.
    if (const std::optional<RepeatingDecimal> repeating =
            ReadRepeatingDecimal(utf8Text, decimalSeparator)) {
        return ComputeFraction(*repeating);
    }
    return ComputeFraction(platform::TextToExtended(utf8Text, decimalSeparator));
}

}  // namespace core
