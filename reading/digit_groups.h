#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reading/form_fault.h"

// Digits typed in groups, as print writes long numbers: "1 000" and "1 000/3" with a blank,
// "1.000,5" with a point where the decimal separator is the comma. Never read as a number,
// nor split into another one (1 24/2048): the refusal says how to type it.
namespace reading {

// Whether the text (its blanks around and a sign aside) is digit groups with a blank
// between them, "10 000", perhaps with a decimal part after them: "1 000,5".
bool IsDigitGroups(std::string_view text);

// Whether the text (its blanks around and a sign aside) is digit groups with a point between
// them, where the separator (UTF-8) is the comma: a lead of one to three digits, groups of
// exactly three, then the separator or, after two groups at least, no further digit:
// "1.000,5", "1.000.000". Not "1.5", nor "1.500", which may mean 1,5 and 1,500.
bool IsPointGroups(std::string_view text, std::string_view separator);

// The text with the blanks between digits taken out: what a text of digit groups meant.
std::string WithoutDigitGroups(std::string_view text);
// The text with the points between digits before its first comma taken out.
std::string WithoutGroupPoints(std::string_view text);

// Where a decimal, plain or repeating, that the readers refused is typed in digit groups,
// and reads as one without them: the fault that says how to type it.
std::optional<FormFault> DigitGroupsFault(std::string_view number, std::string_view separator);

}  // namespace reading
