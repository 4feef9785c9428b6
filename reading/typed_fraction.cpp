#include "reading/typed_fraction.h"

#include <algorithm>

#include "reading/number_scanner.h"

namespace reading {
namespace {

// Whether a is less than b, both digit runs of any length.
bool Less(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

bool IsZero(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::optional<TypedFraction> ReadTypedFraction(std::string_view utf8Text) {
    NumberScanner scan(utf8Text);
    TypedFraction fraction;
    fraction.text = utf8Text;
    scan.SkipBlanks();
    if (scan.Accept('-')) {
        fraction.negative = true;
    } else {
        scan.Accept('+');
    }
    std::string_view first = scan.Digits();
    if (first.empty()) {
        return std::nullopt;
    }
    const bool blanks = scan.Accept(' ');
    scan.SkipBlanks();
    if (blanks && scan.AtDigit()) {
        fraction.wholeDigits = first;
        first = scan.Digits();
        scan.SkipBlanks();
    }
    if (!scan.Accept('/')) {
        return std::nullopt;
    }
    scan.SkipBlanks();
    fraction.numeratorDigits = first;
    fraction.denominatorDigits = scan.Digits();
    scan.SkipBlanks();
    if (fraction.denominatorDigits.empty() || !scan.AtEnd()) {
        return std::nullopt;
    }
    if (fraction.IsMixedNumber() && !IsZero(fraction.denominatorDigits) &&
        !Less(fraction.numeratorDigits, fraction.denominatorDigits)) {
        return std::nullopt;
    }
    return fraction;
}

}  // namespace reading
