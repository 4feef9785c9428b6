// The Rechenweg of the forms read exactly: fractions, mixed numbers and percentages. Each
// becomes a fraction of digits, is reduced by its ggT and divided out in writing.

#include "words/exact_rechenweg.h"

#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <variant>

#include "core/improper_numerator.h"
#include "core/shifted_decimal.h"
#include "reading/exact_integers.h"
#include "words/chain.h"
#include "words/echoed_text.h"
#include "words/hint_lines.h"
#include "words/joined.h"
#include "words/long_division_lines.h"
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

// A fraction of digits of any length, before reducing.
struct Unreduced {
    // Both are digits without a sign, kept as text so that a typed number may be longer than a
    // built-in integer holds.
    std::string numerator;
    std::string denominator;
};

// The conversion reduced the same value, so the ggT is the quotient of the denominators.
void AppendReducingOf(Document& lines, const Unreduced& unreduced,
                      const core::FractionResult& fraction) {
    // The division leaves no remainder only while fraction is the same value reduced: 125/1000 and
    // 1/8 give 1000 : 8 = 125 as the ggT.
    const std::string divisor = reading::ExactQuotient(
        unreduced.denominator, static_cast<std::uint32_t>(fraction.denominator));
    // The magnitude is taken in 64 bits, because that of the smallest 32-bit integer does not fit
    // in 32.
    AppendReducing(lines, {.numerator = WrittenDigits(unreduced.numerator),
                           .denominator = WrittenDigits(unreduced.denominator),
                           .divisor = divisor,
                           .writtenDivisor = WrittenDigits(divisor),
                           .unreduced = WrittenFraction(unreduced.numerator, unreduced.denominator),
                           .reduced = WrittenFraction(std::llabs(std::int64_t{fraction.numerator}),
                                                      fraction.denominator)});
}

// The typed fraction as the steps quote it: one blank in a mixed number, none around "/",
// and no leading zeros in its whole number, which a result of 32 bits keeps short.
std::string WrittenTyped(const reading::TypedFraction& fraction) {
    // A plain fraction leaves the whole number and its blank empty. Numerator and denominator are
    // not stripped of leading zeros here.
    const std::string_view whole =
        fraction.IsMixedNumber() ? reading::WithoutLeadingZeros(fraction.wholeDigits) : "";
    return WithLongRunsShortened(
        Joined({fraction.negative ? "-" : "", whole, fraction.IsMixedNumber() ? " " : "",
                fraction.numeratorDigits, "/", fraction.denominatorDigits}));
}

// The mixed number's improper fraction: whole · denominator + numerator over denominator.
Unreduced ImproperFraction(const reading::TypedFraction& fraction) {
    // Serves plain fractions too, so the later steps need just one form. 2 3/4 gives 2 · 4 + 3 =
    // 11 over 4; the sign is left out, and summaries put it back.
    return {.numerator = core::ImproperNumerator(fraction),
            .denominator = std::string(reading::WithoutLeadingZeros(fraction.denominatorDigits))};
}

// For 2 3/4 the two lines carry 2 · 4 + 3 = 11 and 2 3/4 = 11/4. The sum drops the numerator's
// leading zeros, while the equation quotes the typed digits. Neither shows a sign, so the sign
// line has to come before them.
void AppendMixedNumber(Document& lines, const reading::TypedFraction& fraction,
                       const Unreduced& improper) {
    const std::string whole(reading::WithoutLeadingZeros(fraction.wholeDigits));
    lines.push_back({Step::kMixedNumber,
                     Joined({"Ganze mal Nenner plus Zähler: ", whole, " · ",
                             WrittenDigits(improper.denominator), " + ",
                             WrittenDigits(reading::WithoutLeadingZeros(fraction.numeratorDigits)),
                             " = ", WrittenDigits(improper.numerator)})});
    lines.push_back(
        {Step::kMixedNumber,
         Joined({"Als Bruch: ", whole, " ", WithLongRunsShortened(fraction.numeratorDigits), "/",
                 WithLongRunsShortened(fraction.denominatorDigits), " = ",
                 WrittenFraction(improper.numerator, improper.denominator)})});
}

// "-" before a negative number's digits, unless they are 0.
std::string_view SignOf(bool negative, std::string_view digits) {
    // Only the exact text "0" counts as zero, so the digits must come without leading zeros: "00"
    // would keep its minus.
    return negative && digits != "0" ? "-" : "";
}

