/*
 * Takes the sign, "%" or "‰", off the end of the text and leaves what stands before it to
 * ReadUnitlessNumber, so a percentage holds any form that reader knows.
 */
#include "reading/percentage.h"

#include "reading/without_blanks.h"

namespace reading {
namespace {

constexpr std::string_view kPercent = "%";
constexpr std::string_view kPerMille = "\u2030";

}  // namespace

std::string_view Percentage::Sign() const {
    return perMille ? kPerMille : kPercent;
}

std::optional<Percentage> ReadPercentage(std::string_view utf8Text, std::string_view separator) {
    std::string_view number = WithoutBlanksAtTheEnd(utf8Text);
    Percentage percentage;
    percentage.text = utf8Text;
    if (number.ends_with(kPerMille)) {
        percentage.perMille = true;
        number.remove_suffix(kPerMille.size());
    } else if (number.ends_with(kPercent)) {
        number.remove_suffix(kPercent.size());
    } else {
        return std::nullopt;
    }
    // The number still carries the blanks before the sign, "12,5 " of "12,5 %", which its readers
    // skip. The refusal quotes the whole text.
    percentage.number = ReadUnitlessNumber<UnitlessNumber>(
        number, separator, utf8Text,
        percentage.perMille ? FormFault::kNoPerMille : FormFault::kNoPercentage);
    return percentage;
}

}  // namespace reading
