#pragma once

#include <string>

#include "reading/typed_fraction.h"

namespace core {

// The numerator of a mixed number's improper fraction, whole · denominator + numerator, in
// digits without leading zeros; the numerator alone for a fraction. For a fraction that
// ComputeFraction took, as a percentage or not.
std::string ImproperNumerator(const reading::TypedFraction& fraction);

}  // namespace core
