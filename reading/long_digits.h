#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reading {

// Numbers too long for any integer type, as decimal digits, with a 31-bit operand: one
// pass each, nine digits at a time. Results have no leading zeros ("0" for zero).

// digits / divisor, for a divisor that divides digits exactly.
std::string ExactQuotient(std::string_view digits, std::uint32_t divisor);

std::string Product(std::string_view digits, std::uint32_t factor);

std::string Sum(std::string_view a, std::string_view b);

std::string Successor(std::string_view digits);

// The value of digits that 64 bits hold: at most 19 of them. 0 for none.
inline std::uint64_t ValueOfFewDigits(std::string_view digits) {
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The digits' value where, without leading zeros, they are at most mostDigits long (at most
// 19, which 64 bits hold); nothing beyond.
std::optional<std::uint64_t> ValueOf(std::string_view digits, std::size_t mostDigits);

// digits without leading zeros, "0" when nothing else is left.
std::string_view WithoutLeadingZeros(std::string_view digits);

}  // namespace reading
