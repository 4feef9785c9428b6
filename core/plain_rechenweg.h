#pragma once

#include <string>
#include <vector>

#include "core/fraction_of_text.h"

namespace core {

// The Rechenweg and its one-line summary for a plain decimal.
std::vector<std::string> PlainRechenweg(const Conversion& conversion,
                                        const reading::PlainDecimal& number);
std::string PlainSummary(const Conversion& conversion, const reading::PlainDecimal& number);

}  // namespace core
