#include "reading/percentage.h"

#include "reading/digit_groups.h"
#include "reading/exceptions.h"
#include "reading/form_refusals.h"
#include "reading/number_scanner.h"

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
    if (separator != "/" && number.find('/') != std::string_view::npos) {
        percentage.number = ReadTypedFraction(number, separator, utf8Text);
        return percentage;
    }
    if (std::optional<RepeatingDecimal> repeating = ReadRepeatingDecimal(number, separator)) {
        percentage.number = std::move(*repeating);
        return percentage;
    }
    try {
        percentage.number = ReadPlainDecimal(number, separator);
    } catch (const EConvertError&) {
        if (const std::optional<FormFault> groups = DigitGroupsFault(number, separator)) {
            throw FormRefusal(*groups, utf8Text);
        }
        throw FormRefusal(percentage.perMille ? FormFault::kNoPerMille : FormFault::kNoPercentage,
                          utf8Text);
    }
    return percentage;
}

}  // namespace reading
