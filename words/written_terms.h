#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Terms of the Rechenweg's lines: a power of ten, as a denominator or a factor, and a
// multiple of x in the equations that take a period away.
namespace words {

// 10^exponent in digits, "10^97" beyond the longest run.
std::string WrittenPowerOfTen(std::size_t exponent);

// coefficient times x: "90x", "x" for 1, "10^97·x" and "9999…0000 (97 Ziffern)·x".
std::string TimesX(std::string_view writtenCoefficient);

}  // namespace words
