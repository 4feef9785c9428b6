#pragma once

#include <string_view>

namespace reading {

// Where long double is wider than the 80-bit extended format (IEEE quadruple precision, as
// in WebAssembly): rounds value, which is the number that the C text spells correctly
// rounded to long double, once more to extended's 64-bit significand and denormal grid.
// A value exactly halfway between two extended numbers is a tie only where the text spells
// that very point; otherwise the side of it that the text lies on decides. So the result
// is the text correctly rounded to extended, as an x87 strtold gives it. Beyond extended's
// range it is infinity.
long double RoundedToExtended(long double value, std::string_view cText);

}  // namespace reading
