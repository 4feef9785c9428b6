/*
 * Pins down how core::ComputeFraction turns a long double into a reduced fraction with 32-bit
 * terms: the value is rounded to a single, and the fraction is that of the single's shortest
 * decimal digits. Tables of values feed one parameterised test, while separate tests cover zero
 * and the two kinds of error. A value too large for a single is an overflow; a NaN, or a single
 * whose fraction does not fit 32 bits, is an invalid operation. Several inputs need a long double
 * that is wider than a double.
 */
#include "core/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/expect_error.h"

namespace {

using core::ComputeFraction;
using core::FractionResult;

struct FractionCase {
    const char* name;
    // Literals need the L suffix. Without it 1.0000000596046448 would already be rounded to a
    // double, and the rows about rounding once would test nothing.
    long double value;
    // Carries the sign; the denominator is positive in each row.
    std::int32_t numerator;
    std::int32_t denominator;
};

}  // namespace

namespace core {
// Has to stand in namespace core, where argument-dependent lookup for FractionResult searches; in
// this file's unnamed namespace gtest would not find it. The "zero " prefix shows a mismatch in
// the flag when both numbers agree.
void PrintTo(const FractionResult& r, std::ostream* out) {
    *out << (r.zeroInput ? "zero " : "") << r.numerator << '/' << r.denominator;
}
}  // namespace core

namespace {

// Prints the name because at the stream's default precision the rows around the midpoint would all
// appear as 1.
void PrintTo(const FractionCase& c, std::ostream* out) {
    *out << c.name;
}

class ComputeFractionTest : public testing::TestWithParam<FractionCase> {};

// Expects the zero flag to be false, so a value that rounds to zero cannot go into these tables;
// ComputeFractionZeroTest covers those.
TEST_P(ComputeFractionTest, GivesTheReducedFraction) {
    const FractionCase& c = GetParam();
    EXPECT_EQ(ComputeFraction(c.value), (FractionResult{false, c.numerator, c.denominator}));
}

// Shared by the instantiations below. A name needs to be unique within one of them, since the
// prefix, such as WholeNumbers, is part of the full test name. Points and minus signs are not
// allowed there, hence 0_75 and minus_0_5.
const auto CaseName = [](const testing::TestParamInfo<FractionCase>& info) {
    return std::string(info.param.name);
};

// Few of these values are exact in binary: the single nearest 0.1 is 13421773/134217728. The
// expected 1/10 comes from its shortest digits, "0.1". In the same way 3.14 gives 314/100, reduced
// by 2 to 157/50.
INSTANTIATE_TEST_SUITE_P(
    SimpleDecimals, ComputeFractionTest,
    testing::Values(FractionCase{"0_75", 0.75L, 3, 4}, FractionCase{"0_5", 0.5L, 1, 2},
                    FractionCase{"0_25", 0.25L, 1, 4}, FractionCase{"0_125", 0.125L, 1, 8},
                    FractionCase{"0_875", 0.875L, 7, 8}, FractionCase{"0_1", 0.1L, 1, 10},
                    FractionCase{"0_2", 0.2L, 1, 5}, FractionCase{"0_3", 0.3L, 3, 10},
                    FractionCase{"0_9", 0.9L, 9, 10}, FractionCase{"0_99", 0.99L, 99, 100},
                    FractionCase{"2_5", 2.5L, 5, 2}, FractionCase{"1_25", 1.25L, 5, 4},
                    FractionCase{"1_5", 1.5L, 3, 2}, FractionCase{"9_5", 9.5L, 19, 2},
                    FractionCase{"3_14", 3.14L, 157, 50}, FractionCase{"1_1", 1.1L, 11, 10},
                    FractionCase{"1_01", 1.01L, 101, 100}),
    CaseName);

// A result may differ from the typed integer. Singles just below 2^31 lie 128 apart, so
// 2147483500, which is 20 away from 2147483520, still reads back as that single. 16777217 lies
// midway between two singles and goes to the even one.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, ComputeFractionTest,
    testing::Values(FractionCase{"1", 1.0L, 1, 1}, FractionCase{"2", 2.0L, 2, 1},
                    FractionCase{"5", 5.0L, 5, 1}, FractionCase{"7", 7.0L, 7, 1},
                    FractionCase{"10", 10.0L, 10, 1},
                    // The largest scale that fits 32 bits: 10^9, and only 1 and 2 before it.
                    FractionCase{"1e9", 1e9L, 1000000000, 1},
                    FractionCase{"2e9", 2e9L, 2000000000, 1},
                    // The largest single below 2^31, written with its shortest digits.
                    FractionCase{"2147483520", 2147483520.0L, 2147483500, 1},
                    // Rounds to the single 2^24, written as such.
                    FractionCase{"16777217", 16777217.0L, 16777216, 1}),
    CaseName);

