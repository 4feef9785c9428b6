#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/check.h"
#include "core/text_conversion.h"
#include "words/document.h"

namespace words {

// The verdict on a checked answer, as a teacher writes it beside the pupil's work, one
// sentence a line: "Richtig: 0,75 = 3/4." exactly when the answer has the task's value;
// otherwise the right answer in the pupil's form, the pupil's answer with its value and
// the named mistake, where one explains it. separator is the decimal separator (UTF-8).
std::vector<std::string> VerdictLines(const core::CheckedText& checked, std::string_view separator);

// The pupil's answer with its own value written out: "Deine Antwort: 16/99 = 0,(16)."
std::string AnswerLine(const core::CheckedText& checked, std::string_view separator);

// The Rechenweg of a check: the pupil's answer with its value, then the task's own steps
// (its conversion's, where there is one; else only its result), ending in the form the pupil
// was asked for, and the verdict's first line. A named mistake stands right after the step
// where the pupil's way parts from the task's. The task's conversion, where given, has the
// check's value of the task: the steps of a task that a single rounds are not the check's.
Document CheckRechenwegOf(const core::Conversion* task, const core::CheckedText& checked,
                          std::string_view separator);

// The named mistake alone, empty where none explains the answer or the answer is right.
std::string SlipLine(const core::CheckedText& checked, std::string_view separator);

}  // namespace words