// A plain percentage's hundredths as digits over a power of ten: 12,5 % is 125/1000.
Unreduced Hundredths(const reading::RepeatingDecimal& decimal) {
    // Expects the number already shifted by core::DecimalOf and ignores any period. 12,5 % arrives
    // as 0,125, whose three places give the denominator its three zeros, while the numerator loses
    // its leading zeros.
    return {.numerator = std::string(
                reading::WithoutLeadingZeros(Joined({decimal.integerDigits, decimal.fixedDigits}))),
            .denominator = Joined({"1", std::string(decimal.fixedDigits.size(), '0')})};
}

std::string WrittenHundredths(const reading::RepeatingDecimal& decimal) {
    return Joined({WrittenDigits(Hundredths(decimal).numerator), "/",
                   WrittenPowerOfTen(decimal.fixedDigits.size())});
}

// A percentage of a fraction as one fraction: the improper fraction's denominator times
// 100 (or 1000), as zeros after its digits.
Unreduced OverScale(const Unreduced& improper, const reading::Percentage& percentage) {
    // Appending zeros multiplies by the scale without arithmetic on long digits: 5/2 % becomes
    // 5/200.
    return {
        .numerator = improper.numerator,
        .denominator = Joined({improper.denominator,
                               std::string(static_cast<std::size_t>(percentage.Places()), '0')})};
}

// The typed percentage as the steps quote it; a fraction's as WrittenTyped writes it.
std::string WrittenTyped(const reading::Percentage& percentage) {
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&percentage.number)) {
        return Joined({WrittenTyped(*fraction), " ", percentage.Sign()});
    }
    return EchoedText(percentage.text);
}

}  // namespace

// Sets the sign aside first, because the steps up to the reducing work on digits without one. For
// 2 6/8 the improper fraction is 22/8, and conversion.fraction, 11/4, gives the ggT 8 : 4 = 2. The
// conversion must therefore belong to this very fraction.
Document FractionRechenweg(const core::Conversion& conversion,
                           const reading::TypedFraction& fraction) {
    Document lines;
    AppendSignLine(lines, fraction.negative, conversion.fraction);
    const Unreduced improper = ImproperFraction(fraction);
    if (fraction.IsMixedNumber()) {
        AppendMixedNumber(lines, fraction, improper);
    }
    AppendReducingOf(lines, improper, conversion.fraction);
    AppendLongDivision(lines, conversion.fraction, conversion.separator.View());
    AppendResultLines(lines, WrittenTyped(fraction), false, conversion.fraction,
                      conversion.separator.View());
    return lines;
}

// A mixed number gets its improper fraction as an extra link, so -2 3/4 goes on with -11/4. The
// minus is written again because ImproperFraction drops it.
std::string FractionSummary(const core::Conversion& conversion,
                            const reading::TypedFraction& fraction) {
    Chain summary(WrittenTyped(fraction));
    if (fraction.IsMixedNumber()) {
        const Unreduced improper = ImproperFraction(fraction);
        summary.Equals(Joined({SignOf(fraction.negative, improper.numerator),
                               WrittenFraction(improper.numerator, improper.denominator)}));
    }
    EndSummary(summary, conversion.fraction, conversion.separator.View());
    return summary.Text();
}

