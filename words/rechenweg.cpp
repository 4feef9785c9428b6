/*
 * Sends a finished conversion to the Rechenweg or summary writer for its kind of number. Both
 * functions visit the variant in conversion.number, with one lambda per kind, and hand on the
 * whole conversion with the typed number; only the Rechenweg then passes through FittedLines.
 */
#include "words/rechenweg.h"

#include <variant>

#include "words/exact_rechenweg.h"
#include "words/fitted_lines.h"
#include "words/period_rechenweg.h"
#include "words/plain_rechenweg.h"

namespace words {
namespace {

// One road per kind of number, for std::visit.
template <typename... Road>
struct Roads : Road... {
    using Road::operator()...;
};
// Deduces the base classes from the lambdas in the braces, whose types have no names to write out.
template <typename... Road>
Roads(Road...) -> Roads<Road...>;

}  // namespace

Document RechenwegOf(const core::Conversion& conversion) {
    // std::visit must find a road for each alternative, so a kind none accepts stops the build.
    return FittedLines(std::visit(
        Roads{[&](const reading::PlainDecimal& n) { return PlainRechenweg(conversion, n); },
              [&](const reading::RepeatingDecimal& n) { return PeriodRechenweg(conversion, n); },
              [&](const reading::TypedFraction& n) { return FractionRechenweg(conversion, n); },
              [&](const reading::Percentage& n) { return PercentageRechenweg(conversion, n); }},
        conversion.number));
}

std::string SummaryOf(const core::Conversion& conversion) {
    return std::visit(
        Roads{[&](const reading::PlainDecimal& n) { return PlainSummary(conversion, n); },
              [&](const reading::RepeatingDecimal& n) { return PeriodSummary(conversion, n); },
              [&](const reading::TypedFraction& n) { return FractionSummary(conversion, n); },
              [&](const reading::Percentage& n) { return PercentageSummary(conversion, n); }},
        conversion.number);
}

}  // namespace words
