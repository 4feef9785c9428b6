#pragma once

#include <string>
#include <string_view>

#include "core/decimal_expansion.h"
#include "reading/repeating_decimal.h"
#include "words/shortened_digits.h"

namespace words {

// A result's period as a written decimal shows it: whole up to a run's length, else
// shortened as a run is.
inline constexpr core::PeriodShown kPeriodShown{.wholeUpTo = kLongestWrittenRun,
                                                .ends = kShortenedEnds};

// The repeating decimal as the tool reads it back: "-1,2(34)", runs shortened.
std::string WrittenPeriodNumber(const reading::RepeatingDecimal& number,
                                std::string_view separator);

// "-0,1(6)" with the separator (UTF-8); a long period shortened in its middle with its
// count of digits, "0,(0103…0927 (96 Ziffern))".
std::string WrittenDecimal(const core::DecimalExpansion& expansion, std::string_view separator);

}  // namespace words
