/*
 * Turns decimal text into exact values without floating-point parsing. Parse splits the text into
 * sign, digits, period and a power of ten. RoundToExtended turns digits and exponent into a binary
 * integer, a power of two and a flag for a lost remainder, which Round fits to the extended grid.
 * ExactFraction also takes in the period and reduces numerator and denominator by their greatest
 * common divisor. Both compute with BigInt, whose operations rely on the top limb never being
 * zero.
 */
#include "fuzz/reference_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reference {
namespace {

// A significand rounded up can reach 2^64, one more than 64 bits hold. __extension__ keeps
// pedantic builds from warning about the type.
__extension__ using u128 = unsigned __int128;

// Extended: 64-bit significand, normal exponents down to -16382, and the last bit of the
// smallest denormal at 2^-16445.
constexpr long kLowestBit = -16445;

// Unsigned big integer, 32-bit limbs, least significant first, no leading zero limbs.
class BigInt {
  public:
    // Zero is stored as no limbs at all, which IsZero and Compare depend on.
    explicit BigInt(std::uint32_t value = 0) {
        if (value != 0) {
            limbs_.push_back(value);
        }
    }

    bool IsZero() const { return limbs_.empty(); }
    bool IsEven() const { return !Bit(0); }

    long BitLength() const {
        if (limbs_.empty()) {
            return 0;
        }
        // Needs a nonzero top limb, since __builtin_clz(0) is undefined. For the value 5 there is
        // one limb with 29 leading zeros, so the length is 0 + 3.
        return 32 * static_cast<long>(limbs_.size() - 1) + (32 - __builtin_clz(limbs_.back()));
    }

    bool Bit(long index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        // Positions below zero or above the top read as 0, so Bits may run past either end. The
        // sign test comes first and keeps a negative shift count from being evaluated.
        return index >= 0 && limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1U) != 0;
    }

    bool AnyBitBelow(long index) const {
        // Stopping at BitLength keeps a huge index cheap; an index of zero or less gives false.
        for (long i = 0; i < index && i < BitLength(); ++i) {
            if (Bit(i)) {
                return true;
            }
        }
        return false;
    }

    // The bits [from, from + count), count at most 127.
    u128 Bits(long from, int count) const {
        u128 result = 0;
        for (int i = count - 1; i >= 0; --i) {
            result = (result << 1) | static_cast<u128>(Bit(from + i));
        }
        return result;
    }

