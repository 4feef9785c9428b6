#pragma once

#include <cstddef>
#include <string>

#include "core/fraction.h"
#include "reading/percentage.h"
#include "reading/repeating_decimal.h"
#include "reading/text_to_extended.h"
#include "reading/typed_fraction.h"

// The forms that are read exactly, with no single in between: fractions, mixed numbers and
// percentages. Their results obey the same bounds as a decimal's; beyond them they throw
// reading::EInvalidOp::FractionTooLarge(), and for a denominator of 0 reading::EZeroDivide.
namespace core {

// The typed fraction or mixed number in lowest terms, with a positive denominator and the
// sign on the numerator; zero gives zeroInput.
FractionResult ComputeFraction(const reading::TypedFraction& fraction);

// The typed fraction or mixed number divided by 10^places, so a percentage of it.
FractionResult ComputeFraction(const reading::TypedFraction& fraction, int places);

// A plain or repeating percentage's value as a decimal: its number with the separator
// moved two places to the left (three for per mille), "12,5 %" as 0,125(0). Exact for any
// typed number. Not for a percentage of a fraction.
reading::RepeatingDecimal DecimalOf(const reading::Percentage& percentage);

// A plain or repeating decimal divided by 10^places (times 10^-places for places below 0):
// its separator moved, so exact for any typed number. The plain decimal's period is "0".
reading::RepeatingDecimal DecimalOf(const reading::PlainDecimal& number, long places = 0);
reading::RepeatingDecimal DecimalOf(const reading::RepeatingDecimal& number, long places);

// The numerator of a mixed number's improper fraction, whole · denominator + numerator, in
// digits without leading zeros; the numerator alone for a fraction. For a fraction that
// ComputeFraction took, as a percentage or not.
std::string ImproperNumerator(const reading::TypedFraction& fraction);

// The repeating decimal times 10^places: its separator moved places to the right.
reading::RepeatingDecimal TimesPowerOfTen(reading::RepeatingDecimal number, std::size_t places);

// The percentage in lowest terms.
FractionResult ComputeFraction(const reading::Percentage& percentage);

}  // namespace core
