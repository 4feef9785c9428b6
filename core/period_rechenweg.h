#pragma once

#include <string>
#include <vector>

#include "core/fraction_of_text.h"

namespace core {

// The Rechenweg and its one-line summary for a repeating decimal.
std::vector<std::string> PeriodRechenweg(const Conversion& conversion,
                                         const reading::RepeatingDecimal& number);
std::string PeriodSummary(const Conversion& conversion, const reading::RepeatingDecimal& number);

}  // namespace core