    // The addend enters as the first carry, so on zero the loop does nothing and the addend itself
    // becomes the limb. The product plus carry cannot overflow: (2^32 - 1)^2 + 2^32 - 1 is below
    // 2^64.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        Trim();
    }

    // Expects bits >= 0. Whole limbs of zeros go in below, then each limb passes its top bits up
    // as carry: 0x80000001 shifted by 33 has whole = 1 and part = 1 and gives the limbs 0, 2, 1.
    BigInt ShiftedLeft(long bits) const {
        BigInt result;
        // Zero limbs put in front of an empty number would break the rule against leading zero
        // limbs.
        if (IsZero()) {
            return result;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        result.limbs_.assign(whole, 0);
        std::uint32_t carry = 0;
        for (const std::uint32_t limb : limbs_) {
            // A part of 0 is handled apart because shifting a 32-bit limb right by 32 is
            // undefined.
            result.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        if (carry != 0) {
            result.limbs_.push_back(carry);
        }
        return result;
    }

    // Rounds down. Going upwards, each limb takes its new top bit from the next one before that
    // one is shifted.
    void Halve() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] = (limbs_[i] >> 1) | (i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0U);
        }
        Trim();
    }

    // The value, when it has at most 63 bits.
    std::optional<std::int64_t> ToInt64() const {
        // With 63 bits at most the sign bit stays clear, so the cast cannot give a negative
        // number.
        if (BitLength() > 63) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(Bits(0, 63));
    }

    // Long multiplication by limbs. The largest sum, (2^32 - 1)^2 + 2 · (2^32 - 1), is exactly
    // 2^64 - 1 and still fits. The last carry of a row goes into a limb no earlier row has
    // reached, so it is assigned, not added.
    friend BigInt Product(const BigInt& a, const BigInt& b) {
        BigInt result;
        result.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                const std::uint64_t sum =
                    std::uint64_t{a.limbs_[i]} * b.limbs_[j] + result.limbs_[i + j] + carry;
                result.limbs_[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            result.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        result.Trim();
        return result;
    }

    // Comparing limb counts first is valid because neither number has leading zero limbs.
    friend int Compare(const BigInt& a, const BigInt& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // this -= other, where other <= this.
    void Subtract(const BigInt& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            // A negative difference borrows 2^32 from the next limb: 0 - 1 becomes 0xFFFFFFFF with
            // borrow 1. A borrow left after the top limb is dropped, hence the condition that
            // other <= this.
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

  private:
    // Restores the rule on leading zeros after operations that can clear the top limbs.
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

BigInt TimesPowerOfFive(BigInt value, long exponent) {
    // 5^13 is the largest power of five that fits a 32-bit factor, which saves passes over the
    // limbs: an exponent of 30 takes two of these steps and four by 5. An exponent of 0 returns
    // the value unchanged.
    for (; exponent >= 13; exponent -= 13) {
        value.MultiplyAdd(1220703125U, 0);  // 5^13
    }
    for (; exponent > 0; --exponent) {
        value.MultiplyAdd(5, 0);
    }
    return value;
}

// Holds dividend = quotient · divisor + remainder, with remainder < divisor.
struct QuotientAndRemainder {
    BigInt quotient;
    BigInt remainder;
};

// Schoolbook division, a bit at a time.
QuotientAndRemainder Divide(BigInt dividend, const BigInt& divisor) {
    QuotientAndRemainder result{.quotient = BigInt(), .remainder = std::move(dividend)};
    // Starts at the highest bit the quotient can have; a dividend shorter than the divisor skips
    // the loop and is itself the remainder. For 13 / 3 the bits 2, 1, 0 try 12, 6 and 3: the first
    // fits and leaves 1, the others do not, giving quotient 4 and remainder 1.
    for (long bit = result.remainder.BitLength() - divisor.BitLength(); bit >= 0; --bit) {
        const BigInt shifted = divisor.ShiftedLeft(bit);
        result.quotient = result.quotient.ShiftedLeft(1);
        if (Compare(result.remainder, shifted) >= 0) {
            result.remainder.Subtract(shifted);
            // Adds one, setting the bit that the shift above has just made room for.
            result.quotient.MultiplyAdd(1, 1);
        }
    }
    return result;
}

// Stein's binary algorithm: shifts and subtractions only.
BigInt GreatestCommonDivisor(BigInt a, BigInt b) {
    // The zero cases must leave first: zero counts as even, so the halving loops below would never
    // end on it.
    if (a.IsZero()) {
        return b;
    }
    if (b.IsZero()) {
        return a;
    }
    long commonTwos = 0;
    while (a.IsEven() && b.IsEven()) {
        a.Halve();
        b.Halve();
        ++commonTwos;
    }
    // After the common twos are out, at least one number is odd, so twos left in a are not shared
    // and can go. For 12 and 18: one common two leaves 6 and 9, a becomes 3, b runs 9, 6, 3, 0,
    // and the result is 3 · 2 = 6.
    while (a.IsEven()) {
        a.Halve();
    }
    while (!b.IsZero()) {
        while (b.IsEven()) {
            b.Halve();
        }
        // The swap keeps b >= a, as Subtract requires. Both are odd here, so the difference is
        // even and the next round halves it, unless it is zero.
        if (Compare(a, b) > 0) {
            std::swap(a, b);
        }
        b.Subtract(a);
    }
    return a.ShiftedLeft(commonTwos);
}

// Builds the number from the left, ten times the value so far plus the next digit. An empty string
// gives 0 and leading zeros have no effect.
BigInt FromDigits(std::string_view digits) {
    BigInt value;
    for (const char digit : digits) {
        value.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    }
    return value;
}

BigInt PowerOfTen(long exponent) {
    // 10^n = 5^n · 2^n, so 1000 is 125 shifted by 3. The exponent must not be negative.
    return TimesPowerOfFive(BigInt(1), exponent).ShiftedLeft(exponent);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Rounds value · 2^exponent to the extended grid, ties to even; inexactBelow says that the
// true value lies a little above, by less than one unit of value's last bit.
std::optional<long double> Round(bool negative, const BigInt& value, long exponent,
                                 bool inexactBelow) {
    const long length = value.BitLength();
    const long top = length + exponent;  // value < 2^top
    // Normally the grid keeps 64 bits below the top; for tiny values it stops at the smallest
    // denormal, leaving fewer bits.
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
        // A value far below the grid would give a negative count; the clamp turns it into a
        // significand of 0, which half and sticky may still round up.
        significand = value.Bits(shift, static_cast<int>(std::clamp<long>(length - shift, 0, 126)));
        // half is the first bit dropped, sticky whether anything nonzero lies below it. For 2^64 +
        // 1 with exponent 0, shift is 1, half is set and sticky is not; the significand 2^63 is
        // even, so the result stays 2^64.
        half = value.Bit(shift - 1);
        sticky = sticky || value.AnyBitBelow(shift - 1);
    }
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

// Walks the text once, with at marking the next unread byte. "-1,25" gives digits "125" and
// exponent -2; "0,1(6)" gives digits "01", period "6" and exponent -1.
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
    bool sawDigitOrSeparator = false;
    while (at < text.size() && IsDigit(text[at])) {
        number.digits += text[at++];
        sawDigitOrSeparator = true;
    }
    constexpr std::string_view kOverline = "\xCC\x85";
    // The order of the steps settles separators that could mean something else: with 'e' as
    // separator, "1e5" reads as 1.5 because this comes before the exponent, while a digit as
    // separator never matches, being taken by the loop above.
    if (text.compare(at, separator.size(), separator) == 0) {
        at += separator.size();
        // A separator alone is accepted and leaves digits empty, which both conversions read as
        // zero.
        sawDigitOrSeparator = true;
        while (at < text.size() && IsDigit(text[at])) {
            const char digit = text[at++];
            if (text.compare(at, kOverline.size(), kOverline) == 0) {
                at += kOverline.size();
                number.period += digit;
            } else if (!number.period.empty()) {
                // The period must run to the end, so a plain digit after a marked one is refused.
                return std::nullopt;
            } else {
                number.digits += digit;
                --number.exponent;
            }
        }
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
    // After a period an 'e' is not read as an exponent; it stays unread and the end check refuses
    // it.
    if (number.period.empty() && (peek('e') || peek('E'))) {
        ++at;
        bool negativeExponent = false;
        if (peek('+') || peek('-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        long written = 0;
        while (at < text.size() && IsDigit(text[at])) {
            // Tested before a digit is added, so 499 may still grow to 4999 while 500 takes no
            // further digit. Leading zeros do not count, and an 'e' without digits means exponent
            // 0.
            if (written >= 500) {
                return std::nullopt;
            }
            written = written * 10 + (text[at++] - '0');
        }
        // Added to the count of fraction digits: "1,5e3" is 15 · 10^(-1 + 3).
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

std::optional<long double> RoundToExtended(const DecimalNumber& number) {
    const long double zero = number.negative ? -0.0L : 0.0L;
    std::string_view digits = number.digits;
    // For all zeros the search returns npos, and min turns that into removing the whole text.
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
    // The first digit is nonzero by now, so the value is at least 10^(count - 1 + exponent).
    // Values just under this bound go on to Round, which finds the overflow itself.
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
    // For 0.1 the divisor 5 has 3 bits and scale is 67 + 3 - 1 = 69; the quotient of 2^69 / 5 has
    // 67 bits, three more than the significand keeps.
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
        // With p period digits the value is (digits and period together - digits) / (10^p - 1),
        // over the power of ten from the fraction digits. "0,1(6)" gives 16 - 1 = 15 over 10 · 9 =
        // 90, reduced to 1/6. Replacing the numerator loses nothing, since Parse allows no
        // exponent beside a period.
        numerator = FromDigits(number.digits + number.period);
        numerator.Subtract(FromDigits(number.digits));
        BigInt nines = PowerOfTen(static_cast<long>(number.period.size()));
        nines.Subtract(BigInt(1));
        denominator = Product(denominator, nines);
    }
    // Negative zero also ends up as 0/1, as a fraction has no signed zero.
    if (numerator.IsZero()) {
        return Fraction{.numerator = 0, .denominator = 1};
    }
    const BigInt divisor = GreatestCommonDivisor(numerator, denominator);
    // Both divisions are exact, because the divisor is common to both numbers, so the remainders
    // are not looked at.
    const std::optional<std::int64_t> reducedNumerator =
        Divide(numerator, divisor).quotient.ToInt64();
    const std::optional<std::int64_t> reducedDenominator =
        Divide(denominator, divisor).quotient.ToInt64();
    constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;
    // Both parts must fit a signed 32-bit integer, so a numerator of 2^31 passes for negative
    // numbers alone. The empty results are tested first, before anything is dereferenced.
    if (!reducedNumerator || !reducedDenominator || *reducedDenominator >= kTwoTo31 ||
        *reducedNumerator > (number.negative ? kTwoTo31 : kTwoTo31 - 1)) {
        return std::nullopt;
    }
    return Fraction{.numerator = number.negative ? -*reducedNumerator : *reducedNumerator,
                    .denominator = *reducedDenominator};
}

}  // namespace reference
