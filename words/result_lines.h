#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"

namespace words {

// The Rechenweg's last lines for every kind of number: "Ergebnis: …", with "≈" where the
// tool rounded the typed number; for an improper fraction the mixed number; and the result
// as a decimal, its period in parentheses, and as a percentage: "3/8 = 0,375 = 37,5 %".
void AppendResultLines(std::vector<std::string>& lines, const std::string& typed, bool rounded,
                       const core::FractionResult& fraction, std::string_view separator);

}  // namespace words
