#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "words/document.h"

namespace words {

// A fraction's reducing as every Rechenweg writes it, its numbers written already.
struct Reducing {
    std::string_view numerator;    // as the ggT's line writes it
    std::string_view denominator;  // as the ggT's line writes it
    std::string_view divisor;      // the ggT's digits, unshortened
    std::string_view writtenDivisor;
    std::string_view unreduced;  // the fraction before reducing
    std::string_view reduced;    // and after
};

// "ggT(6; 8) = 2", then "Gekürzt mit 2: 6/8 = 3/4", or, for a ggT of 1, why the fraction
// cannot be reduced. A ggT too long to write out is called "dem ggT".
void AppendReducing(Document& lines, const Reducing& reducing);

}  // namespace words
