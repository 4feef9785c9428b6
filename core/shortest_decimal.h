#pragma once

#include "core/decimal.h"

namespace core {

// The shortest decimal that reads back as the same single, for a positive finite single;
// of several, the nearest. std::to_chars gives it.
Decimal ShortestDecimal(float magnitude);

// The same from printf and strtof alone, for standard libraries without a floating-point
// std::to_chars (libc++ before version 14, as in the browser's build).
Decimal ShortestDecimalByPrintf(float magnitude);

}  // namespace core
