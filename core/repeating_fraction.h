#pragma once

#include "core/fraction.h"
#include "reading/repeating_decimal.h"

namespace core {

// The exact value of a repeating decimal as a fraction in lowest terms, with a positive
// denominator and the sign on the numerator: 0,1(6) gives 1/6, 0,(9) gives 1/1. A block
// longer than the true period gives the same fraction. Zero gives zeroInput.
// Throws reading::EInvalidOp when the numerator or denominator does not fit 32 bits.
// Takes time in proportion to the number of digits, for any length.
FractionResult ComputeFraction(const reading::RepeatingDecimal& number);

}  // namespace core
