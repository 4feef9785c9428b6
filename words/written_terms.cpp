/*
 * Turns exponents and already written coefficients into text for equation lines, choosing the
 * notation by length and by characters.
 */
#include "words/written_terms.h"

#include "words/joined.h"
#include "words/shortened_digits.h"

namespace words {

std::string WrittenPowerOfTen(std::size_t exponent) {
    // The power has exponent + 1 digits: 29 still gives all 30, 30 gives "10^30".
    if (exponent + 1 > kLongestWrittenRun) {
        return Joined({"10^", std::to_string(exponent)});
    }
    return Joined({"1", std::string(exponent, '0')});
}

std::string TimesX(std::string_view writtenCoefficient) {
    if (writtenCoefficient == "1") {
        return "x";
    }
    // Any non-digit, even a minus sign, brings the dot; without it "10^97x" would pull x into the
    // exponent.
    const bool plainDigits =
        writtenCoefficient.find_first_not_of("0123456789") == std::string::npos;
    return Joined({writtenCoefficient, plainDigits ? "x" : "·x"});
}

}  // namespace words
