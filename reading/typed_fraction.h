#pragma once

#include <string_view>

namespace reading {

// A fraction as typed, "6/8", or a mixed number, "-2 1/4": views into the text. The sign
// belongs to the whole number, so -2 1/4 is -(2 + 1/4).
struct TypedFraction {
    std::string_view text;  // the fraction's whole text, blanks included
    bool negative = false;
    std::string_view wholeDigits;  // empty unless a mixed number
    std::string_view numeratorDigits;
    std::string_view denominatorDigits;

    bool IsMixedNumber() const { return !wholeDigits.empty(); }
};

// Reads a fraction: blanks (U+0020) around it and a sign right before the digits as for
// any number, then digits, "/" with blanks allowed around it, and digits. A mixed number
// puts a whole number and one or more blanks in front, and its fraction is proper, with a
// numerator from 1 up and no leading zero (a denominator of 0 is left to the division to
// refuse): so "1 024/2048", digit groups typed with a blank, is never read as 1 24/2048.
// Terms are digit runs of any length, with no separator and no exponent. Throws
// EConvertError, quoting the text quoted (the number's, or a percentage's whole) and saying
// what is wrong, for any other text. separator is the decimal separator in UTF-8.
TypedFraction ReadTypedFraction(std::string_view number, std::string_view separator,
                                std::string_view quoted);

}  // namespace reading
