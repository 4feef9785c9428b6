#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/document.h"

#include "core/fraction.h"
#include "words/chain.h"

namespace words {

// The Rechenweg's last lines for every kind of number: "Ergebnis: …", with "≈" where the
// tool rounded the typed number; for an improper fraction the mixed number; and the result
// as a decimal, its period in parentheses, and as a percentage: "3/8 = 0,375 = 37,5 %".
void AppendResultLines(Document& lines, const std::string& typed, bool rounded,
                       const core::FractionResult& fraction, std::string_view separator);

// A summary's last terms: the fraction in lowest terms, then its decimal where a separator
// is given (the forms read exactly, which were typed as fractions), or else its mixed
// number where it has one.
void EndSummary(Chain& summary, const core::FractionResult& fraction,
                std::optional<std::string_view> decimalSeparator);

}  // namespace words
