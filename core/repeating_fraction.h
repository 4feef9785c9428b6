#pragma once

#include <optional>

#include "core/fraction.h"
#include "reading/repeating_decimal.h"

namespace core {

// The exact value of a repeating decimal as a fraction in lowest terms, with a positive
// denominator and the sign on the numerator: 0,1(6) gives 1/6, 0,(9) gives 1/1. A block
// longer than the true period gives the same fraction. Zero gives zeroInput.
// Nothing when the numerator or denominator does not fit 32 bits. Takes time in proportion
// to the number of digits, for any length.
std::optional<FractionResult> ExactFraction(const reading::RepeatingDecimal& number);

// The same; throws reading::EInvalidOp where it gives nothing.
FractionResult ComputeFraction(const reading::RepeatingDecimal& number);

}  // namespace core
