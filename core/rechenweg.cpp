#include "core/rechenweg.h"

#include <variant>

#include "core/rechenweg_kinds.h"
#include "core/written_number.h"

namespace core {

Chain& Chain::Equals(std::string_view term) {
    if (term != std::string_view(text_).substr(lastStart_)) {
        text_ += " = ";
        lastStart_ = text_.size();
        text_ += term;
    }
    return *this;
}

Chain& Chain::RoundsTo(std::string_view term) {
    text_ += " ≈ ";
    lastStart_ = text_.size();
    text_ += term;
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
