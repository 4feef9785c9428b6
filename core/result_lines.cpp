/*
 * Appends the closing lines of a worked solution to the caller's list, all from one finished
 * fraction: the result, then the mixed number where there is one, then the decimal and percentage
 * forms.
 */
#include "core/result_lines.h"

#include "core/chain.h"
#include "core/decimal_expansion.h"
#include "core/written_number.h"

namespace core {

void AppendResultLines(std::vector<std::string>& lines, const std::string& typed, bool rounded,
                       const FractionResult& fraction, std::string_view separator) {
    Chain result(typed);
    if (rounded) {
        result.RoundsTo(WrittenFraction(fraction));
    } else {
        result.Equals(WrittenFraction(fraction));
    }
    lines.push_back(Joined({"Ergebnis: ", result.Text()}));
    if (HasMixedNumber(fraction)) {
        lines.push_back(Joined({"Als gemischte Zahl: ", WrittenFraction(fraction), " = ",
                                WrittenMixedNumber(fraction)}));
    }
    // The percentage is expanded from the fraction itself, not derived from the decimal beside it.
    lines.push_back(Joined({"Als Dezimalzahl und in Prozent: ", WrittenFraction(fraction), " = ",
                            WrittenDecimal(ExpansionOf(fraction), separator), " = ",
                            WrittenDecimal(PercentExpansionOf(fraction), separator), " %"}));
}

}  // namespace core
