#pragma once

#include <cstddef>

#include "reading/percentage.h"
#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"

// Typed decimals with their separator moved: exact for any typed number, as only the digits
// move.
namespace core {

// A plain or repeating percentage's value as a decimal: its number with the separator
// moved two places to the left (three for per mille), "12,5 %" as 0,125(0). Not for a
// percentage of a fraction.
reading::RepeatingDecimal DecimalOf(const reading::Percentage& percentage);

// A plain or repeating decimal divided by 10^places (times 10^-places for places below 0).
// The plain decimal's period is "0".
reading::RepeatingDecimal DecimalOf(const reading::PlainDecimal& number, long places = 0);
reading::RepeatingDecimal DecimalOf(const reading::RepeatingDecimal& number, long places);

// The repeating decimal times 10^places: its separator moved places to the right.
reading::RepeatingDecimal TimesPowerOfTen(reading::RepeatingDecimal number, std::size_t places);

}  // namespace core
