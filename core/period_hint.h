#pragma once

#include <optional>

#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"

namespace core {

// The repeating decimal a pupil probably meant by a plain number whose fraction digits end
// in one digit typed three times or more, or in a block of two or three typed twice or
// more: 0,1666 for 0,1(6). Never for a block of zeros, never with an exponent.
std::optional<reading::RepeatingDecimal> PeriodMeantBy(const reading::PlainDecimal& number);

}  // namespace core
