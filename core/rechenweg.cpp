/*
 * Chooses, by the kind of number a Conversion holds, which functions write its steps and its
 * summary. Both entry points visit conversion.number with one lambda per kind, so a kind that no
 * lambda accepts does not compile. The steps pass through FittedLines, the summary does not.
 */
#include "core/rechenweg.h"

#include <variant>

#include "core/exact_rechenweg.h"
#include "core/fitted_lines.h"
#include "core/period_rechenweg.h"
#include "core/plain_rechenweg.h"

namespace core {
namespace {

// One road per kind of number, for std::visit.
template <typename... Road>
struct Roads : Road... {
    using Road::operator()...;
};
// Deduces the base classes from the lambdas, so that Roads{...} can be written without template
// arguments, which closures could not be named for anyway.
template <typename... Road>
Roads(Road...) -> Roads<Road...>;

}  // namespace

std::vector<std::string> RechenwegOf(const Conversion& conversion) {
    return FittedLines(std::visit(
        Roads{[&](const reading::PlainDecimal& n) { return PlainRechenweg(conversion, n); },
              [&](const reading::RepeatingDecimal& n) { return PeriodRechenweg(conversion, n); },
              [&](const reading::TypedFraction& n) { return FractionRechenweg(conversion, n); },
              [&](const reading::Percentage& n) { return PercentageRechenweg(conversion, n); }},
        conversion.number));
}

std::string SummaryOf(const Conversion& conversion) {
    return std::visit(
        Roads{[&](const reading::PlainDecimal& n) { return PlainSummary(conversion, n); },
              [&](const reading::RepeatingDecimal& n) { return PeriodSummary(conversion, n); },
              [&](const reading::TypedFraction& n) { return FractionSummary(conversion, n); },
              [&](const reading::Percentage& n) { return PercentageSummary(conversion, n); }},
        conversion.number);
}

}  // namespace core
