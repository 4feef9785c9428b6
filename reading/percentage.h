#pragma once

#include <optional>
#include <string_view>

#include "reading/unitless_number.h"

namespace reading {

// A number of hundredths, "12,5 %", "2 1/2 %", or of thousandths, "2 ‰".
struct Percentage {
    std::string_view text;  // the whole text, blanks included, for messages
    UnitlessNumber number;
    bool perMille = false;

    int Places() const { return perMille ? 3 : 2; }
    std::string_view Sign() const;
};

// Reads a percentage: any number that the box reads, a decimal, plain or repeating, a
// fraction or a mixed number, then "%" or "‰" (U+2030), with blanks (U+0020) allowed
// before the sign and after it. Gives nothing for text without such a sign at its end;
// throws EConvertError, quoting the whole text and saying what is wrong, where the number
// before the sign is none.
std::optional<Percentage> ReadPercentage(std::string_view utf8Text, std::string_view separator);

}  // namespace reading
