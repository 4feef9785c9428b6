/*
 * Suggests what else the typed digits may stand for: first a repeating decimal, then a simple
 * fraction that rounds to them. Both searches run on the plain value, while the lines show numbers
 * in the typed unit, so a percentage is shifted back before it is written. The period's fraction
 * is remembered so that the second hint does not repeat the first.
 */
#include "words/hint_lines.h"

#include <optional>

#include "core/decimal_expansion.h"
#include "core/fraction_hint.h"
#include "core/period_hint.h"
#include "core/repeating_fraction.h"
#include "core/shifted_decimal.h"
#include "words/chain.h"
#include "words/joined.h"
#include "words/written_decimal.h"
#include "words/written_fraction.h"

namespace words {
namespace {

// A number in the unit: "33,(3) %", or as it is without one.
std::string InUnit(const std::string& written, Unit unit) {
    return unit.sign.empty() ? written : Joined({written, " ", unit.sign});
}

// Without places there is no count to name, so the phrase names the unit instead, as for 33 %.
std::string PlacesPhrase(std::size_t places, Unit unit) {
    if (places == 0) {
        return Joined({"Auf ganze ", unit.sign == "%" ? "Prozent" : "Promille", " gerundet"});
    }
    return Joined({"Auf ", std::to_string(places),
                   places == 1 ? " Nachkommastelle gerundet" : " Nachkommastellen gerundet"});
}

}  // namespace

void AppendHints(Document& lines, const reading::PlainDecimal& value,
                 const core::FractionResult& result, std::string_view separator, Unit unit,
                 std::string_view typed, std::size_t typedPlaces) {
    std::optional<core::FractionResult> periodFraction;
    if (const std::optional<reading::RepeatingDecimal> meant = core::PeriodMeantBy(value)) {
        periodFraction = core::ExactFraction(*meant);
        if (periodFraction) {
            const std::string& period = meant->periodDigits;
            // The period was found in the shifted value, so the places are undone for display:
            // 0,(3) with two places is written as 33,(3) %.
            const std::string written = InUnit(
                WrittenPeriodNumber(core::TimesPowerOfTen(*meant, unit.places), separator), unit);
            lines.push_back(
                {Step::kHint, Joined({"Hinweis: Am Ende wiederholt sich ",
                                      period.size() == 1 ? "die Ziffer " : "die Ziffernfolge ",
                                      period, ". War eine Periode gemeint?"})});
            lines.push_back(
                {Step::kHint, Joined({written, " = ", WrittenFraction(*periodFraction)})});
            lines.push_back({Step::kHint, Joined({"Eingabe dafür: ", written})});
        }
    }
    const std::optional<core::MeantFraction> meant = core::FractionMeantBy(value);
    // Nothing is added when the fraction is already the result or was just offered as the
    // period's. An empty periodFraction equals no fraction, so without a period hint that last
    // test stops nothing.
    if (!meant || meant->fraction == result || meant->fraction == periodFraction) {
        return;
    }
    const core::FractionResult& rounded = meant->fraction;
    const std::string fraction = WrittenFraction(rounded);
    lines.push_back({Step::kHint, Joined({"Hinweis: ", PlacesPhrase(typedPlaces, unit),
                                          " ergibt auch ", fraction, " die getippten Ziffern."})});
    // Where the typed number is exactly the fraction, the single rounded it, and the hint
    // shows how to type it exactly.
    Chain chain(fraction);
    const core::DecimalExpansion expansion =
        unit.places == 0
            ? core::ExpansionOf(rounded, kPeriodShown)
            : core::PercentExpansionOf(rounded, kPeriodShown, static_cast<int>(unit.places));
    // For 1/3 and a percentage the chain reads 1/3 = 33,(3) %, then rounds to the typed 33,3 %.
    // typed goes in without InUnit, so it must already carry its sign.
    chain.Equals(InUnit(WrittenDecimal(expansion, separator), unit));
    if (!meant->exact) {
        chain.RoundsTo(typed);
    }
    lines.push_back({Step::kHint, chain.Text()});
    lines.push_back(
        {Step::kHint, Joined({"War ", fraction, " gemeint? Eingabe dafür: ", fraction})});
}

}  // namespace words
