#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The tool's exact integer arithmetic beyond a built-in operator, one place for every layer:
// 128-bit values, their gcd and powers of ten, and numbers as digit strings of any length.
namespace reading {

// Unsigned 128-bit integers (a GCC and Clang extension): the product of two 64-bit numbers
// fits, so exact arithmetic on 64-bit terms needs no overflow checks in between.
__extension__ using u128 = unsigned __int128;

// Greatest common divisor; Gcd(0, 0) = 0. Written out, as std::gcd refuses u128 in standard
// C++20, where it is not an integral type.
constexpr u128 Gcd(u128 a, u128 b) {
    while (b != 0) {
        const u128 remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

// 10^exponent, for an exponent up to 38, the most 128 bits hold.
constexpr u128 PowerOfTen(std::size_t exponent) {
    u128 power = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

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
