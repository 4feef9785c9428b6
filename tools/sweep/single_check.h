#pragma once

#include <cstdint>
#include <string>

#include "core/fraction.h"

namespace sweep {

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
