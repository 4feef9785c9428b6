/*
 * Checks the conversion of singles to fractions on a slice of the bit patterns, then checks the
 * checker itself. A pattern is read as a float and converted, and the outcome goes with the same
 * bits to sweep::CheckOutcome, which returns an empty string or a description of the problem. The
 * checker's own tests feed it hand-made right and wrong outcomes, and compare ExpectedOutcome with
 * known fractions.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "core/fraction.h"
#include "support/compute_fraction_outcome.h"
#include "tools/sweep/single_check.h"

namespace {

std::uint32_t BitsOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Goes through ComputeFraction and its exceptions. A failed ASSERT_TRUE leaves only this helper,
// so the caller's loop goes on with the next pattern.
void ExpectRight(std::uint32_t bits) {
    const std::string problem =
        sweep::CheckOutcome(bits, OutcomeOfComputeFraction(std::bit_cast<float>(bits)));
    ASSERT_TRUE(problem.empty()) << problem;
}

// The route the full sweep takes: a thrown exception costs a microsecond, too much for
// millions of failing singles.
void ExpectRightWithoutExceptions(std::uint32_t bits) {
    const std::string problem =
        sweep::CheckOutcome(bits, core::TryComputeFraction(std::bit_cast<float>(bits)));
    ASSERT_TRUE(problem.empty()) << problem;
}

struct Binade {
    const char* name;
    float first;
};

// Whole binades: typical inputs, both sides of the 32-bit limits, and the denormals.
TEST(SingleSweepSliceTest, WholeBinadesConvertRight) {
    const Binade binades[] = {{"[1, 2)", 1.0f},
                              {"[-2, -1)", -1.0f},
                              {"[1/16, 1/8)", 0.0625f},
                              {"[2^31, 2^32)", 2147483648.0f},
                              {"[2^-30, 2^-29)", 0x1p-30f},
                              {"denormals", 0.0f}};
    for (const auto& binade : binades) {
        SCOPED_TRACE(binade.name);
        const std::uint32_t first = BitsOf(binade.first);
        // A binade's 2^23 singles differ only in their 23 mantissa bits, so their patterns are
        // consecutive: 1.0f is 0x3F800000, and the loop ends after 0x3FFFFFFF, the last single
        // below 2. From 0.0f it covers zero and the denormals up to 0x007FFFFF.
        for (std::uint32_t bits = first; bits < first + (1U << 23); ++bits) {
            ExpectRightWithoutExceptions(bits);
        }
    }
}

TEST(SingleSweepSliceTest, RandomPatternsConvertRight) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937 patterns(20261215);
    for (int i = 0; i < 1'000'000; ++i) {
        ExpectRight(static_cast<std::uint32_t>(patterns()));
    }
}

TEST(SingleSweepSliceTest, SpecialValuesConvertRight) {
    // In order: both zeros, the smallest and largest denormals, the smallest normal, the largest
    // finite single, both infinities, and three NaNs with different payloads.
    for (const std::uint32_t bits :
         {0x00000000U, 0x80000000U, 0x00000001U, 0x007FFFFFU, 0x00800000U, 0x7F7FFFFFU, 0x7F800000U,
          0xFF800000U, 0x7FC00000U, 0xFFFFFFFFU, 0x7F800001U}) {
        ExpectRight(bits);
    }
}

// The checker must catch wrong answers, or the sweep proves nothing.
TEST(SingleCheckTest, FlagsWrongOutcomes) {
    const auto fraction = [](std::int32_t n, std::int32_t d) {
        return core::FractionOutcome{
            .error = core::FractionError::kNone,
            .fraction = {.zeroInput = false, .numerator = n, .denominator = d}};
    };
    const core::FractionOutcome invalid{.error = core::FractionError::kInvalidOp, .fraction = {}};
    const core::FractionOutcome overflow{.error = core::FractionError::kOverflow, .fraction = {}};
    const core::FractionOutcome zero{
        .error = core::FractionError::kNone,
        .fraction = {.zeroInput = true, .numerator = 0, .denominator = 1}};
    const std::uint32_t threeQuarters = BitsOf(0.75f);
    const std::uint32_t point53 = BitsOf(0.53f);

    EXPECT_EQ(sweep::CheckOutcome(threeQuarters, fraction(3, 4)), "");
    EXPECT_EQ(sweep::CheckOutcome(point53, fraction(53, 100)), "");
    EXPECT_EQ(sweep::CheckOutcome(BitsOf(0.0f), zero), "");
    EXPECT_EQ(sweep::CheckOutcome(BitsOf(1e30f), invalid), "");
    EXPECT_EQ(sweep::CheckOutcome(0x7F800000U, overflow), "");

    // fault is text the problem must contain; nullptr accepts any wording as long as a problem is
    // reported. 5033165/16777216 is the exact binary value of 0.3f and still counts as wrong,
    // because 3/10 is expected.
    const struct {
        std::uint32_t bits = 0;
        core::FractionOutcome outcome;
        const char* fault = nullptr;
    } wrong[] = {
        {threeQuarters, fraction(7, 8), "does not round back to the single"},
        {threeQuarters, fraction(6, 8), "not in lowest terms"},
        {threeQuarters, fraction(-3, 4), "wrong sign"},
        {threeQuarters, fraction(-3, -4), "denominator below 1"},
        {threeQuarters, invalid, nullptr},
        {threeQuarters, zero, nullptr},
        // Rounds back to the single, but is not its shortest decimal.
        {point53, fraction(25878904, 48828125), nullptr},
        {BitsOf(0.3f), fraction(5033165, 16777216), nullptr},
        {BitsOf(1e30f), fraction(1, 1), "does not round back to the single"},
        {0x7FC00000U, overflow, nullptr},
        {0x7F800000U, invalid, nullptr},
        {BitsOf(-0.0f), invalid, nullptr},
        {0x00000001U, zero, nullptr},
    };
    for (const auto& c : wrong) {
        const std::string problem = sweep::CheckOutcome(c.bits, c.outcome);
        EXPECT_NE(problem, "") << std::hex << c.bits;
        if (c.fault != nullptr) {
            EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
        }
    }
}

// The checker's own answers for singles whose fractions are known by hand.
TEST(SingleCheckTest, ExpectationsForKnownSingles) {
    // The fraction follows the shortest decimal that reads back as the single, not its binary
    // value: 2147483520 is spelled 2.1474835e9, hence 2147483500. The literal 16777217 is no
    // single and has already become 16777216 here. The denominator 2000000000 still fits 32 signed
    // bits.
    const struct {
        float value;
        std::int32_t numerator;
        std::int32_t denominator;
    } known[] = {
        {0.3f, 3, 10},
        {0.1f, 1, 10},
        {16777217.0f, 16777216, 1},
        {2147483520.0f, 2147483500, 1},
        {-2147483648.0f, -2147483600, 1},
        {5e-10f, 1, 2000000000},
        {1.3427f, 13427, 10000},
        {9.99f, 999, 100},
        {0x1p-3f, 1, 8},
    };
    for (const auto& k : known) {
        const core::FractionOutcome expected = sweep::ExpectedOutcome(BitsOf(k.value));
        EXPECT_EQ(expected.error, core::FractionError::kNone) << k.value;
        EXPECT_EQ(expected.fraction.numerator, k.numerator) << k.value;
        EXPECT_EQ(expected.fraction.denominator, k.denominator) << k.value;
    }
}

}  // namespace
