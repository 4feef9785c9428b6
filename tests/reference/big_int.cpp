/*
 * Builds division, the greatest common divisor, powers and decimal text from BigInt's in-place
 * operations. Arguments that get changed are taken by value, so the caller's numbers stay as they
 * were, and nothing is kept between calls.
 */
#include "reference/big_int.h"

#include <algorithm>
#include <utility>

namespace reference {

BigInt TimesPowerOfFive(BigInt value, long exponent) {
    // 5^13 is the largest power of five that fits a 32-bit factor: an exponent of 30 takes two
    // such steps and four single ones.
    for (; exponent >= 13; exponent -= 13) {
        value.MultiplyAdd(1220703125U, 0);  // 5^13
    }
    for (; exponent > 0; --exponent) {
        value.MultiplyAdd(5, 0);
    }
    return value;
}

QuotientAndRemainder Divide(BigInt dividend, const BigInt& divisor) {
    QuotientAndRemainder result{.quotient = BigInt(), .remainder = std::move(dividend)};
    // For 7 / 2 this starts at bit 1: 7 - 4 leaves 3, then 3 - 2 leaves 1, and the quotient bits
    // 1, 1 make 3.
    for (long bit = result.remainder.BitLength() - divisor.BitLength(); bit >= 0; --bit) {
        const BigInt shifted = divisor.ShiftedLeft(bit);
        result.quotient = result.quotient.ShiftedLeft(1);
        if (Compare(result.remainder, shifted) >= 0) {
            result.remainder.Subtract(shifted);
            result.quotient.MultiplyAdd(1, 1);
        }
    }
    return result;
}

BigInt GreatestCommonDivisor(BigInt a, BigInt b) {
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
    while (a.IsEven()) {
        a.Halve();
    }
    while (!b.IsZero()) {
        while (b.IsEven()) {
            b.Halve();
        }
        if (Compare(a, b) > 0) {
            std::swap(a, b);
        }
        // Both are odd here, so the difference is even and the next round halves it at least once,
        // until b is 0.
        b.Subtract(a);
    }
    return a.ShiftedLeft(commonTwos);
}

BigInt FromDigits(std::string_view digits) {
    BigInt value;
    for (const char digit : digits) {
        value.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    }
    return value;
}

BigInt PowerOfTen(long exponent) {
    return TimesPowerOfFive(BigInt(1), exponent).ShiftedLeft(exponent);
}

std::string ToDigits(BigInt value) {
    std::string reversed;
    do {
        std::uint32_t chunk = value.DivideBy(1'000'000'000);
        // Always nine digits, as zeros inside the number count; those left over at the top are
        // stripped below, down to a single "0" for zero.
        for (int i = 0; i < 9; ++i, chunk /= 10) {
            reversed += static_cast<char>('0' + chunk % 10);
        }
    } while (!value.IsZero());
    while (reversed.size() > 1 && reversed.back() == '0') {
        reversed.pop_back();
    }
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace reference