// Each kind of typed number has its own branch leading to conversion.fraction; the long division
// and the result lines after the branches serve all three.
Document PercentageRechenweg(const core::Conversion& conversion,
                             const reading::Percentage& percentage) {
    Document lines;
    const std::string_view separator = conversion.separator.View();
    // Has to agree with percentage.Places(), from which OverScale takes its zeros: two for 100,
    // three for 1000. Otherwise the product shown would not match the denominator after it.
    const std::string scale = percentage.perMille ? "1000" : "100";
    const std::string_view sign = percentage.Sign();
    const std::string intro =
        percentage.perMille ? "Promille heißt Tausendstel: " : "Prozent heißt Hundertstel: ";
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&percentage.number)) {
        AppendSignLine(lines, fraction->negative, conversion.fraction);
        const Unreduced improper = ImproperFraction(*fraction);
        if (fraction->IsMixedNumber()) {
            AppendMixedNumber(lines, *fraction, improper);
        }
        // For 5/2 % the line runs 5/2 % = 5/(2 · 100) = 5/200. This fraction, not the improper
        // one, goes on to the reducing, since conversion.fraction is the percentage's value: 1/40,
        // hence the ggT 200 : 40 = 5.
        const Unreduced over = OverScale(improper, percentage);
        lines.push_back({Step::kPercent,
                         Joined({intro, WrittenFraction(improper.numerator, improper.denominator),
                                 " ", sign, " = ", WrittenDigits(improper.numerator), "/(",
                                 WrittenDigits(improper.denominator), " · ", scale,
                                 ") = ", WrittenFraction(over.numerator, over.denominator)})});
        AppendReducingOf(lines, over, conversion.fraction);
    } else if (const auto* repeating = std::get_if<reading::RepeatingDecimal>(&percentage.number)) {
        // This branch appends no sign or reducing lines of its own: PeriodSteps gets the shifted
        // decimal together with the result. 33,(3) % is thus worked as one third, not as 33,(3).
        const reading::RepeatingDecimal decimal = core::DecimalOf(percentage);
        const std::string number = WrittenPeriodNumber(*repeating, separator);
        const std::string written = WrittenPeriodNumber(decimal, separator);
        lines.push_back({Step::kPercent, Joined({intro, number, " ", sign, " = ", number, "/",
                                                 scale, " = ", written})});
        for (Line& line : PeriodSteps(written, separator, conversion.fraction, decimal)) {
            lines.push_back(std::move(line));
        }
    } else {
        const reading::RepeatingDecimal decimal = core::DecimalOf(percentage);
        // std::get throws for any other kind of number, so a new alternative in the variant needs
        // its own branch above.
        const std::string number =
            EchoedText(std::get<reading::PlainDecimal>(percentage.number).text);
        Chain chain(Joined({number, " ", sign}));
        chain.Equals(Joined({number, "/", scale}));
        chain.Equals(Joined(
            {SignOf(decimal.negative, Hundredths(decimal).numerator), WrittenHundredths(decimal)}));
        lines.push_back({Step::kPercent, Joined({intro, chain.Text()})});
        // The chain above keeps the minus, so the sign is set aside only after it: -12,5 % =
        // -12,5/100 = -125/1000, and then 125/1000 is reduced by 125 to 1/8.
        AppendSignLine(lines, decimal.negative, conversion.fraction);
        AppendReducingOf(lines, Hundredths(decimal), conversion.fraction);
    }
    AppendLongDivision(lines, conversion.fraction, separator);
    const std::string typed = WrittenTyped(percentage);
    AppendResultLines(lines, typed, false, conversion.fraction, separator);
    // Only a plain decimal without an exponent gets hints. Its digits are examined after the shift
    // but its places are counted as typed: 33,3 % is looked at as 0,333, yet was rounded to one
    // place.
    if (const auto* plain = std::get_if<reading::PlainDecimal>(&percentage.number);
        plain != nullptr && !plain->hasExponent) {
        const reading::RepeatingDecimal decimal = core::DecimalOf(percentage);
        const reading::PlainDecimal value{.text = conversion.text,
                                          .negative = decimal.negative,
                                          .integerDigits = decimal.integerDigits,
                                          .fractionDigits = decimal.fixedDigits};
        AppendHints(lines, value, conversion.fraction, separator,
                    Unit{.places = static_cast<std::size_t>(percentage.Places()), .sign = sign},
                    typed, plain->fractionDigits.size());
    }
    return lines;
}

// Shows just one step before the ending, unreduced: 5/2 % = 5/200, or -12,5 % = -125/1000. The
// fraction and the plain decimal are computed without a sign and regain it through SignOf; a
// period number is passed on whole.
std::string PercentageSummary(const core::Conversion& conversion,
                              const reading::Percentage& percentage) {
    Chain summary(WrittenTyped(percentage));
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&percentage.number)) {
        const Unreduced over = OverScale(ImproperFraction(*fraction), percentage);
        summary.Equals(Joined({SignOf(fraction->negative, over.numerator),
                               WrittenFraction(over.numerator, over.denominator)}));
    } else if (std::holds_alternative<reading::PlainDecimal>(percentage.number)) {
        const reading::RepeatingDecimal decimal = core::DecimalOf(percentage);
        const Unreduced hundredths = Hundredths(decimal);
        summary.Equals(
            Joined({SignOf(decimal.negative, hundredths.numerator), WrittenHundredths(decimal)}));
    } else {
        summary.Equals(
            WrittenPeriodNumber(core::DecimalOf(percentage), conversion.separator.View()));
    }
    EndSummary(summary, conversion.fraction, conversion.separator.View());
    return summary.Text();
}

}  // namespace words
