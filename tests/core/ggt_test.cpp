/*
 * Checks core::ggT against a table of mixed signs, zeros and the smallest 32-bit and 64-bit
 * values. The expected result is unsigned because ggT(kMin64, 0) is 2^63, one more than
 * std::int64_t can hold.
 */
#include "core/ggt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct GgtCase {
    std::int64_t a;
    std::int64_t b;
    std::uint64_t expected;
};

TEST(GgtTest, IsTheNonNegativeGreatestCommonDivisor) {
    constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMin64 = std::numeric_limits<std::int64_t>::min();
    // kMin32 is -2^31 and 1000 is 8 * 125, so their divisor is 8.
    const GgtCase cases[] = {
        {12, 18, 6},
        {-12, 18, 6},
        {18, -12, 6},
        {-18, -12, 6},
        {0, 7, 7},
        {7, 0, 7},
        {0, 0, 0},
        {750, 1000, 250},
        {17, 13, 1},
        {kMin32, 0, 2147483648U},
        {0, kMin32, 2147483648U},
        {kMin32, 1000, 8},
        {kMin64, 0, 9223372036854775808U},
        {kMin64, kMin64, 9223372036854775808U},
        {kMin64, 6, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::ggT(c.a, c.b), c.expected) << "ggT(" << c.a << ", " << c.b << ")";
    }
}

}  // namespace
