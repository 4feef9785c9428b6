#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "words/document.h"

#include "core/text_conversion.h"

namespace words {

// The steps from a repeating decimal to its fraction in lowest terms, without the result:
// text is the number as typed (UTF-8), separator the decimal separator (UTF-8), fraction
// the number's value in lowest terms.
Document PeriodSteps(std::string_view text, std::string_view separator,
                     const core::FractionResult& fraction, const reading::RepeatingDecimal& number);

// The Rechenweg and its one-line summary for a repeating decimal.
Document PeriodRechenweg(const core::Conversion& conversion,
                         const reading::RepeatingDecimal& number);
std::string PeriodSummary(const core::Conversion& conversion,
                          const reading::RepeatingDecimal& number);

}  // namespace words
