#pragma once

#include "core/fraction.h"
#include "reading/percentage.h"
#include "reading/typed_fraction.h"

// The forms that are read exactly, with no single in between: fractions, mixed numbers and
// percentages. Their results obey the same bounds as a decimal's; beyond them they throw
// reading::EInvalidOp::FractionTooLarge(), and for a denominator of 0 reading::EZeroDivide.
namespace core {

// The typed fraction or mixed number in lowest terms, with a positive denominator and the
// sign on the numerator; zero gives zeroInput.
FractionResult ComputeFraction(const reading::TypedFraction& fraction);

// The typed fraction or mixed number divided by 10^places, places from 0 to 3, in lowest
// terms as above: a percentage of it for 2, a per mille for 3.
FractionResult DividedByPowerOfTen(const reading::TypedFraction& fraction, int places);

// The percentage in lowest terms.
FractionResult ComputeFraction(const reading::Percentage& percentage);

}  // namespace core