// Mirrors the positive cases with the sign in the numerator: -9.75 is -975/100, reduced by 25 to
// -39/4. Although -2^31 itself would fit the numerator, its shortest digits give -2147483600, 48
// closer to zero.
INSTANTIATE_TEST_SUITE_P(
    Negatives, ComputeFractionTest,
    testing::Values(FractionCase{"minus_0_5", -0.5L, -1, 2},
                    FractionCase{"minus_0_75", -0.75L, -3, 4},
                    FractionCase{"minus_0_125", -0.125L, -1, 8},
                    FractionCase{"minus_2_5", -2.5L, -5, 2}, FractionCase{"minus_1", -1.0L, -1, 1},
                    FractionCase{"minus_7", -7.0L, -7, 1},
                    FractionCase{"minus_9_75", -9.75L, -39, 4},
                    FractionCase{"minus_1e9", -1e9L, -1000000000, 1},
                    FractionCase{"minus_2e9", -2e9L, -2000000000, 1},
                    // The shortest decimal of the single -2^31.
                    FractionCase{"minus_2pow31", -2147483648.0L, -2147483600, 1}),
    CaseName);

// Inputs whose single never meets a multiple of ten under repeated float scaling, or only
// long after the digits the user typed.
INSTANTIATE_TEST_SUITE_P(
    ScaledExactly, ComputeFractionTest,
    testing::Values(FractionCase{"0_53", 0.53L, 53, 100}, FractionCase{"1_06", 1.06L, 53, 50},
                    FractionCase{"7_76", 7.76L, 194, 25},
                    FractionCase{"1_3427", 1.3427L, 13427, 10000},
                    FractionCase{"9_99", 9.99L, 999, 100}, FractionCase{"0_01", 0.01L, 1, 100},
                    FractionCase{"0_999", 0.999L, 999, 1000}, FractionCase{"0_05", 0.05L, 1, 20},
                    FractionCase{"12_5", 12.5L, 25, 2},
                    FractionCase{"123_456", 123.456L, 15432, 125},
                    FractionCase{"5e_minus10", 5e-10L, 1, 2000000000},
                    FractionCase{"1e_minus9", 1e-9L, 1, 1000000000}),
    CaseName);

// The extended input is rounded to a single once. Just above the midpoint between the
// singles 1 and 1 + 2^-23 it goes up; rounded to a double first it would land on the
// midpoint itself and then go down to the even 1.
INSTANTIATE_TEST_SUITE_P(
    RoundedOnce, ComputeFractionTest,
    testing::Values(
        FractionCase{"above_the_midpoint", 1.0000000596046448L, 10000001, 10000000},
        FractionCase{"minus_above_the_midpoint", -1.0000000596046448L, -10000001, 10000000},
        FractionCase{"just_below_the_midpoint", 1.0000000596046447L, 1, 1},
        // 1 + 2^-24 + 2^-60: the tie is broken by a bit a double does not hold.
        FractionCase{"midpoint_plus_2pow_minus60", 0x1.000001000000001p0L, 10000001, 10000000}),
    CaseName);

// The smallest positive single is about 1.4e-45, so 1e-46 lies below half of it and rounds to
// zero. The sign is dropped, and the result is 0/1 with the flag set.
TEST(ComputeFractionZeroTest, ZeroAsASingleIsTheZeroResult) {
    const FractionResult zero{true, 0, 1};
    for (const long double value : {0.0L, -0.0L, 1e-46L, -1e-46L, 1e-4000L}) {
        EXPECT_EQ(ComputeFraction(value), zero) << value;
    }
}

// Either term can be the one that does not fit: 3e9 needs a numerator above 2147483647, 1e-10 a
// denominator of 10^10. By contrast 5e-10 is 1/2000000000 and is accepted in the table above. NaN
// is refused the same way with either sign.
TEST(ComputeFractionErrorTest, FractionsBeyond32BitsAreInvalidOperations) {
    const long double inputs[] = {1e19L,
                                  1e30L,
                                  3e9L,
                                  -3e9L,
                                  1e-10L,
                                  4294967296.0L,
                                  1e-45L,  // the smallest denormal single
                                  4.61e19L,
                                  3.4e38L,
                                  std::numeric_limits<long double>::quiet_NaN(),
                                  -std::numeric_limits<long double>::quiet_NaN()};
    for (const long double value : inputs) {
        SCOPED_TRACE(value);
        ExpectError<reading::EInvalidOp>([&] { ComputeFraction(value); },
                                         "Ungültige Gleitkommaoperation");
    }
}

TEST(ComputeFractionErrorTest, MagnitudesBeyondTheLargestSingleOverflow) {
    constexpr long double kLargestSingle = 0x1.fffffep127L;
    // Halfway between the largest single, 2^128 - 2^104, and 2^128, where the next one would be. A
    // tie goes to the even neighbour, here 2^128, so the midpoint itself already overflows.
    constexpr long double kOverflowMidpoint = 0x1.ffffffp127L;
    const long double inputs[] = {1e39L,
                                  -1e39L,
                                  kOverflowMidpoint,
                                  -kOverflowMidpoint,
                                  1e4000L,
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity()};
    for (const long double value : inputs) {
        SCOPED_TRACE(value);
        ExpectError<reading::EOverflow>([&] { ComputeFraction(value); }, "Gleitkommaüberlauf");
    }
    // Just below the midpoint the value still rounds to the largest single: not an overflow.
    ExpectError<reading::EInvalidOp>(
        [&] { ComputeFraction(std::nextafter(kOverflowMidpoint, 0.0L)); },
        "Ungültige Gleitkommaoperation");
    // The largest single is a valid single and so no overflow, but as a whole number of about
    // 3.4e38 it cannot be a 32-bit numerator.
    ExpectError<reading::EInvalidOp>([&] { ComputeFraction(kLargestSingle); },
                                     "Ungültige Gleitkommaoperation");
}

}  // namespace
