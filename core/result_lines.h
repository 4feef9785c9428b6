#pragma once

#include <string>
#include <vector>

#include "core/fraction.h"

namespace core {

// The Rechenweg's last lines for every kind of number: "Ergebnis: …", with "≈" where the
// tool rounded the typed number, and for an improper fraction the mixed number.
void AppendResultLines(std::vector<std::string>& lines, const std::string& typed, bool rounded,
                       const FractionResult& fraction);

}  // namespace core
