/*
 * Builds the end of a Rechenweg and of a summary from the reduced fraction. AppendResultLines
 * pushes finished lines, while EndSummary extends a chain its caller has begun; both shorten long
 * periods through kPeriodShown.
 */
#include "words/result_lines.h"

#include "core/decimal_expansion.h"
#include "words/joined.h"
#include "words/mixed_number.h"
#include "words/written_decimal.h"
#include "words/written_fraction.h"

namespace words {

void AppendResultLines(Document& lines, const std::string& typed, bool rounded,
                       const core::FractionResult& fraction, std::string_view separator) {
    Chain result(typed);
    // Only this line compares with the typed text, so only here can rounding matter; the later
    // lines start from the fraction itself.
    if (rounded) {
        result.RoundsTo(WrittenFraction(fraction));
    } else {
        result.Equals(WrittenFraction(fraction));
    }
    lines.push_back({Step::kOutcome, Joined({"Ergebnis: ", result.Text()})});
    if (HasMixedNumber(fraction)) {
        lines.push_back({Step::kResult, Joined({"Als gemischte Zahl: ", WrittenFraction(fraction),
                                                " = ", WrittenMixedNumber(fraction)})});
    }
    lines.push_back(
        {Step::kResult,
         Joined({"Als Dezimalzahl und in Prozent: ", WrittenFraction(fraction), " = ",
                 WrittenDecimal(core::ExpansionOf(fraction, kPeriodShown), separator), " = ",
                 WrittenDecimal(core::PercentExpansionOf(fraction, kPeriodShown), separator),
                 " %"})});
}

void EndSummary(Chain& summary, const core::FractionResult& fraction,
                std::optional<std::string_view> decimalSeparator) {
    summary.Equals(WrittenFraction(fraction));
    // The decimal takes precedence: 11/4 ends in "2,75" with a comma as separator, and in "2 3/4"
    // without one.
    if (decimalSeparator) {
        summary.Equals(
            WrittenDecimal(core::ExpansionOf(fraction, kPeriodShown), *decimalSeparator));
    } else if (HasMixedNumber(fraction)) {
        summary.Equals(WrittenMixedNumber(fraction));
    }
}

}  // namespace words
