#include "core/rechenweg.h"

#include <variant>

#include "core/rechenweg_kinds.h"
#include "core/written_number.h"

namespace core {

Chain& Chain::Equals(const std::string& term) {
    if (term != last_) {
        text_ += " = ";
        text_ += term;
        last_ = term;
    }
    return *this;
}

Chain& Chain::RoundsTo(const std::string& term) {
    text_ += " ≈ ";
    text_ += term;
    last_ = term;
    return *this;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendResultLines(std::vector<std::string>& lines, const std::string& typed, bool rounded,
                       const FractionResult& fraction) {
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
}

std::vector<std::string> RechenwegOf(const Conversion& conversion) {
    if (const auto* period = std::get_if<RepeatingDecimal>(&conversion.number)) {
        return PeriodRechenweg(conversion, *period);
    }
    return PlainRechenweg(conversion, std::get<platform::PlainDecimal>(conversion.number));
}

std::string SummaryOf(const Conversion& conversion) {
    if (const auto* period = std::get_if<RepeatingDecimal>(&conversion.number)) {
        return PeriodSummary(conversion, *period);
    }
    return PlainSummary(conversion, std::get<platform::PlainDecimal>(conversion.number));
}

}  // namespace core
