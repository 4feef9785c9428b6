#pragma once

#include <string>
#include <string_view>

// Converts text as a click does and compares with the slow reference: a number with a period
// by its exact fraction; any other text by TextToExtended's value, which then goes on to
// ComputeFraction. Returns what went wrong, or an empty string.
std::string CheckConversion(std::string_view text, char32_t separator);
