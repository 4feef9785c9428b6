#pragma once

#include <string>
#include <vector>

#include "words/document.h"

namespace words {

// The longest line of a Rechenweg, in characters.
inline constexpr std::size_t kLongestLine = 100;

// The lines, none longer than kLongestLine: a longer chain goes on in the next line with
// its "=" or "≈" in front, as a pupil goes on writing, in the same step; a piece still too
// long has its runs of digits shortened further.
Document FittedLines(const Document& lines);

}  // namespace words
