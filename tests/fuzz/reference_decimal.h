#pragma once

#include <optional>
#include <string>
#include <string_view>

// A slow second reading of the tool's number format, kept apart from the real one: the
// grammar written out afresh, and exact big-integer arithmetic instead of strtold.
namespace reference {

struct DecimalNumber {
    bool negative = false;
    std::string digits;  // integer and fraction digits, as typed
    long exponent = 0;   // the value is digits · 10^exponent
};

// The number the text spells with this separator (UTF-8), or nothing when it spells none.
std::optional<DecimalNumber> Parse(std::string_view text, std::string_view separator);

// The number rounded to the nearest 80-bit extended value (ties to even), or nothing when
// it rounds beyond the largest one.
std::optional<long double> RoundToExtended(const DecimalNumber& number);

}  // namespace reference
