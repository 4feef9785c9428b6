#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "words/document.h"

#include "core/fraction.h"

namespace words {

// The fraction's decimal by written division, as school teaches it: a step per digit with
// its remainder, until the remainder is 0 or comes back (at most a screenful of steps);
// then the kind of decimal (endlich, rein or gemischt periodisch), the lengths of its
// Vorperiode and period, and the rule behind them. Nothing for a whole number.
void AppendLongDivision(Document& lines, const core::FractionResult& fraction,
                        std::string_view separator);

}  // namespace words
