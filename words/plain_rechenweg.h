#pragma once

#include <string>
#include <vector>

#include "words/document.h"

#include "core/text_conversion.h"

namespace words {

// The Rechenweg and its one-line summary for a plain decimal.
Document PlainRechenweg(const core::Conversion& conversion, const reading::PlainDecimal& number);
std::string PlainSummary(const core::Conversion& conversion, const reading::PlainDecimal& number);

}  // namespace words
