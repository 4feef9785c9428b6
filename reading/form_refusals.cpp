#include "reading/form_refusals.h"

#include <string>

#include "reading/characters.h"
#include "reading/number_scanner.h"

namespace reading {
namespace {

// A text longer than this is not written out a second time as the way to type it.
constexpr std::size_t kLongestSuggestion = 40;

}  // namespace

std::string WithoutDigitGroups(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
            IsDigit(text[i + 1])) {
            continue;
        }
        joined += text[i];
    }
    return joined;
}

EConvertError FormRefusal(FormFault fault, std::string_view text) {
    switch (fault) {
        case FormFault::kSlashes:
            return EConvertError::Quoting(
                "'", text, "' ist kein Bruch: Ein Bruch hat genau einen Bruchstrich");
        case FormFault::kSignInside:
            return EConvertError::Quoting(
                "'", text, "': Das Vorzeichen steht vor dem ganzen Bruch, z. B. -5/3");
        case FormFault::kWholeTerms:
            return EConvertError::Quoting(
                "'", text, "' ist kein Bruch: Zähler und Nenner müssen ganze Zahlen sein");
        case FormFault::kDigitGroups: {
            const std::string meant = WithoutDigitGroups(WithoutBlanksAround(text));
            std::string after = "': Die Ziffern einer Zahl werden ohne Leerzeichen getippt";
            if (meant.size() <= kLongestSuggestion) {
                after += ", also ";
                after += meant;
            }
            return EConvertError::Quoting("'", text, after);
        }
        case FormFault::kImproperFraction:
            return EConvertError::Quoting(
                "'", text,
                "' ist keine gemischte Zahl: Der Bruch nach der ganzen Zahl muss kleiner als 1 "
                "sein");
        case FormFault::kMixedNumerator:
            return EConvertError::Quoting(
                "'", text,
                "' ist keine gemischte Zahl: Der Zähler nach der ganzen Zahl beginnt mit einer "
                "Ziffer von 1 bis 9");
        case FormFault::kNoFraction:
            return EConvertError::Quoting(
                "'", text,
                "' ist kein Bruch. Ein Bruch wird so getippt: 3/4, eine gemischte Zahl so: 2 3/4");
        case FormFault::kNoPercentage:
            return EConvertError::Quoting("'", text, "': Vor dem Prozentzeichen steht keine Zahl");
        case FormFault::kNoPerMille:
            return EConvertError::Quoting("'", text, "': Vor dem Promillezeichen steht keine Zahl");
    }
    return EConvertError::NotANumber(text);
}

}  // namespace reading
