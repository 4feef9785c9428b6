/*
 * Writes a fraction as decimal digits by long division, having first worked out from the
 * denominator how many digits come before the period and how long the period is. Divided does the
 * work for the public functions that return an expansion: it gets both lengths from
 * PeriodLengthsOf, then lets NextDigits carry one remainder through the preperiod and into the
 * period. The end of a long period is reached by a modular power instead of by dividing through
 * it. Percentages are scaled and reduced first, then take the same path.
 */
#include "core/decimal_expansion.h"

#include "core/prime_factors.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace core {
namespace {

// Operands below 2^32, so every product fits 64 bits.
std::uint64_t PowerModulo(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
    std::uint64_t result = 1 % modulus;
    base %= modulus;
    while (exponent > 0) {
        if ((exponent & 1U) != 0) {
            result = result * base % modulus;
        }
        base = base * base % modulus;
        exponent >>= 1U;
    }
    return result;
}

// The smallest L > 0 with 10^L ≡ 1 modulo m, for m coprime to 10; 0 for m = 1. L divides
// Euler's φ(m): start there and take away each prime factor while the power stays 1.
std::uint64_t OrderOfTen(std::uint64_t m) {
    if (m == 1) {
        return 0;
    }
    std::uint64_t phi = m;
    for (const PrimePower factor : PrimeFactorsOf(m)) {
        phi = phi / factor.prime * (factor.prime - 1);
    }
    // For m = 13, φ is 12; 10^6 leaves 1, so the order drops to 6, and since neither 10^3 nor 10^2
    // does, it stays 6.
    std::uint64_t order = phi;
    for (const PrimePower factor : PrimeFactorsOf(phi)) {
        while (order % factor.prime == 0 && PowerModulo(10, order / factor.prime, m) == 1) {
            order /= factor.prime;
        }
    }
    return order;
}

// The next count digits of remainder/denominator, by long division.
std::string NextDigits(std::uint64_t& remainder, std::uint64_t denominator, std::uint64_t count) {
    std::string digits;
    digits.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        // The remainder must be below the denominator on entry, which keeps every quotient a
        // single digit. It is left ready for the digit that follows, so calls can be chained.
        remainder *= 10;
        digits += static_cast<char>('0' + remainder / denominator);
        remainder %= denominator;
    }
    return digits;
}

// Keeps what is needed to resume the division at the period after the expansion has been built.
struct Division {
    DecimalExpansion expansion;
    std::uint64_t denominator = 1;
    std::uint64_t periodRemainder = 0;  // the remainder where the period begins
};

Division Divided(std::int64_t numerator, std::int64_t denominator, PeriodShown shown) {
    Division division{.expansion = {}, .denominator = static_cast<std::uint64_t>(denominator)};
    DecimalExpansion& expansion = division.expansion;
    const std::uint64_t magnitude = std::llabs(numerator);
    expansion.negative = numerator < 0;
    expansion.integer = magnitude / division.denominator;
    std::uint64_t remainder = magnitude % division.denominator;
    const PeriodLengths lengths = PeriodLengthsOf(division.denominator);
    expansion.preperiod = NextDigits(remainder, division.denominator, lengths.preperiod);
    expansion.periodLength = lengths.period;
    // Saved before NextDigits moves remainder on, because both the tail and CompleteExpansionOf
    // start from here. For 1/6 it is 4, after the preperiod digit 1.
    division.periodRemainder = remainder;
    if (lengths.period <= shown.wholeUpTo) {
        expansion.periodHead = NextDigits(remainder, division.denominator, lengths.period);
        return division;
    }
    expansion.periodHead = NextDigits(remainder, division.denominator, shown.ends);
    // The remainder shown.ends places before the period ends.
    std::uint64_t tail = division.periodRemainder *
                         PowerModulo(10, lengths.period - shown.ends, division.denominator) %
                         division.denominator;
    // 1/7 with two digits at each end: 10^4 leaves 4 modulo 7, and 4/7 begins 57, the end of
    // 142857. ends must not exceed the period, or the unsigned exponent wraps.
    expansion.periodTail = NextDigits(tail, division.denominator, shown.ends);
    return division;
}

}  // namespace

PeriodLengths PeriodLengthsOf(std::uint64_t denominator) {
    std::uint64_t twos = 0;
    std::uint64_t fives = 0;
    for (std::uint64_t d = denominator; d % 2 == 0; d /= 2) {
        ++twos;
    }
    for (std::uint64_t d = denominator; d % 5 == 0; d /= 5) {
        ++fives;
    }
    // Each place supplies one 2 and one 5, so the larger exponent decides: 1/12 has two places
    // before its period, 0,08(3).
    return {.preperiod = std::max(twos, fives),
            .period = OrderOfTen(WithoutTwosAndFives(denominator))};
}

std::uint64_t WithoutTwosAndFives(std::uint64_t d) {
    // A d of 0 would never leave this loop.
    while (d % 2 == 0) {
        d /= 2;
    }
    while (d % 5 == 0) {
        d /= 5;
    }
    return d;
}

DecimalExpansion ExpansionOf(std::int64_t numerator, std::int64_t denominator, PeriodShown shown) {
    return Divided(numerator, denominator, shown).expansion;
}

DecimalExpansion ExpansionOf(const FractionResult& fraction, PeriodShown shown) {
    return ExpansionOf(fraction.numerator, fraction.denominator, shown);
}

DecimalExpansion PercentExpansionOf(const FractionResult& fraction, PeriodShown shown, int places) {
    const std::int64_t scaled = std::int64_t{fraction.numerator} * (places == 3 ? 1000 : 100);
    // Reducing again matters because the lengths are read off the denominator: 300/8 would yield
    // 37,500, while 75/2 yields 37,5.
    const auto divisor = static_cast<std::int64_t>(std::gcd(scaled, fraction.denominator));
    return ExpansionOf(scaled / divisor, fraction.denominator / divisor, shown);
}

std::optional<DecimalExpansion> CompleteExpansionOf(const FractionResult& fraction,
                                                    std::uint64_t maxPeriod) {
    // The period is written out whole below: nothing of it is kept at first.
    Division division = Divided(fraction.numerator, fraction.denominator, PeriodShown{});
    DecimalExpansion& expansion = division.expansion;
    // Tested before any period digit is written, so a huge period costs neither time nor memory.
    if (expansion.periodLength > maxPeriod) {
        return std::nullopt;
    }
    expansion.periodHead =
        NextDigits(division.periodRemainder, division.denominator, expansion.periodLength);
    expansion.periodTail.clear();
    return expansion;
}

}  // namespace core
