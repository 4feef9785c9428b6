#pragma once

// What makes a text with a fraction's or a percentage's mark, or a number in digit groups, no
// such number: the readers find it, form_refusals.h words it.
namespace reading {

enum class FormFault {
    kSlashes,           // "1/3/4"
    kSignInside,        // "5/-3"
    kWholeTerms,        // "1,5/3", "1/0,5"
    kDigitGroups,       // "1 000/3", "1 000 %", "1 000"
    kPointGroups,       // "1.000,5", "1.000.000 %" where the separator is the comma
    kImproperFraction,  // "2 5/4"
    kMixedNumerator,    // "2 0/8", "2 05/8"
    kNoFraction,        // any other text with "/"
    kNoPercentage,      // "abc %"
    kNoPerMille,        // "abc ‰"
};

}  // namespace reading
