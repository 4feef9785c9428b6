#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads a Rechenweg back, as a teacher would check a pupil's work, with exact arithmetic of
// its own and no code shared with the tool:
// - every chain of "=" between numbers, fractions and multiples of x holds, and every
//   "≈" joins two numbers that differ; "ggT(a; b)" is the greatest common divisor;
// - "Ergebnis:" joins the typed number to the result in the boxes, with "≈" exactly when
//   the tool rounded it, and a rounded number says so in the first line and why in the
//   second: too small for a single when it became 0, too many digits otherwise;
// - the mixed number is there exactly when the result is greater than 1 in size and no
//   whole number, and its fraction is proper;
// - the hint is there exactly when the typed fraction digits end in one digit typed three
//   times or a block of two or three typed twice (never zeros; the shortest that fits) and
//   that period's fraction fits 32 bits, and it names a period that the typed digits begin;
// - no line is longer than 100 characters, and the whole text is at most 4 KiB; a line that
//   begins with "=" or "≈" goes on with the chain of the line before.
// Numbers shortened in their middle are read back as the one exact number of the typed
// text's school form that they shorten.
// Returns a sentence for each problem; none when the Rechenweg holds.
std::vector<std::string> CheckRechenweg(const std::vector<std::string>& lines,
                                        std::string_view typed, char separator,
                                        std::int64_t numerator, std::int64_t denominator);

// Checks the Rechenweg in one line: its chain holds; it begins with the typed number, joined
// by "≈" exactly where the tool rounded it; and it ends in the result or, for a fraction
// greater than 1 in size that is no whole number, in the result's mixed number.
std::vector<std::string> CheckSummary(std::string_view summary, std::string_view typed,
                                      char separator, std::int64_t numerator,
                                      std::int64_t denominator);

// The size alone: no line longer than 100 characters, at most 4 KiB in all.
std::vector<std::string> CheckSize(const std::vector<std::string>& lines);

// Reads the Rechenweg of a checked answer back: its first line, and no other, joins the typed
// answer to its value; the task's own lines stand in it whole and in order, its result
// perhaps going on to the answer's form; every other line's chain holds (a full stop ends
// it); the last line is the verdict; and a line begins with "Richtig" exactly when the typed
// answer has the typed task's value, both read here with exact arithmetic.
std::vector<std::string> CheckCheckRechenweg(const std::vector<std::string>& taskLines,
                                             const std::vector<std::string>& lines,
                                             std::string_view typedTask,
                                             std::string_view typedAnswer, char separator);
