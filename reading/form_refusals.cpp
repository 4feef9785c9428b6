#include "reading/form_refusals.h"

#include <string>

#include "reading/digit_groups.h"
#include "reading/without_blanks.h"

namespace reading {
namespace {

// A text longer than this is not written out a second time as the way to type it.
constexpr std::size_t kLongestSuggestion = 40;

// The text quoted, then after: the text has a form's mark but is no such number.
EConvertError Refusal(std::string_view text, std::string_view after) {
    return EConvertError::Quoting("'", text, after,
                                  {.code = ErrorCode::kFormFault, .side = std::nullopt});
}

// Digit groups refused with the number they meant, marks being what separates them.
EConvertError GroupsRefusal(std::string_view text, std::string_view marks,
                            const std::string& meant) {
    std::string after = "': Die Ziffern einer Zahl werden ohne ";
    after += marks;
    after += " getippt";
    if (meant.size() <= kLongestSuggestion) {
        after += ", also ";
        after += meant;
    }
    return Refusal(text, after);
}

}  // namespace

EConvertError FormRefusal(FormFault fault, std::string_view text) {
    switch (fault) {
        case FormFault::kSlashes:
            return Refusal(text, "' ist kein Bruch: Ein Bruch hat genau einen Bruchstrich");
        case FormFault::kSignInside:
            return Refusal(text, "': Das Vorzeichen steht vor dem ganzen Bruch, z. B. -5/3");
        case FormFault::kWholeTerms:
            return Refusal(text, "' ist kein Bruch: Zähler und Nenner müssen ganze Zahlen sein");
        case FormFault::kDigitGroups:
            return GroupsRefusal(text, "Leerzeichen",
                                 WithoutDigitGroups(WithoutBlanksAround(text)));
        case FormFault::kPointGroups:
            return GroupsRefusal(text, "Punkte", WithoutGroupPoints(WithoutBlanksAround(text)));
        case FormFault::kImproperFraction:
            return Refusal(
                text,
                "' ist keine gemischte Zahl: Der Bruch nach der ganzen Zahl muss kleiner als 1 "
                "sein");
        case FormFault::kMixedNumerator:
            return Refusal(
                text,
                "' ist keine gemischte Zahl: Der Zähler nach der ganzen Zahl beginnt mit einer "
                "Ziffer von 1 bis 9");
        case FormFault::kNoFraction:
            return Refusal(
                text,
                "' ist kein Bruch. Ein Bruch wird so getippt: 3/4, eine gemischte Zahl so: 2 3/4");
        case FormFault::kNoPercentage:
            return Refusal(text, "': Vor dem Prozentzeichen steht keine Zahl");
        case FormFault::kNoPerMille:
            return Refusal(text, "': Vor dem Promillezeichen steht keine Zahl");
    }
    return EConvertError::NotANumber(text);
}

}  // namespace reading
