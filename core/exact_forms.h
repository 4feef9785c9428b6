#pragma once

#include "core/fraction.h"
#include "reading/percentage.h"
#include "reading/repeating_decimal.h"
#include "reading/typed_fraction.h"

// The forms that are read exactly, with no single in between: fractions, mixed numbers and
// percentages. Their results obey the same bounds as a decimal's.
namespace core {

// The typed fraction or mixed number in lowest terms, with a positive denominator and the
// sign on the numerator; zero gives zeroInput. Throws reading::EZeroDivide for a
// denominator of 0, reading::EInvalidOp when the reduced result does not fit 32 bits.
FractionResult ComputeFraction(const reading::TypedFraction& fraction);

// The percentage's value as a decimal: its number with the separator moved two places to
// the left (three for per mille), "12,5 %" as 0,125(0). Exact for any typed number.
reading::RepeatingDecimal DecimalOf(const reading::Percentage& percentage);

// The percentage in lowest terms, as ComputeFraction gives it for DecimalOf.
FractionResult ComputeFraction(const reading::Percentage& percentage);

}  // namespace core
