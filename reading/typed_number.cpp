#include "reading/typed_number.h"

#include <optional>
#include <utility>

namespace reading {

TypedNumber ReadNumber(std::string_view utf8Text, std::string_view separator) {
    if (std::optional<RepeatingDecimal> repeating = ReadRepeatingDecimal(utf8Text, separator)) {
        return std::move(*repeating);
    }
    return ReadPlainDecimal(utf8Text, separator);
}

}  // namespace reading
