#pragma once

#include <optional>
#include <string_view>

namespace reading {

// A fraction as typed, "6/8", or a mixed number, "-2 1/4": views into the text. The sign
// belongs to the whole number, so -2 1/4 is -(2 + 1/4).
struct TypedFraction {
    std::string_view text;  // the whole text, blanks included, for messages
    bool negative = false;
    std::string_view wholeDigits;  // empty unless a mixed number
    std::string_view numeratorDigits;
    std::string_view denominatorDigits;

    bool IsMixedNumber() const { return !wholeDigits.empty(); }
};

// Reads a fraction: blanks (U+0020) around it and a sign right before the digits as for
// any number, then digits, "/" with blanks allowed around it, and digits. A mixed number
// puts a whole number and one or more blanks in front, and its fraction is proper (a
// denominator of 0 is left to the division to refuse). Terms are digit runs of any length,
// with no separator and no exponent. Gives nothing for any other text.
std::optional<TypedFraction> ReadTypedFraction(std::string_view utf8Text);

}  // namespace reading
