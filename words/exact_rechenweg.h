#pragma once

#include <string>
#include <vector>

#include "words/document.h"

#include "core/text_conversion.h"

namespace words {

// The Rechenweg and its one-line summary for a typed fraction or mixed number: the mixed
// number as an improper fraction, reduced by the ggT, then divided out in writing.
Document FractionRechenweg(const core::Conversion& conversion,
                           const reading::TypedFraction& fraction);
std::string FractionSummary(const core::Conversion& conversion,
                            const reading::TypedFraction& fraction);

// The same for a percentage: hundredths (or thousandths) first.
Document PercentageRechenweg(const core::Conversion& conversion,
                             const reading::Percentage& percentage);
std::string PercentageSummary(const core::Conversion& conversion,
                              const reading::Percentage& percentage);

}  // namespace words
