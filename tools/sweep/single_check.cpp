#include "tools/sweep/single_check.h"

#include <array>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>
#include <sstream>

namespace sweep {
namespace {

__extension__ using u128 = unsigned __int128;

constexpr int kFractionBits = 23;
constexpr int kExponentBias = 150;  // value = significand · 2^(biased exponent − 150)
constexpr u128 kInt32Max = 2147483647;

int BitLength(u128 v) {
    // clang's analyser reports shifts of unsigned __int128 values here, and the assignments
    // in Compare, as undefined; every path sets them (a false positive).
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// Compares a · 2^ea with b · 2^eb exactly; a and b below 2^127.
int Compare(u128 a, int ea, u128 b, int eb) {
    if (a == 0 || b == 0) {
        return (a != 0) - (b != 0);
    }
    const int magnitudeA = BitLength(a) + ea;
    const int magnitudeB = BitLength(b) + eb;
    if (magnitudeA != magnitudeB) {
        return magnitudeA < magnitudeB ? -1 : 1;
    }
    // Equal magnitudes: the shifted side gets the other side's bit length, so it fits.
    // NOLINTBEGIN(clang-analyzer-core.uninitialized.Assign): see BitLength
    if (ea >= eb) {
        a <<= ea - eb;
    } else {
        b <<= eb - ea;
    }
    // NOLINTEND(clang-analyzer-core.uninitialized.Assign)
    return (a > b) - (a < b);
}

constexpr auto kPowersOfFive = [] {
    std::array<u128, 50> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5;
    }
    return powers;
}();

// A number u · 2^exponent.
struct Dyadic {
    u128 u;
    int exponent;
};

// Compares t · 10^q with a dyadic number.
int CompareDecimal(u128 t, int q, Dyadic d) {
    if (q >= 0) {
        return Compare(t * kPowersOfFive[q], q, d.u, d.exponent);
    }
    return Compare(t, q, d.u * kPowersOfFive[-q], d.exponent);
}

// The reals that round to a positive single: between lo and hi, the ends included when
// the significand is even (ties go to even).
struct RoundingInterval {
    std::uint32_t significand;
    int exponent;  // the single is significand · 2^exponent
    Dyadic lo;
    Dyadic hi;
    bool endsIncluded;

    bool Contains(u128 t, int q) const {
        const int fromLo = CompareDecimal(t, q, lo);
        const int fromHi = CompareDecimal(t, q, hi);
        return endsIncluded ? fromLo >= 0 && fromHi <= 0 : fromLo > 0 && fromHi < 0;
    }

    // floor(single / 10^q)
    u128 FloorScaled(int q) const {
        const u128 m = significand;
        if (q >= 0) {
            return exponent >= q ? (m << (exponent - q)) / kPowersOfFive[q]
                                 : m / (kPowersOfFive[q] << (q - exponent));
        }
        const u128 scaled = m * kPowersOfFive[-q];
        return exponent >= q ? scaled << (exponent - q) : scaled >> (q - exponent);
    }

