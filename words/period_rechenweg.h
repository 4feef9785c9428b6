#pragma once

#include <string>
#include <vector>

#include "core/fraction_of_text.h"

namespace words {

// The steps from a repeating decimal to its fraction in lowest terms, without the result.
std::vector<std::string> PeriodSteps(const core::Conversion& conversion,
                                     const reading::RepeatingDecimal& number);

// The Rechenweg and its one-line summary for a repeating decimal.
std::vector<std::string> PeriodRechenweg(const core::Conversion& conversion,
                                         const reading::RepeatingDecimal& number);
std::string PeriodSummary(const core::Conversion& conversion,
                          const reading::RepeatingDecimal& number);

}  // namespace words
