#pragma once

#include <string>
#include <string_view>

// Converts text with TextToExtended, compares the result with the slow reference, and passes
// an accepted value on to ComputeFraction. Returns what went wrong, or an empty string.
std::string CheckConversion(std::string_view text, char32_t separator);
