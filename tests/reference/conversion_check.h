#pragma once

#include <string>
#include <string_view>

// Converts the typed text as a click does and compares with the slow reference: pasted
// look-alikes as what they stand for; a number with a period by its exact fraction; a
// fraction, mixed number or percentage by its exact value or the kind of its refusal; any
// other text by TextToExtended's value, which then goes on to ComputeFraction. Returns what
// went wrong, or an empty string.
std::string CheckConversion(std::string_view typed, char32_t separator);
