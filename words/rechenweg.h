#pragma once

#include <string>
#include <vector>

#include "words/document.h"

#include "core/text_conversion.h"

namespace words {

// The Rechenweg of a conversion that ended in a result: the steps a pupil writes from the
// typed number to its fraction in lowest terms, in German, one line each (UTF-8). Every
// "=" holds exactly; where the tool rounded the typed number, the first lines say so.
// Numbers with more than 30 digits are shortened, so the text stays a few kilobytes and
// no line much longer than 100 characters, for any input.
Document RechenwegOf(const core::Conversion& conversion);

// The Rechenweg in one line: the number, its fraction before and after reducing, and the
// mixed number, "2,75 = 275/100 = 11/4 = 2 3/4". Cheap enough for every click.
std::string SummaryOf(const core::Conversion& conversion);

}  // namespace words
