#include "reading/typed_number.h"

#include <optional>
#include <utility>

#include "reading/unitless_number.h"

namespace reading {

TypedNumber ReadNumber(std::string_view utf8Text, std::string_view separator) {
    // Where the separator is a form's own mark, the text is read as a decimal.
    if (separator != "%" && separator != "\u2030") {
        if (std::optional<Percentage> percentage = ReadPercentage(utf8Text, separator)) {
            return std::move(*percentage);
        }
    }
    return ReadUnitlessNumber<TypedNumber>(utf8Text, separator, utf8Text, std::nullopt);
}

}  // namespace reading
