/*
 * Reads a fraction or mixed number in one scan that takes the form for granted. Only when the scan
 * fails does FaultOf go through the text again to find the reason, so a well-formed fraction never
 * pays for that. A mixed number that scans well must still pass the tests that tell it from digit
 * groups. The digits stay views and are compared as text, which puts no limit on their length.
 */
#include "reading/typed_fraction.h"

#include <algorithm>
#include <optional>

#include "reading/digit_groups.h"
#include "reading/form_refusals.h"
#include "reading/number_scanner.h"
#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"
#include "reading/without_blanks.h"

namespace reading {
namespace {

// Whether a is less than b, both digit runs of any length.
bool Less(std::string_view a, std::string_view b) {
    // Without leading zeros the longer run is the larger number, and runs of equal length compare
    // digit by digit: "007" becomes "7", less than "12". A run of zeros only finds npos, which min
    // cuts to the size, leaving an empty run.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool IsZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// Whether the term is a number, if not a whole one: "1,5", "2e3", "0,(3)".
bool IsDecimal(std::string_view term, std::string_view separator) {
    if (term.empty() || ReadRepeatingDecimal(term, separator)) {
        return !term.empty();
    }
    // Only whether the reading succeeds matters; its result is dropped.
    try {
        ReadPlainDecimal(term, separator);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// What is wrong with a text with "/" that is no fraction.
FormFault FaultOf(std::string_view text, std::string_view separator) {
    // The text must hold a "/", as ReadUnitlessNumber makes sure. The first fault that fits wins,
    // from the most particular to the general kNoFraction.
    const std::size_t slash = text.find('/');
    if (text.find('/', slash + 1) != std::string_view::npos) {
        return FormFault::kSlashes;
    }
    const std::string_view left = WithoutBlanksAround(text.substr(0, slash));
    const std::string_view right = WithoutBlanksAround(text.substr(slash + 1));
    // What follows the last blank is the numerator of a mixed number: "1 -2/3" gives "-2", a sign
    // inside. In "-2/3" no blank precedes the sign, which is the number's own.
    const std::size_t lastBlank = left.rfind(' ');
    const std::string_view fractionLeft =
        lastBlank == std::string_view::npos ? std::string_view() : left.substr(lastBlank + 1);
    if (right.starts_with('-') || right.starts_with('+') || fractionLeft.starts_with('-') ||
        fractionLeft.starts_with('+')) {
        return FormFault::kSignInside;
    }
    if (IsDigitGroups(left) || IsDigitGroups(right)) {
        return FormFault::kDigitGroups;
    }
    if (IsDecimal(left, separator) && IsDecimal(right, separator)) {
        return FormFault::kWholeTerms;
    }
    return FormFault::kNoFraction;
}

}  // namespace

TypedFraction ReadTypedFraction(std::string_view number, std::string_view separator,
                                std::string_view quoted) {
    NumberScanner scan(number);
    TypedFraction fraction;
    fraction.text = number;
    fraction.negative = ReadSign(scan);
    std::string_view first = scan.Digits();
    if (!first.empty()) {
        const bool blanks = scan.Accept(' ');
        scan.SkipBlanks();
        // A digit after the blanks makes the first run the whole number, as in "2 1/4"; in "6 /8"
        // the slash follows and 6 stays the numerator.
        if (blanks && scan.AtDigit()) {
            fraction.wholeDigits = first;
            first = scan.Digits();
            scan.SkipBlanks();
        }
    }
    bool read = !first.empty() && scan.Accept('/');
    scan.SkipBlanks();
    fraction.numeratorDigits = first;
    fraction.denominatorDigits = scan.Digits();
    scan.SkipBlanks();
    read = read && !fraction.denominatorDigits.empty() && scan.AtEnd();
    if (!read) {
        throw FormRefusal(FaultOf(number, separator), quoted);
    }
    if (fraction.IsMixedNumber()) {
        // Digit groups, "1 000/3" or "12 345/5", look like a mixed number whose fraction
        // begins with 0 or is not proper: never read as one.
        const bool groups = IsDigitGroups(number.substr(0, number.find('/')));
        if (fraction.numeratorDigits.front() == '0') {
            throw FormRefusal(groups ? FormFault::kDigitGroups : FormFault::kMixedNumerator,
                              quoted);
        }
        // Equal terms are not less, so "1 3/3" is refused too, while "2 1/0" passes.
        if (!IsZero(fraction.denominatorDigits) &&
            !Less(fraction.numeratorDigits, fraction.denominatorDigits)) {
            throw FormRefusal(groups ? FormFault::kDigitGroups : FormFault::kImproperFraction,
                              quoted);
        }
    }
    return fraction;
}

}  // namespace reading
