#pragma once

#include <string>
#include <vector>

#include "core/text_conversion.h"

namespace words {

// The Rechenweg and its one-line summary for a plain decimal.
std::vector<std::string> PlainRechenweg(const core::Conversion& conversion,
                                        const reading::PlainDecimal& number);
std::string PlainSummary(const core::Conversion& conversion, const reading::PlainDecimal& number);

}  // namespace words
