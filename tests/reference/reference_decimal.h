#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A slow second reading of the tool's number format, kept apart from the real one: the
// grammar written out afresh, and exact big-integer arithmetic instead of strtold.
namespace reference {

struct DecimalNumber {
    bool negative = false;
    std::string digits;  // integer and fraction digits, as typed
    long exponent = 0;   // the value is digits · 10^exponent
    std::string period;  // digits repeated for ever after the last one; empty for none
};

// The number the text spells with this separator (UTF-8), or nothing when it spells none.
// A period stands after the fraction digits, in parentheses or as digits each followed by
// one combining overline (U+0305); a number with a period has no exponent.
std::optional<DecimalNumber> Parse(std::string_view text, std::string_view separator);

struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The number's exact value in lowest terms, with the sign on the numerator, or nothing
// when the numerator or denominator does not fit a 32-bit signed integer. A number with a
// period: the whole typed number minus the number without its block, over
// 10^n · (10^r - 1), for n fraction digits and a block of r.
std::optional<Fraction> ExactFraction(const DecimalNumber& number);

// What a text of the exactly read forms spells: a fraction "a/b" or mixed number "w a/b"
// (blanks allowed around "/", one or more between w and a, a from 1 up without a leading
// zero and a < b unless b is 0; a sign in front belongs to the whole), or a decimal, a
// fraction or a mixed number followed by "%" or "‰".
struct ExactForm {
    enum class Kind {
        kNone,     // no such form: the text is read as a decimal
        kRefused,  // the form's mark without the form
        kZeroDivide,
        kTooLarge,  // the value in lowest terms does not fit 32-bit integers
        kValue,
    };
    Kind kind = Kind::kNone;
    Fraction value;
};

ExactForm ReadExactForm(std::string_view text, std::string_view separator);

// The text with the look-alikes that pasting brings replaced: U+00A0, U+202F and U+2009 by
// a blank, U+2212 and U+2013 by "-", U+2044 and U+2215 by "/", unless one is the separator
// (UTF-8).
std::string WithPastedCharactersReplaced(std::string_view text, std::string_view separator);

// The number rounded to the nearest 80-bit extended value (ties to even), or nothing when
// it rounds beyond the largest one.
std::optional<long double> RoundToExtended(const DecimalNumber& number);

}  // namespace reference
