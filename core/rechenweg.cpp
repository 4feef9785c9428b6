#include "core/rechenweg.h"

#include <variant>

#include "core/fitted_lines.h"
#include "core/period_rechenweg.h"
#include "core/plain_rechenweg.h"

namespace core {

std::vector<std::string> RechenwegOf(const Conversion& conversion) {
    if (const auto* period = std::get_if<reading::RepeatingDecimal>(&conversion.number)) {
        return FittedLines(PeriodRechenweg(conversion, *period));
    }
    return FittedLines(
        PlainRechenweg(conversion, std::get<reading::PlainDecimal>(conversion.number)));
}

std::string SummaryOf(const Conversion& conversion) {
    if (const auto* period = std::get_if<reading::RepeatingDecimal>(&conversion.number)) {
        return PeriodSummary(conversion, *period);
    }
    return PlainSummary(conversion, std::get<reading::PlainDecimal>(conversion.number));
}

}  // namespace core
