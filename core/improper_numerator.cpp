/*
 * Computes whole · denominator + numerator on runs of decimal digits, so the result may outgrow 64
 * bits.
 */
#include "core/improper_numerator.h"

#include <cstdint>
#include <string_view>

#include "core/fraction_bounds.h"
#include "reading/exact_integers.h"

namespace core {

std::string ImproperNumerator(const reading::TypedFraction& fraction) {
    const std::string_view numerator = reading::WithoutLeadingZeros(fraction.numeratorDigits);
    if (!fraction.IsMixedNumber()) {
        return std::string(numerator);
    }
    // Two factors below 10^7 each, as the big digits multiply by 32 bits at most.
    constexpr std::uint64_t kHalf = 10'000'000;
    const std::uint64_t whole = reading::ValueOf(fraction.wholeDigits, kLongestWhole).value_or(0);
    const std::string_view denominator = reading::WithoutLeadingZeros(fraction.denominatorDigits);
    // Splits whole at 10^7: for 12345678 the denominator is multiplied by 1 and then by 10^7, and
    // 2345678 times the denominator is added. A whole number of up to 13 digits keeps the upper
    // part below 10^6.
    const std::string product = reading::Sum(
        reading::Product(reading::Product(denominator, static_cast<std::uint32_t>(whole / kHalf)),
                         static_cast<std::uint32_t>(kHalf)),
        reading::Product(denominator, static_cast<std::uint32_t>(whole % kHalf)));
    return reading::Sum(product, numerator);
}

}  // namespace core
