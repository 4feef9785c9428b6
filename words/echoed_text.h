#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "words/shortened_digits.h"

namespace words {

// A typed text as the steps quote it: without the blanks around it, every run of blanks
// inside it one blank, and long runs of digits shortened.
std::string EchoedText(std::string_view text, std::size_t ends = kShortenedEnds);

}  // namespace words
