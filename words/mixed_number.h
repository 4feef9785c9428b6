#pragma once

#include <string>

#include "core/fraction.h"

namespace words {

// Whether the fraction is greater than 1 in size and no whole number.
bool HasMixedNumber(const core::FractionResult& fraction);

// An improper fraction as a whole number and a proper fraction: "-2 3/4".
std::string WrittenMixedNumber(const core::FractionResult& fraction);

}  // namespace words
