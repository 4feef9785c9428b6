#include "reading/repeating_decimal.h"

#include "reading/characters.h"
#include "reading/number_scanner.h"

namespace reading {
namespace {

// The digits of "(" digits ")", once "(" is taken.
bool ReadBracketedPeriod(NumberScanner& scan, std::string_view fractionDigits,
                         RepeatingDecimal& number) {
    number.fixedDigits = fractionDigits;
    number.periodDigits = scan.Digits();
    return !number.periodDigits.empty() && scan.Accept(')');
}

// The last fraction digit carries an overline, and so does every digit after it.
bool ReadOverlinedPeriod(NumberScanner& scan, std::string_view fractionDigits,
                         RepeatingDecimal& number) {
    if (fractionDigits.empty() || !scan.Accept(kOverline)) {
        return false;
    }
    number.fixedDigits = fractionDigits.substr(0, fractionDigits.size() - 1);
    number.periodDigits.assign(1, fractionDigits.back());
    while (const char digit = scan.AcceptMarkedDigit(kOverline)) {
        number.periodDigits += digit;
    }
    return true;
}

}  // namespace

std::optional<RepeatingDecimal> ReadRepeatingDecimal(std::string_view utf8Text,
                                                     std::string_view separator) {
    NumberScanner scan(utf8Text);
    // Views until the text is known to be such a number: a plain one costs no copies.
    const DecimalStart start = ReadDecimalStart(scan, separator);
    if (!start.hasSeparator) {
        return std::nullopt;
    }
    RepeatingDecimal number;
    const bool period = scan.Accept('(') ? ReadBracketedPeriod(scan, start.fractionDigits, number)
                                         : ReadOverlinedPeriod(scan, start.fractionDigits, number);
    if (!period) {
        return std::nullopt;
    }
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        return std::nullopt;
    }
    number.negative = start.negative;
    number.integerDigits = start.integerDigits;
    return number;
}

}  // namespace reading
