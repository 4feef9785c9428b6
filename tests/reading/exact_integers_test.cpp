/*
 * Checks gcd and powers of ten on unsigned 128-bit values, with operands that do not fit 64 bits.
 * Each gcd row runs in both operand orders, and EXPECT_TRUE shows no values, so the printed row
 * name tells which operands failed.
 */
#include "reading/exact_integers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using reading::u128;

// The 1 is widened before the shift, since shifting a 64-bit value by 64 is undefined.
constexpr u128 kTwoTo64 = u128{1} << 64U;

// A gcd beyond 64 bits, where std::gcd does not reach.
struct GcdCase {
    const char* name;
    u128 a;
    u128 b;
    u128 gcd;
};

void PrintTo(const GcdCase& row, std::ostream* out) {
    *out << row.name;
}

class GcdTest : public testing::TestWithParam<GcdCase> {};

TEST_P(GcdTest, IsTheGreatestCommonDivisor) {
    const GcdCase& row = GetParam();
    EXPECT_TRUE(reading::Gcd(row.a, row.b) == row.gcd);
    EXPECT_TRUE(reading::Gcd(row.b, row.a) == row.gcd);
}

// The last row uses 10^36 - 1 = (10^18 - 1)(10^18 + 1); 7 does not divide 10^18 + 1, which leaves
// 10^18 - 1.
INSTANTIATE_TEST_SUITE_P(
    Values, GcdTest,
    testing::Values(GcdCase{"both_zero", 0, 0, 0}, GcdCase{"one_zero", 0, 12, 12},
                    GcdCase{"coprime", 9, 10, 1},
                    GcdCase{"powers_of_ten_beyond_64_bits", reading::PowerOfTen(30),
                            reading::PowerOfTen(25) * 64, reading::PowerOfTen(25) * 32},
                    GcdCase{"powers_of_two_beyond_64_bits", kTwoTo64 * 6, kTwoTo64 * 9,
                            kTwoTo64 * 3},
                    GcdCase{"nines_over_tens", reading::PowerOfTen(36) - 1,
                            (reading::PowerOfTen(18) - 1) * 7, reading::PowerOfTen(18) - 1}),
    [](const testing::TestParamInfo<GcdCase>& info) { return info.param.name; });

TEST(PowerOfTenTest, ReachesTheLargestThat128BitsHold) {
    EXPECT_TRUE(reading::PowerOfTen(0) == 1);
    EXPECT_TRUE(reading::PowerOfTen(19) == u128{10'000'000'000'000'000'000U});
    EXPECT_TRUE(reading::PowerOfTen(38) / reading::PowerOfTen(19) ==
                u128{10'000'000'000'000'000'000U});
    // The division above drops a wrong low digit: 10^38 + 1 would give the same quotient.
    EXPECT_TRUE(reading::PowerOfTen(38) % 10 == 0);
}

}  // namespace
