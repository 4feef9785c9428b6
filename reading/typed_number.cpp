#include "reading/typed_number.h"

#include <optional>
#include <utility>

#include "reading/digit_groups.h"
#include "reading/form_refusals.h"

namespace reading {

TypedNumber ReadNumber(std::string_view utf8Text, std::string_view separator) {
    // Where the separator is a form's own mark, the text is read as a decimal.
    if (separator != "%" && separator != "\u2030") {
        if (std::optional<Percentage> percentage = ReadPercentage(utf8Text, separator)) {
            return std::move(*percentage);
        }
    }
    if (separator != "/" && utf8Text.find('/') != std::string_view::npos) {
        return ReadTypedFraction(utf8Text, separator, utf8Text);
    }
    if (std::optional<RepeatingDecimal> repeating = ReadRepeatingDecimal(utf8Text, separator)) {
        return std::move(*repeating);
    }
    try {
        return ReadPlainDecimal(utf8Text, separator);
    } catch (const EConvertError&) {
        if (const std::optional<FormFault> groups = DigitGroupsFault(utf8Text, separator)) {
            throw FormRefusal(*groups, utf8Text);
        }
        throw;
    }
}

}  // namespace reading