    // Whether some multiple of 10^q rounds to the single; true for every finer grid too.
    bool HasMultipleOf(int q) const {
        const u128 below = FloorScaled(q);
        return Contains(below, q) || Contains(below + 1, q);
    }
};

RoundingInterval IntervalOf(std::uint32_t biasedExponent, std::uint32_t fraction) {
    RoundingInterval interval{};
    const bool normal = biasedExponent != 0;
    interval.significand = normal ? fraction | (1U << kFractionBits) : fraction;
    interval.exponent =
        normal ? static_cast<int>(biasedExponent) - kExponentBias : 1 - kExponentBias;
    const u128 m = interval.significand;
    interval.hi = {2 * m + 1, interval.exponent - 1};
    // At a power of two the single below lies half as far away.
    interval.lo = (normal && fraction == 0 && biasedExponent > 1)
                      ? Dyadic{4 * m - 1, interval.exponent - 2}
                      : Dyadic{2 * m - 1, interval.exponent - 1};
    interval.endsIncluded = m % 2 == 0;
    return interval;
}

core::FractionOutcome Failure(core::FractionError error) {
    return {.error = error, .fraction = {}};
}

// The fraction of ±t · 10^q in lowest terms, or the invalid-operation failure when it does
// not fit 32-bit signed integers.
core::FractionOutcome FractionOf(bool negative, u128 t, int q) {
    u128 numerator = t;
    u128 denominator = 1;
    for (int i = 0; i < q; ++i) {
        numerator *= 10;
    }
    for (int i = 0; i < -q; ++i) {
        denominator *= 10;
    }
    // Divide out common factors of 2 and 5, the only primes a power of ten has.
    for (const u128 prime : {u128{2}, u128{5}}) {
        while (denominator % prime == 0 && numerator % prime == 0) {
            denominator /= prime;
            numerator /= prime;
        }
    }
    const u128 numeratorLimit = negative ? kInt32Max + 1 : kInt32Max;
    if (numerator > numeratorLimit || denominator > kInt32Max) {
        return Failure(core::FractionError::kInvalidOp);
    }
    const auto magnitude = static_cast<std::int64_t>(numerator);
    return {.error = core::FractionError::kNone,
            .fraction = {.zeroInput = false,
                         .numerator = static_cast<std::int32_t>(negative ? -magnitude : magnitude),
                         .denominator = static_cast<std::int32_t>(denominator)}};
}

}  // namespace

std::optional<core::Decimal> ShortestDecimalOf(std::uint32_t bits) {
    const std::uint32_t biasedExponent = (bits >> kFractionBits) & 0xFF;
    const std::uint32_t fraction = bits & ((1U << kFractionBits) - 1);
    if (biasedExponent == 0xFF || (biasedExponent == 0 && fraction == 0)) {
        return std::nullopt;
    }
    const RoundingInterval interval = IntervalOf(biasedExponent, fraction);
    if (Compare(interval.lo.u, interval.lo.exponent, 1, 32) >= 0 ||
        Compare(interval.hi.u, interval.hi.exponent, 1, -32) < 0) {
        return std::nullopt;
    }

    // The decimal exponent of the single, to within one: floor(log10 2^b) for 2^b <= single.
    const int binaryMagnitude = BitLength(interval.significand) - 1 + interval.exponent;
    const int decimalMagnitude = (binaryMagnitude * 78913) >> 18;
    // A multiple of 10^(magnitude + 3) exceeds ten times the single; one of 10^(magnitude
    // − 11) has more digits than a single needs. The coarsest grid with a multiple in the
    // interval gives the fewest digits.
    int withMultiple = decimalMagnitude - 11;
    int without = decimalMagnitude + 3;
    while (without - withMultiple > 1) {
        const int middle = withMultiple + (without - withMultiple) / 2;
        (interval.HasMultipleOf(middle) ? withMultiple : without) = middle;
    }
    const int q = withMultiple;
    const u128 below = interval.FloorScaled(q);
    const bool belowFits = interval.Contains(below, q);
    const bool aboveFits = interval.Contains(below + 1, q);
    u128 t = aboveFits ? below + 1 : below;
    if (belowFits && aboveFits) {
        // Nearer to the single: compare the midpoint (2·below + 1) · 10^q / 2 with it.
        const int midpointVsSingle =
            CompareDecimal(2 * below + 1, q, {interval.significand, interval.exponent + 1});
        t = midpointVsSingle > 0   ? below
            : midpointVsSingle < 0 ? below + 1
                                   : (below % 2 == 0 ? below : below + 1);
    }
    return core::Decimal{.significand = static_cast<std::int64_t>(t), .scale = q};
}

core::FractionOutcome ExpectedOutcome(std::uint32_t bits) {
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t biasedExponent = (bits >> kFractionBits) & 0xFF;
    const std::uint32_t fraction = bits & ((1U << kFractionBits) - 1);
    if (biasedExponent == 0xFF) {
        return Failure(fraction != 0 ? core::FractionError::kInvalidOp
                                     : core::FractionError::kOverflow);
    }
    if (biasedExponent == 0 && fraction == 0) {
        return {.error = core::FractionError::kNone,
                .fraction = {.zeroInput = true, .numerator = 0, .denominator = 1}};
    }
    // Every decimal rounding to a single from 2^32 up has a numerator beyond 32 bits; every
    // one below 2^-32 has a denominator beyond 32 bits.
    const std::optional<core::Decimal> shortest = ShortestDecimalOf(bits);
    if (!shortest) {
        return Failure(core::FractionError::kInvalidOp);
    }
    return FractionOf(negative, static_cast<u128>(shortest->significand), shortest->scale);
}

namespace {

std::string Describe(const core::FractionOutcome& outcome) {
    switch (outcome.error) {
        case core::FractionError::kInvalidOp:
            return "EInvalidOp";
        case core::FractionError::kOverflow:
            return "EOverflow";
        case core::FractionError::kNone:
            break;
    }
    std::ostringstream text;
    text << (outcome.fraction.zeroInput ? "zero " : "") << outcome.fraction.numerator << '/'
         << outcome.fraction.denominator;
    return text.str();
}

// Null when a non-zero fraction has the properties every right answer has.
const char* PropertyViolation(std::uint32_t bits, const core::FractionResult& fraction) {
    const auto [zero, n, d] = fraction;
    if (d < 1) {
        return "denominator below 1";
    }
    if (std::gcd(static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)) != 1) {
        return "not in lowest terms";
    }
    if (n == 0 || (n < 0) != ((bits >> 31) != 0)) {
        return "wrong sign";
    }
    // Rounds back: |n| / d lies in the interval, checked as |n| against d · lo and d · hi.
    const RoundingInterval interval =
        IntervalOf((bits >> kFractionBits) & 0xFF, bits & ((1U << kFractionBits) - 1));
    const auto magnitude = static_cast<u128>(n < 0 ? -static_cast<std::int64_t>(n) : n);
    const auto denominator = static_cast<u128>(d);
    const int fromLo = Compare(magnitude, 0, interval.lo.u * denominator, interval.lo.exponent);
    const int fromHi = Compare(magnitude, 0, interval.hi.u * denominator, interval.hi.exponent);
    const bool inside =
        interval.endsIncluded ? fromLo >= 0 && fromHi <= 0 : fromLo > 0 && fromHi < 0;
    return inside ? nullptr : "does not round back to the single";
}

}  // namespace

std::string CheckOutcome(std::uint32_t bits, const core::FractionOutcome& outcome) {
    const core::FractionOutcome expected = ExpectedOutcome(bits);
    const bool nonZeroFraction =
        outcome.error == core::FractionError::kNone && !outcome.fraction.zeroInput;
    const char* violation = nonZeroFraction ? PropertyViolation(bits, outcome.fraction) : nullptr;
    if (violation == nullptr && outcome == expected) {
        return {};
    }
    std::ostringstream message;
    message << "single 0x" << std::hex << bits << std::dec << ": expected " << Describe(expected)
            << ", got " << Describe(outcome);
    if (violation != nullptr) {
        message << " (" << violation << ')';
    }
    return message.str();
}

}  // namespace sweep
