/*
 * Checks that SimplestFractionBetween finds the fraction with the smallest denominator between two
 * ratios, in lowest terms, and gives std::nullopt if that denominator exceeds the limit. The
 * bounds themselves count: between 7/3 and 5/2 the answer is the upper bound.
 */
#include "core/simplest_fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using core::Ratio;
using core::SimplestFractionBetween;

// Bounds need not be in lowest terms, as 6/14 shows, and their parts may exceed the signed 64-bit
// range, as 10^19 does.
struct SimplestCase {
    Ratio lower;
    Ratio upper;
    std::uint64_t maxDenominator = 0;
    std::optional<Ratio> expected;
};

TEST(SimplestFractionTest, FindsTheSmallestDenominatorInTheInterval) {
    constexpr std::uint64_t kAny = UINT64_MAX;
    // 355/113 is 3.1415929..., which lies between 3.14159 and 3.14160; no smaller denominator has
    // a fraction there.
    const SimplestCase cases[] = {
        {{0, 1}, {0, 1}, kAny, Ratio{0, 1}},
        {{3, 7}, {3, 7}, kAny, Ratio{3, 7}},
        {{6, 14}, {6, 14}, kAny, Ratio{3, 7}},
        {{1, 3}, {1, 2}, kAny, Ratio{1, 2}},
        {{3, 10}, {35, 100}, kAny, Ratio{1, 3}},
        {{9, 10}, {11, 10}, kAny, Ratio{1, 1}},
        {{7, 3}, {5, 2}, kAny, Ratio{5, 2}},
        {{314159, 100000}, {314160, 100000}, kAny, Ratio{355, 113}},
        {{3333333333333333333, 10000000000000000000U},
         {3333333333333333334, 10000000000000000000U},
         2147483647,
         Ratio{1, 3}},
        // The largest denominator allowed, and the first one beyond it.
        {{1, 2147483647}, {1, 2147483647}, 2147483647, Ratio{1, 2147483647}},
        {{1, 2147483648}, {1, 2147483648}, 2147483647, std::nullopt},
        {{0, 1}, {1, 10000000000000000000U}, 5, Ratio{0, 1}},
        {{1, 10000000000000000000U}, {2, 10000000000000000000U}, 2147483647, std::nullopt},
    };
    for (const SimplestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lower.numerator << '/' << c.lower.denominator << " .. "
                                        << c.upper.numerator << '/' << c.upper.denominator);
        EXPECT_EQ(SimplestFractionBetween(c.lower, c.upper, c.maxDenominator), c.expected);
    }
}

}  // namespace
