/*
 * Turns typed numbers into exact or correctly rounded values with big-integer arithmetic, so no
 * floating-point step can blur a result. Parse splits a decimal into sign, digits, period and a
 * power of ten; RoundToExtended and ExactFraction then take that DecimalNumber to a long double or
 * to a fraction in lowest terms within 32 bits. ReadExactForm deals with fractions, mixed numbers,
 * percent and per mille, and uses the same two steps, Parse and ExactFraction, when a decimal
 * carries such a sign. The functions share no state.
 */
#include "reference/reference_decimal.h"

#include "reference/big_int.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reference {
namespace {

// Extended: 64-bit significand, normal exponents down to -16382, and the last bit of the
// smallest denormal at 2^-16445.
constexpr long kLowestBit = -16445;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rounds value · 2^exponent to the extended grid, ties to even; inexactBelow says that the
// true value lies a little above, by less than one unit of value's last bit.
std::optional<long double> Round(bool negative, const BigInt& value, long exponent,
                                 bool inexactBelow) {
    const long length = value.BitLength();
    const long top = length + exponent;  // value < 2^top
    // Keeps 64 bits below the top, or fewer for denormals, whose last bit cannot go below
    // kLowestBit. For example 2^64 + 1 with exponent 0 has top 65, so lowestBit and shift are 1:
    // the bit cut off is exactly a half, the significand 2^63 is even, and the result stays 2^64.
    const long lowestBit = std::max(top - 64, kLowestBit);
    const long shift = lowestBit - exponent;  // bits of value below the grid
    u128 significand = 0;
    bool half = false;
    bool sticky = inexactBelow;
    if (shift <= 0) {
        // The shift is below 64: lowestBit lies at most 64 bits below the top. The analyser
        // cannot see that.
        // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
        significand = value.Bits(0, static_cast<int>(std::min<long>(length, 127))) << -shift;
    } else {
        // For a value under half the smallest denormal, such as 1e-4951, shift exceeds length; the
        // clamp then asks for 0 bits instead of a negative count.
        significand = value.Bits(shift, static_cast<int>(std::clamp<long>(length - shift, 0, 126)));
        half = value.Bit(shift - 1);
        sticky = sticky || value.AnyBitBelow(shift - 1);
    }
    // A half with anything below it rounds up; an exact half rounds up only from an odd
    // significand, which makes the result even.
    if (half && (sticky || (significand & 1) != 0)) {
        ++significand;
    }
    // significand < 2^65 here; a carry into bit 64 still reads exactly as a long double.
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), static_cast<int>(lowestBit));
    if (std::isinf(magnitude)) {  // rounded to 2^16384 or beyond
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

// The number read is digits · 10^exponent, with the period's digits, if there are any, following
// on endlessly. Blanks are taken only at the two ends, and whatever else is left over makes the
// whole text refused.
std::optional<DecimalNumber> Parse(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    const auto peek = [&](char c) { return at < text.size() && text[at] == c; };
    while (peek(' ')) {
        ++at;
    }
    DecimalNumber number;
    if (peek('+') || peek('-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    // A separator alone is enough, so "," passes with no digits at all, while a lone sign or an
    // empty text is refused at the end.
    bool sawDigitOrSeparator = false;
    while (at < text.size() && IsDigit(text[at])) {
        number.digits += text[at++];
        sawDigitOrSeparator = true;
    }
    constexpr std::string_view kOverline = "\xCC\x85";
    if (text.compare(at, separator.size(), separator) == 0) {
        at += separator.size();
        sawDigitOrSeparator = true;
        while (at < text.size() && IsDigit(text[at])) {
            const char digit = text[at++];
            if (text.compare(at, kOverline.size(), kOverline) == 0) {
                at += kOverline.size();
                number.period += digit;
            } else if (!number.period.empty()) {
                // A period runs to the end of the number, so a plain digit after an overlined one
                // is refused.
                return std::nullopt;
            } else {
                number.digits += digit;
                --number.exponent;
            }
        }
        // The bracketed period is read only if no digit was overlined, so the two notations cannot
        // be mixed. Empty or unclosed brackets are refused.
        if (number.period.empty() && peek('(')) {
            ++at;
            while (at < text.size() && IsDigit(text[at])) {
                number.period += text[at++];
            }
            if (number.period.empty() || !peek(')')) {
                return std::nullopt;
            }
            ++at;
        }
    }
    if (!sawDigitOrSeparator) {
        return std::nullopt;
    }
    // After a period no exponent is taken: the "e" stays unread and the text is refused at the
    // end. ExactFraction relies on this.
    if (number.period.empty() && (peek('e') || peek('E'))) {
        ++at;
        bool negativeExponent = false;
        if (peek('+') || peek('-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        long written = 0;
        while (at < text.size() && IsDigit(text[at])) {
            // Checked before each further digit, this lets exponents up to 4999 through and keeps
            // both the long and the later powers of ten bounded. Leading zeros do no harm.
            if (written >= 500) {
                return std::nullopt;
            }
            written = written * 10 + (text[at++] - '0');
        }
        // Adds to the places already counted after the separator: "1,25e3" has digits 125 and
        // exponent -2 + 3 = 1, which is 1250.
        number.exponent += negativeExponent ? -written : written;
    }
    while (peek(' ')) {
        ++at;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return number;
}

// Uses sign, digits and exponent only; the period plays no part. A zero, or a value too small for
// a denormal, keeps its sign, and a value out of range gives nullopt.
std::optional<long double> RoundToExtended(const DecimalNumber& number) {
    const long double zero = number.negative ? -0.0L : 0.0L;
    std::string_view digits = number.digits;
    // Leading zeros must go because count below measures the number's size. With nothing but
    // zeros, find_first_not_of gives npos, and min turns that into the full length.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    long exponent = number.exponent;
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty()) {
        return zero;
    }
    const auto count = static_cast<long>(digits.size());
    // value < 10^(count + exponent); from 10^-4951 down that is below half the smallest
    // denormal (about 1.8e-4951), and from 10^4933 up the value is out of range.
    if (count + exponent <= -4951) {
        return zero;
    }
    if (count - 1 + exponent >= 4933) {
        return std::nullopt;
    }

    const BigInt integer = FromDigits(digits);
    if (exponent >= 0) {
        // integer · 10^exponent = integer · 5^exponent · 2^exponent, exactly.
        return Round(number.negative, TimesPowerOfFive(integer, exponent), exponent, false);
    }

    // integer / 10^-exponent = integer / 5^-exponent · 2^exponent: divide with enough
    // quotient bits (at least 66) and keep the remainder as the sticky bit.
    const BigInt divisor = TimesPowerOfFive(BigInt(1), -exponent);
    // Makes the quotient at least 67 bits long: 64 for the significand, one for the half, and the
    // rest for the sticky bit. For 0.1 the divisor 5 has 3 bits and the integer 1 has one, so
    // scale is 69 and the remainder of 2^69 / 5 is 2, which marks the quotient as inexact.
    const long scale = std::max(0L, 67 + divisor.BitLength() - integer.BitLength());
    const auto [quotient, remainder] = Divide(integer.ShiftedLeft(scale), divisor);
    return Round(number.negative, quotient, exponent - scale, !remainder.IsZero());
}

std::optional<Fraction> ExactFraction(const DecimalNumber& number) {
    BigInt numerator = FromDigits(number.digits);
    BigInt denominator(1);
    if (number.exponent >= 0) {
        numerator = Product(numerator, PowerOfTen(number.exponent));
    } else {
        denominator = PowerOfTen(-number.exponent);
    }
    if (!number.period.empty()) {
        // Subtracting the digits before the period cancels its endless tail: "0,1(6)" gives (16 -
        // 1) / (10 · 9) = 15/90 = 1/6. The numerator is built anew here, dropping any power of ten
        // multiplied in above, so a period needs an exponent of 0 or below.
        numerator = FromDigits(number.digits + number.period);
        numerator.Subtract(FromDigits(number.digits));
        BigInt nines = PowerOfTen(static_cast<long>(number.period.size()));
        nines.Subtract(BigInt(1));
        denominator = Product(denominator, nines);
    }
    if (numerator.IsZero()) {
        return Fraction{.numerator = 0, .denominator = 1};
    }
    const BigInt divisor = GreatestCommonDivisor(numerator, denominator);
    const std::optional<std::int64_t> reducedNumerator =
        Divide(numerator, divisor).quotient.ToInt64();
    const std::optional<std::int64_t> reducedDenominator =
        Divide(denominator, divisor).quotient.ToInt64();
    constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;
    // The limits are those of a signed 32-bit integer, so -2^31 fits as a numerator but +2^31 does
    // not. They apply after reducing, so long inputs may still fit.
    if (!reducedNumerator || !reducedDenominator || *reducedDenominator >= kTwoTo31 ||
        *reducedNumerator > (number.negative ? kTwoTo31 : kTwoTo31 - 1)) {
        return std::nullopt;
    }
    return Fraction{.numerator = number.negative ? -*reducedNumerator : *reducedNumerator,
                    .denominator = *reducedDenominator};
}

namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits from the front of text, taken off it.
std::string TakeDigits(std::string_view& text) {
    std::string digits;
    while (!text.empty() && IsDigit(text.front())) {
        digits += text.front();
        text.remove_prefix(1);
    }
    return digits;
}

// Returns how many blanks it took, since ReadFraction tells a mixed number by the gap after its
// first digits.
std::size_t TakeBlanks(std::string_view& text) {
    std::size_t count = 0;
    for (; text.starts_with(' '); ++count) {
        text.remove_prefix(1);
    }
    return count;
}

// The value in lowest terms of ±numerator/denominator, or kTooLarge beyond 32 bits.
ExactForm InLowestTerms(bool negative, const BigInt& numerator, const BigInt& denominator) {
    if (numerator.IsZero()) {
        return {.kind = ExactForm::Kind::kValue, .value = {.numerator = 0, .denominator = 1}};
    }
    const BigInt divisor = GreatestCommonDivisor(numerator, denominator);
    const std::optional<std::int64_t> p = Divide(numerator, divisor).quotient.ToInt64();
    const std::optional<std::int64_t> q = Divide(denominator, divisor).quotient.ToInt64();
    constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;
    if (!p || !q || *q >= kTwoTo31 || *p > (negative ? kTwoTo31 : kTwoTo31 - 1)) {
        return {.kind = ExactForm::Kind::kTooLarge, .value = {}};
    }
    return {.kind = ExactForm::Kind::kValue,
            .value = {.numerator = negative ? -*p : *p, .denominator = *q}};
}

// A fraction or mixed number, divided by 10^places: a mixed number's fraction is proper, its
// numerator from 1 up and without a leading zero.
ExactForm ReadFraction(std::string_view text, long places) {
    const ExactForm refused{.kind = ExactForm::Kind::kRefused, .value = {}};
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    std::string whole;
    std::string numerator = TakeDigits(text);
    if (numerator.empty()) {
        return refused;
    }
    // A digit after the gap makes the first number the whole part, as in "1 3/4"; in "3 /4" the
    // slash follows and it stays the numerator.
    if (TakeBlanks(text) > 0 && !text.empty() && IsDigit(text.front())) {
        whole = numerator;
        numerator = TakeDigits(text);
        TakeBlanks(text);
    }
    if (numerator.empty() || !text.starts_with('/')) {
        return refused;
    }
    text.remove_prefix(1);
    TakeBlanks(text);
    const std::string denominator = TakeDigits(text);
    if (denominator.empty() || !text.empty()) {
        return refused;
    }
    const BigInt a = FromDigits(numerator);
    const BigInt b = FromDigits(denominator);
    // Refuses "1 0/4", "1 03/4" and "1 5/4". A zero denominator skips the size comparison, so "1
    // 3/0" is reported as a division by zero instead.
    if (!whole.empty() && (numerator.front() == '0' || (!b.IsZero() && Compare(a, b) >= 0))) {
        return refused;
    }
    if (b.IsZero()) {
        return {.kind = ExactForm::Kind::kZeroDivide, .value = {}};
    }
    // "1 1/2 %" comes here with places 2 and gives (1 · 2 + 1) / (2 · 100) = 3/200.
    return InLowestTerms(negative, Sum(Product(FromDigits(whole), b), a),
                         Product(b, PowerOfTen(places)));
}

}  // namespace

ExactForm ReadExactForm(std::string_view text, std::string_view separator) {
    // Where the slash is itself the decimal separator, it cannot mean a fraction.
    const bool slash = separator != "/" && text.find('/') != std::string_view::npos;
    std::string_view number = text;
    while (number.ends_with(' ')) {
        number.remove_suffix(1);
    }
    long places = 0;
    // With either sign as the decimal separator, neither is read as percent or per mille.
    if (separator == "%" || separator == "\u2030") {
        places = 0;
    } else if (number.ends_with("%")) {
        places = 2;
        number.remove_suffix(1);
    } else if (number.ends_with("\u2030")) {
        places = 3;
        number.remove_suffix(std::string_view("\u2030").size());
    }
    if (slash) {
        return ReadFraction(places == 0 ? text : number, places);
    }
    // A plain decimal is not read here; it gets the default ExactForm.
    if (places == 0) {
        return {};
    }
    std::optional<DecimalNumber> decimal = Parse(number, separator);
    if (!decimal) {
        return {.kind = ExactForm::Kind::kRefused, .value = {}};
    }
    // Dividing by 100 or 1000 only moves the exponent, which holds for periods too: "33,(3)%" goes
    // from exponent 0 to -2 and gives (333 - 33) / (100 · 9) = 1/3.
    decimal->exponent -= places;
    const std::optional<Fraction> value = ExactFraction(*decimal);
    if (!value) {
        return {.kind = ExactForm::Kind::kTooLarge, .value = {}};
    }
    return {.kind = ExactForm::Kind::kValue, .value = *value};
}

std::string WithPastedCharactersReplaced(std::string_view text, std::string_view separator) {
    // Each pasted look-alike as its UTF-8 bytes, and the character it stands for.
    static constexpr std::pair<std::string_view, char> kLookAlikes[] = {
        {"\xC2\xA0", ' '},     {"\xE2\x80\xAF", ' '}, {"\xE2\x80\x89", ' '}, {"\xE2\x88\x92", '-'},
        {"\xE2\x80\x93", '-'}, {"\xE2\x81\x84", '/'}, {"\xE2\x88\x95", '/'}};
    std::string replaced;
    for (std::size_t at = 0; at < text.size();) {
        bool found = false;
        for (const auto& [bytes, character] : kLookAlikes) {
            // A look-alike that is the separator itself stays as it is, or Parse would no longer
            // find the separator in the text.
            if (text.substr(at).starts_with(bytes) && bytes != separator) {
                replaced += character;
                at += bytes.size();
                found = true;
                break;
            }
        }
        if (!found) {
            // Copies one byte at a time; other multi-byte characters come through whole, because
            // in UTF-8 no character's bytes begin inside another's.
            replaced += text[at++];
        }
    }
    return replaced;
}

}  // namespace reference
