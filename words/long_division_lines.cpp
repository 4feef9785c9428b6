/*
 * Writes a fraction's long division as German lines in two groups: first the division steps, how
 * they stopped and the resulting decimal, then the kind of decimal with the rules for its lengths.
 * AppendLongDivision works on the numerator's magnitude, so no line carries a sign. The steps are
 * capped, but the decimal and its classification come from a separate expansion, so the period
 * length is stated even where the steps break off with "…".
 */
#include "words/long_division_lines.h"

#include <cstdint>
#include <cstdlib>

#include "core/decimal_expansion.h"
#include "core/long_division.h"
#include "core/prime_factors.h"
#include "words/joined.h"
#include "words/written_decimal.h"
#include "words/written_fraction.h"

namespace words {
namespace {

// The steps a Rechenweg writes out; a longer division goes on with "…".
constexpr std::uint64_t kShownSteps = 20;

std::string Digits(std::uint64_t value) {
    return std::to_string(value);
}

// Brings its own full stop, so it has to be the last piece of a sentence: 1 gives "1 Ziffer.", 6
// gives "6 Ziffern."
std::string Places(std::uint64_t count) {
    return Joined({Digits(count), count == 1 ? " Ziffer." : " Ziffern."});
}

// "2^2 · 3": the prime factors with their exponents.
std::string Factorised(std::uint64_t n) {
    std::string written;
    for (const core::PrimePower factor : core::PrimeFactorsOf(n)) {
        // An empty text marks the first factor, which gets no dot before it; an exponent of 1 is
        // left unwritten.
        written += written.empty() ? "" : " · ";
        written += Digits(factor.prime);
        if (factor.exponent > 1) {
            written += Joined({"^", std::to_string(factor.exponent)});
        }
    }
    return written;
}

// Dividend 10, quotient 3 and remainder 1 over denominator 3 read "10 : 3 = 3 Rest 1".
std::string StepLine(const core::DivisionStep& step, std::uint64_t denominator) {
    return Joined({Digits(step.dividend), " : ", Digits(denominator), " = ", Digits(step.quotient),
                   " Rest ", Digits(step.remainder)});
}

// The steps, and where the remainder came back or the division ended.
void AppendSteps(Document& lines, std::uint64_t numerator, std::uint64_t denominator) {
    lines.push_back({Step::kDivision, Joined({"Schriftlich dividieren, ", Digits(numerator),
                                              " durch ", Digits(denominator), ":"})});
    const core::DivisionSteps division = core::StepsOf(numerator, denominator, kShownSteps);
    for (const core::DivisionStep& step : division.steps) {
        lines.push_back({Step::kDivision, StepLine(step, denominator)});
    }
    switch (division.end) {
        case core::DivisionSteps::End::kGoesOn:
            lines.push_back({Step::kDivision, "…"});
            return;
        case core::DivisionSteps::End::kRepeats:
            // The last step's remainder is the one that came back. For 1/6 the remainder 4 returns
            // and the 6 repeats after one place, so the line names the 2nd place, hence the + 1.
            lines.push_back(
                {Step::kDivision, Joined({"Den Rest ", Digits(division.steps.back().remainder),
                                          " gab es schon: Die Ziffern ab der ",
                                          Digits(division.repeatsAfterPlace + 1),
                                          ". Nachkommastelle wiederholen sich."})});
            return;
        case core::DivisionSteps::End::kEnds:
            lines.push_back({Step::kDivision, "Der Rest ist 0, die Division geht auf."});
            return;
    }
}

}  // namespace

void AppendLongDivision(Document& lines, const core::FractionResult& fraction,
                        std::string_view separator) {
    const auto denominator = static_cast<std::uint64_t>(fraction.denominator);
    // The sentences below speak of the reduced denominator, so the fraction has to arrive in
    // lowest terms; a whole number then has denominator 1.
    if (denominator == 1) {
        return;
    }
    // Widened before the absolute value is taken, since -2^31 has no positive counterpart in 32
    // bits.
    const std::uint64_t numerator = std::llabs(std::int64_t{fraction.numerator});
    AppendSteps(lines, numerator, denominator);
    const core::DecimalExpansion expansion = core::ExpansionOf(
        static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator), kPeriodShown);
    const std::string decimal = WrittenDecimal(expansion, separator);
    // The division's result belongs to it: a mistake in the decimal stands after it.
    lines.push_back(
        {Step::kDivision, Joined({WrittenFraction(static_cast<std::int64_t>(numerator),
                                                  static_cast<std::int64_t>(denominator)),
                                  " = ", decimal})});

    lines.push_back(
        {Step::kDecimal,
         Joined({"Der gekürzte Nenner zerlegt in Primfaktoren: ", Factorised(denominator), "."})});
    lines.push_back({Step::kDecimal,
                     "Die Division endet genau dann, wenn der gekürzte Nenner keine anderen "
                     "Primfaktoren als 2 und 5 hat."});
    if (expansion.Ends()) {
        lines.push_back({Step::kDecimal, Joined({decimal, " ist ein endlicher Dezimalbruch."})});
        return;
    }
    // Without digits between separator and period the decimal is purely periodic, as 1/3 = 0,(3);
    // 1/6 = 0,1(6) is mixed.
    const bool pure = expansion.preperiod.empty();
    lines.push_back({Step::kDecimal, Joined({decimal, pure ? " ist rein periodisch."
                                                           : " ist gemischt periodisch."})});
    if (!pure) {
        lines.push_back(
            {Step::kDecimal, Joined({"Die Vorperiode hat ", Places(expansion.preperiod.size())})});
        // For 1/12 the denominator is 2^2 · 3, so the larger exponent is 2 and 0,08(3) has two
        // digits before its period.
        lines.push_back(
            {Step::kDecimal,
             "So viele Ziffern, wie der größere Exponent von 2 und 5 im gekürzten Nenner angibt."});
    }
    lines.push_back({Step::kDecimal, Joined({"Die Periode hat ", Places(expansion.periodLength)})});
    // Factors 2 and 5 only lengthen the part before the period, so they are taken out first: 12
    // leaves 3, which divides 10^1 − 1 = 9, giving L = 1. For 7 the smallest L is 6.
    lines.push_back(
        {Step::kDecimal,
         Joined({"So viele Ziffern, wie die kleinste Zahl L angibt, für die 10^L − 1 durch ",
                 Digits(core::WithoutTwosAndFives(denominator)), " teilbar ist."})});
}

}  // namespace words
