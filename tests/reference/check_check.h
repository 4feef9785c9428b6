#pragma once

#include <string>
#include <string_view>

// Checks a text with "=" as a click does and reads the outcome back: a refusal that never
// speaks of floating point; otherwise each side's value as the click's own exact road gives
// it, a verdict that begins with "Richtig" exactly when the values agree, a slip that fits
// the verdict, and a Rechenweg that the Rechenweg's checker reads back. Returns what went
// wrong, or an empty string.
std::string CheckCheckedText(std::string_view typed, char32_t separator);
