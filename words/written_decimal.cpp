/*
 * Writes decimals with their period in parentheses, from a typed number's digit strings or from a
 * computed expansion. Typed digits are shortened here, whereas an expansion brings its period
 * already split into head and tail.
 */
#include "words/written_decimal.h"

#include "reading/exact_integers.h"
#include "words/joined.h"

namespace words {

std::string WrittenPeriodNumber(const reading::RepeatingDecimal& number,
                                std::string_view separator) {
    return Joined({number.negative ? "-" : "",
                   WrittenDigits(reading::WithoutLeadingZeros(number.integerDigits)), separator,
                   WrittenDigits(number.fixedDigits), "(", WrittenDigits(number.periodDigits),
                   ")"});
}

std::string WrittenDecimal(const core::DecimalExpansion& expansion, std::string_view separator) {
    // Written apart from the integer part, as a 0 there could not show the sign of -0,5.
    std::string written = expansion.negative ? "-" : "";
    written += std::to_string(expansion.integer);
    // Both tests are needed: 0,(3) has no preperiod either, but does not end.
    if (expansion.preperiod.empty() && expansion.Ends()) {
        return written;
    }
    written += separator;
    written += expansion.preperiod;
    if (!expansion.Ends()) {
        written += '(';
        written += expansion.periodHead;
        if (!expansion.periodTail.empty()) {
            written += Joined({"…", expansion.periodTail, DigitCount(expansion.periodLength), ")"});
        } else {
            written += ')';
        }
    }
    return written;
}

}  // namespace words
