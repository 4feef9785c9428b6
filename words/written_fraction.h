#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "words/shortened_digits.h"

namespace words {

std::string WrittenInteger(std::int64_t value);

// "-5/10": the sign on the numerator.
std::string WrittenFraction(std::int64_t numerator, std::int64_t denominator);
std::string WrittenFraction(const core::FractionResult& fraction);

// A fraction of digits, shortened where long: "1030…0927 (95 Ziffern)/9999…9999 (96 Ziffern)".
std::string WrittenFraction(std::string_view numeratorDigits, std::string_view denominatorDigits,
                            std::size_t ends = kShortenedEnds);

}  // namespace words
