#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fraction.h"

namespace sweep {

// The shortest decimal that rounds to the single with these bits, its sign aside (of
// several, the closest; a tie to the even last digit), by the exact search described below. Only
// for singles from 2^-32 to 2^32, where its 128-bit arithmetic is exact; nothing elsewhere,
// and for zeros, infinities and NaNs.
std::optional<core::Decimal> ShortestDecimalOf(std::uint32_t bits);

// What ComputeFraction must give for the single with these bits, found without floating-point
// arithmetic or float-to-text conversion: the interval of reals that round to the single is
// searched, with exact integer arithmetic, for the decimal with the fewest significant digits
// (the closest one among equals, a tie to the even last digit).
core::FractionOutcome ExpectedOutcome(std::uint32_t bits);

// Empty when outcome is right for the single with these bits; otherwise what is wrong.
// Besides comparing with ExpectedOutcome, a fraction must have a positive denominator, be in
// lowest terms, carry the single's sign and round back to the single.
std::string CheckOutcome(std::uint32_t bits, const core::FractionOutcome& outcome);

}  // namespace sweep
