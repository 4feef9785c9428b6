#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// How the Rechenweg writes numbers. A run of more digits than this is shortened in its
// middle, "0103…0927 (96 Ziffern)", so that a line stays short for any input.
inline constexpr std::size_t kLongestWrittenRun = 30;

// Runs of digits in a piece of a line that is too long even alone (FittedLines) are shortened from
// this length on: a shortened run takes about 22 characters.
inline constexpr std::size_t kLongestRunInALongPiece = 12;

// How many digits a shortened run keeps at each end, unless told otherwise.
inline constexpr std::size_t kShortenedEnds = 4;

// What a shortened run ends with: " (96 Ziffern)".
std::string DigitCount(std::size_t digits);

// Digits as they are, or shortened when the run is too long, ends digits kept at each end.
std::string WrittenDigits(std::string_view digits, std::size_t ends = kShortenedEnds);

// A typed text with every run of more than longestRun digits shortened; a digit with its
// combining overline counts as one.
// Runs keep at least ends digits at each end, more where two of them would look alike.
std::string WithLongRunsShortened(std::string_view text,
                                  std::size_t longestRun = kLongestWrittenRun,
                                  std::size_t ends = kShortenedEnds);

// The digits to keep at each end of the long runs among these numbers, so that no two of
// one length look alike: at least ends, at most as many as a long line's piece keeps whole.
std::size_t EndsThatTellApart(const std::vector<std::string_view>& numbers, std::size_t ends);

}  // namespace words
