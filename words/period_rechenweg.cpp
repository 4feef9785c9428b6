// The Rechenweg of a repeating decimal, in the equation form taught at school: x times
// powers of ten until the periods line up, subtracted, divided and reduced; then the short
// rule, nines over the period.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "reading/exact_integers.h"
#include "reading/without_blanks.h"
#include "words/chain.h"
#include "words/echoed_text.h"
#include "words/fitted_lines.h"
#include "words/joined.h"
#include "words/period_rechenweg.h"
#include "words/reducing_lines.h"
#include "words/result_lines.h"
#include "words/shortened_digits.h"
#include "words/sign_line.h"
#include "words/written_decimal.h"
#include "words/written_fraction.h"
#include "words/written_terms.h"

namespace words {
namespace {

// The numbers of the school form, for x = I,F(P) without its sign: n digits in F, r in P.
struct SchoolForm {
    std::string_view separator;
    std::string integer;                // I, without leading zeros
    std::string beforePeriod;           // IF: 10^n · x without its fraction digits
    std::string throughFirstPeriod;     // IFP: 10^(n+r) · x without its fraction digits
    std::string denominator;            // 10^(n+r) - 10^n: r nines and n zeros
    std::string numerator;              // IFP - IF
    std::string divisor;                // their ggT
    std::size_t ends = kShortenedEnds;  // the digits a shortened number keeps at each end

    std::string Written(std::string_view digits) const { return WrittenDigits(digits, ends); }
    std::string WrittenFraction(std::string_view numerator, std::string_view denominator) const {
        return words::WrittenFraction(numerator, denominator, ends);
    }
};

// The digits a shortened number keeps at each end where the typed number is quoted: enough
// to tell its runs from each other and from the school form's numbers made of them, such
// as the denominator 9000…0000 beside a typed 9000…2000. Longer ends would themselves be
// shortened where a line is too long.
std::size_t TypedEnds(const reading::RepeatingDecimal& number) {
    const std::string integer(reading::WithoutLeadingZeros(number.integerDigits));
    const std::string typedRun = Joined({number.fixedDigits, number.periodDigits});
    const std::string beforePeriod(
        reading::WithoutLeadingZeros(Joined({integer, number.fixedDigits})));
    const std::string throughFirstPeriod(
        reading::WithoutLeadingZeros(Joined({integer, number.fixedDigits, number.periodDigits})));
    const std::string denominator = Joined({std::string(number.periodDigits.size(), '9'),
                                            std::string(number.fixedDigits.size(), '0')});
    return EndsThatTellApart({integer, number.fixedDigits, number.periodDigits, typedRun,
                              beforePeriod, throughFirstPeriod, denominator},
                             kShortenedEnds);
}

SchoolForm SchoolFormOf(std::string_view separator, const core::FractionResult& fraction,
                        const reading::RepeatingDecimal& number) {
    SchoolForm form;
    form.separator = separator;
    form.integer = reading::WithoutLeadingZeros(number.integerDigits);
    form.beforePeriod = reading::WithoutLeadingZeros(Joined({form.integer, number.fixedDigits}));
    form.throughFirstPeriod = reading::WithoutLeadingZeros(
        Joined({form.integer, number.fixedDigits, number.periodDigits}));
    form.denominator = Joined({std::string(number.periodDigits.size(), '9'),
                               std::string(number.fixedDigits.size(), '0')});
    // The conversion found the fraction in lowest terms, so its denominator divides this one,
    // and the quotient is the ggT.
    form.divisor =
        reading::ExactQuotient(form.denominator, static_cast<std::uint32_t>(fraction.denominator));
    form.numerator =
        reading::Product(form.divisor, static_cast<std::uint32_t>(std::llabs(fraction.numerator)));
    // Where the number before the period ends in zeros, the subtraction's first term and its
    // result may share their first and last four digits: more are kept, so that
    // "7080…9999 − 70800000" does not seem to give "7080…9999" again.
    form.ends = EndsThatTellApart({form.throughFirstPeriod, form.numerator, form.divisor},
                                  TypedEnds(number));
    return form;
}

// digits, the separator, and the period written out until it shows three digits, at least
// twice: "16,666…". Nothing where that would be longer than a run is written.
std::string Expanded(const SchoolForm& form, std::string_view integer, std::string_view fixed,
                     std::string_view period) {
    std::string fraction(fixed);
    do {
        fraction += period;
    } while (fraction.size() < fixed.size() + 3 ||
             fraction.size() < fixed.size() + 2 * period.size());
    if (integer.size() + fraction.size() > kLongestWrittenRun) {
        return {};
    }
    return Joined({integer, form.separator, fraction, "…"});
}

// "16,(6)" or, where short, "16,666…".
std::string Shifted(const SchoolForm& form, std::string_view integer, std::string_view period) {
    std::string expanded = Expanded(form, integer, "", period);
    if (!expanded.empty()) {
        return expanded;
    }
    return Joined({form.Written(integer), form.separator, "(", WrittenDigits(period), ")"});
}

// The chain's terms in turn, leaving out the optional ones while the line is too long.
std::string FittingChain(const std::string& first, const std::vector<std::string>& optional,
                         const std::string& last) {
    Chain whole(first);
    for (const std::string& term : optional) {
        whole.Equals(term);
    }
    whole.Equals(last);
    if (whole.Text().size() <= kLongestLine) {
        return whole.Text();
    }
    return Chain(first).Equals(last).Text();
}

// For a period of nines: the decimal that ends which x equals, "0,2" for 0,1(9).
std::string EndingDecimal(const SchoolForm& form, std::size_t places) {
    std::string digits = reading::Successor(form.beforePeriod);
    if (digits.size() <= places) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    std::string fraction = digits.substr(digits.size() - places);
    digits.resize(digits.size() - places);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? digits : Joined({digits, form.separator, fraction});
}

// Whether the text is the number as WrittenPeriodNumber writes it, unshortened: compared
// piece by piece, as a pasted period may run to megabytes.
bool WrittenAsTheToolWritesIt(std::string_view text, const reading::RepeatingDecimal& number,
                              std::string_view separator) {
    const auto take = [&text](std::string_view piece) {
        if (!text.starts_with(piece)) {
            return false;
        }
        text.remove_prefix(piece.size());
        return true;
    };
    return take(number.negative ? "-" : "") &&
           take(reading::WithoutLeadingZeros(number.integerDigits)) && take(separator) &&
           take(number.fixedDigits) && take("(") && take(number.periodDigits) && take(")") &&
           text.empty();
}

// The typed text as the steps quote it.
std::string WrittenTyped(std::string_view text, const reading::RepeatingDecimal& number,
                         std::string_view separator) {
    const std::string_view typed = reading::WithoutBlanksAround(text);
    return WrittenAsTheToolWritesIt(typed, number, separator)
               ? WrittenPeriodNumber(number, separator)
               : EchoedText(typed, TypedEnds(number));
}

}  // namespace

Document PeriodSteps(std::string_view text, std::string_view separator,
                     const core::FractionResult& fraction,
                     const reading::RepeatingDecimal& number) {
    const SchoolForm form = SchoolFormOf(separator, fraction, number);
    const std::size_t n = number.fixedDigits.size();
    const std::size_t r = number.periodDigits.size();
    const std::string typed = WrittenTyped(text, number, separator);
    reading::RepeatingDecimal magnitude = number;
    magnitude.negative = false;
    const std::string x = WrittenPeriodNumber(magnitude, form.separator);
    const std::string canonical = WrittenPeriodNumber(number, form.separator);

    Document lines;
    if (typed != canonical) {
        lines.push_back({Step::kHeld, Joined({"Umgeschrieben: ", typed, " = ", canonical})});
    }
    AppendSignLine(lines, number.negative, fraction);
    const std::string expandedX =
        Expanded(form, form.integer, number.fixedDigits, number.periodDigits);
    lines.push_back({Step::kX, Joined({"x = ", x, expandedX.empty() ? "" : " = ", expandedX})});

    const std::string firstFactor = WrittenPowerOfTen(n);
    const std::string secondFactor = WrittenPowerOfTen(n + r);
    if (n > 0) {
        lines.push_back({Step::kShiftToPeriod,
                         Joined({"Mal ", firstFactor,
                                 ", damit die Periode direkt hinter dem Komma beginnt:"})});
        lines.push_back({Step::kShiftToPeriod,
                         Joined({TimesX(firstFactor), " = ",
                                 Shifted(form, form.beforePeriod, number.periodDigits)})});
    }
    lines.push_back(
        {Step::kShiftPastPeriod,
         Joined({"Mal ", secondFactor, ", damit die erste Periode vor dem Komma steht:"})});
    lines.push_back({Step::kShiftPastPeriod,
                     Joined({TimesX(secondFactor), " = ",
                             Shifted(form, form.throughFirstPeriod, number.periodDigits)})});
    lines.push_back(
        {Step::kSubtracting, "Subtrahieren: Die Perioden hinter dem Komma fallen weg."});
    lines.push_back({Step::kSubtracting, Joined({TimesX(secondFactor), " − ", TimesX(firstFactor),
                                                 " = ", form.Written(form.throughFirstPeriod),
                                                 " − ", form.Written(form.beforePeriod), " = ",
                                                 form.Written(form.numerator)})});
    const std::string denominator = form.Written(form.denominator);
    const std::string unreduced = form.WrittenFraction(form.numerator, form.denominator);
    lines.push_back(
        {Step::kDividing, Joined({TimesX(denominator), " = ", form.Written(form.numerator)})});
    const bool shortDenominator = form.denominator.size() <= kLongestWrittenRun;
    lines.push_back(
        {Step::kDividing, Joined({shortDenominator ? "Geteilt durch " : "Geteilt",
                                  shortDenominator ? denominator : "", ": x = ", unreduced})});
    // x has no sign; -2^31 has no positive twin in 32 bits.
    const std::string reduced =
        WrittenFraction(std::llabs(std::int64_t{fraction.numerator}), fraction.denominator);
    AppendReducing(lines, {.numerator = form.Written(form.numerator),
                           .denominator = denominator,
                           .divisor = form.divisor,
                           .writtenDivisor = form.Written(form.divisor),
                           .unreduced = unreduced,
                           .reduced = reduced});

    lines.push_back(
        {Step::kShortRule,
         "Kurzform: eine 9 für jede Ziffer der Periode, eine 0 für jede Ziffer zwischen "
         "Komma und Periode:"});
    const std::string rule = form.beforePeriod == "0"
                                 ? form.WrittenFraction(form.throughFirstPeriod, form.denominator)
                                 : Joined({"(", form.Written(form.throughFirstPeriod), " − ",
                                           form.Written(form.beforePeriod), ")/", denominator});
    lines.push_back({Step::kShortRule, FittingChain(x, {rule, unreduced}, reduced)});

    if (number.periodDigits.find_first_not_of('9') == std::string::npos && !expandedX.empty()) {
        const std::string ending = EndingDecimal(form, n);
        lines.push_back({Step::kNines, Joined({"Das zeigt: ", expandedX, " = ", ending})});
        lines.push_back({Step::kNines, Joined({"Die Neunen hören nie auf, darum fehlt bis ", ending,
                                               " nichts."})});
    }
    return lines;
}

Document PeriodRechenweg(const core::Conversion& conversion,
                         const reading::RepeatingDecimal& number) {
    const std::string_view separator = conversion.separator.View();
    Document lines = PeriodSteps(conversion.text, separator, conversion.fraction, number);
    AppendResultLines(lines, WrittenTyped(conversion.text, number, separator), false,
                      conversion.fraction, separator);
    return lines;
}

std::string PeriodSummary(const core::Conversion& conversion,
                          const reading::RepeatingDecimal& number) {
    const std::string_view separator = conversion.separator.View();
    Chain summary(WrittenTyped(conversion.text, number, separator));
    summary.Equals(WrittenPeriodNumber(number, separator));
    // The fraction before reducing only where it is short: then it costs next to nothing.
    if (number.integerDigits.size() + number.fixedDigits.size() + number.periodDigits.size() <=
        kLongestWrittenRun) {
        const SchoolForm form = SchoolFormOf(separator, conversion.fraction, number);
        summary.Equals(Joined({number.negative && form.numerator != "0" ? "-" : "",
                               WrittenFraction(form.numerator, form.denominator)}));
    }
    EndSummary(summary, conversion.fraction, std::nullopt);
    return summary.Text();
}

}  // namespace words
