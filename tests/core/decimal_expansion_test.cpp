// The decimal of a fraction by long division: its period's length from number theory,
// against the slow division until a remainder repeats.

#include "core/decimal_expansion.h"
#include "words/complete_decimal.h"
#include "words/written_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>

#include "core/fraction_hint.h"
#include "reading/plain_decimal.h"
#include "reference/period_lengths.h"

namespace {

using core::FractionResult;
using words::CompleteDecimal;
using words::WrittenDecimal;

// The expansions as the Rechenweg writes them.
core::DecimalExpansion ExpansionOf(std::int64_t numerator, std::int64_t denominator) {
    return core::ExpansionOf(numerator, denominator, words::kPeriodShown);
}

core::DecimalExpansion PercentExpansionOf(const FractionResult& fraction) {
    return core::PercentExpansionOf(fraction, words::kPeriodShown);
}

// The whole decimal of p/q, written from the reference's digits.
std::string SlowDecimal(std::uint64_t p, std::uint64_t q) {
    const std::uint64_t pre = reference::PreperiodOf(q);
    const std::uint64_t period = *reference::PeriodLengthOf(q);
    std::string decimal = std::to_string(p / q);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "," + a string.
    if (pre + period > 0) {
        decimal += ',';
        decimal += reference::DigitsOf(p, q, 1, pre);
    }
    if (period > 0) {
        decimal += '(';
        decimal += reference::DigitsOf(p, q, pre + 1, period);
        decimal += ')';
    }
    return decimal;
}

TEST(DecimalExpansionTest, MatchesSlowDivisionForEveryDenominatorUpTo3000) {
    for (std::uint64_t q = 1; q <= 3000; ++q) {
        const core::PeriodLengths lengths = core::PeriodLengthsOf(q);
        ASSERT_EQ(lengths.preperiod, reference::PreperiodOf(q)) << q;
        ASSERT_EQ(lengths.period, *reference::PeriodLengthOf(q)) << q;
        for (const std::uint64_t p : {std::uint64_t{1}, q - 1, 7 * q + 3}) {
            const FractionResult fraction{.numerator = static_cast<std::int32_t>(p),
                                          .denominator = static_cast<std::int32_t>(q)};
            ASSERT_EQ(CompleteDecimal(fraction, ",", 10'000), SlowDecimal(p, q)) << p << "/" << q;
        }
    }
}

// Beyond the slow division's reach: the length has the defining property, 10^L ≡ 1 and no
// prime divisor of L gives 1 as well.
TEST(DecimalExpansionTest, LongPeriodsNear2To31HaveTheirDefiningProperty) {
    for (const std::uint64_t q :
         {2147483647ULL, 2147483629ULL, 2147483587ULL, 2147483646ULL, 2147483645ULL, 2147483643ULL,
          1999999973ULL, 2147480000ULL, 1879048192ULL /* 7 · 2^28 */, 1220703125ULL /* 5^13 */}) {
        SCOPED_TRACE(q);
        const core::PeriodLengths lengths = core::PeriodLengthsOf(q);
        EXPECT_EQ(lengths.preperiod, reference::PreperiodOf(q));
        if (lengths.period == 0) {
            EXPECT_EQ(reference::PeriodLengthOf(q), 0U);
        } else {
            EXPECT_TRUE(reference::IsPeriodLength(q, lengths.period)) << lengths.period;
        }
    }
    EXPECT_EQ(core::PeriodLengthsOf(2147483629).period, 2147483628U);
}

TEST(DecimalExpansionTest, WritesThePeriodInParentheses) {
    EXPECT_EQ(WrittenDecimal(ExpansionOf(3, 8), ","), "0,375");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(-9, 4), ","), "-2,25");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(1, 7), ","), "0,(142857)");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(1, 6), "."), "0.1(6)");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(-2147483647 - 1, 1), ","), "-2147483648");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(1, 97), ","), "0,(0103…5567 (96 Ziffern))");
    EXPECT_EQ(WrittenDecimal(ExpansionOf(1, 2147483629), ","),
              "0,(0000…7531 (2147483628 Ziffern))");
    EXPECT_EQ(reference::DigitsOf(1, 2147483629, 2147483628 - 3, 4), "7531");
    const FractionResult seventh{.numerator = 1, .denominator = 7};
    EXPECT_EQ(WrittenDecimal(PercentExpansionOf(seventh), ","), "14,(285714)");
    EXPECT_EQ(WrittenDecimal(PercentExpansionOf({.numerator = 3, .denominator = 8}), ","), "37,5");
    EXPECT_EQ(
        WrittenDecimal(PercentExpansionOf({.numerator = -2147483647 - 1, .denominator = 1}), ","),
        "-214748364800");
}

TEST(DecimalExpansionTest, GivesTheClipboardNoPeriodBeyondItsLimit) {
    const FractionResult ninetySeventh{.numerator = 1, .denominator = 97};
    EXPECT_EQ(CompleteDecimal(ninetySeventh, ",", 96), SlowDecimal(1, 97));
    EXPECT_EQ(CompleteDecimal(ninetySeventh, ",", 95), "");
    EXPECT_EQ(CompleteDecimal({.numerator = 1, .denominator = 2147483629}, ",", 10'000), "");
}

struct HintCase {
    const char* typed = nullptr;
    FractionResult meant;  // denominator 0 for none
};

// A plain decimal as the reader gives it, for digits with a comma.
reading::PlainDecimal Plain(std::string_view text) {
    return reading::ReadPlainDecimal(text, ",");
}

TEST(FractionHintTest, NamesTheSimplestFractionWithinTheBound) {
    const HintCase cases[] = {
        {"0,143", {.numerator = 1, .denominator = 7}},
        {"0,1429", {.numerator = 1, .denominator = 7}},
        {"0,667", {.numerator = 2, .denominator = 3}},
        {"71,47058824", {.numerator = 1215, .denominator = 17}},
        {"-0,143", {.numerator = -1, .denominator = 7}},
        {"0,125", {.numerator = 1, .denominator = 8}},  // the result itself: left to the caller
        {"0,7", {.denominator = 0}},                    // too few digits
        {"0,123", {.denominator = 0}},                  // 7/57 is above the bound
        {"3,14159", {.denominator = 0}},                // 355/113 is above it
        {"1,414", {.denominator = 0}},                  // 41/29 is above it
        {"0,143e0", {.denominator = 0}},                // an exponent
        {"0,000", {.denominator = 0}},                  // no fraction but 0
        {"1234567890,12345678", {.denominator = 0}},    // more than 18 digits
        // 1/64 = 0,015625 rounds half up, to 0,01563: 0,01562 is only its first digits.
        {"0,01563", {.numerator = 1, .denominator = 64}},
        {"-0,01563", {.numerator = -1, .denominator = 64}},
        {"0,01562", {.denominator = 0}},
        {"-0,01562", {.denominator = 0}},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<core::MeantFraction> meant = core::FractionMeantBy(Plain(c.typed));
        if (c.meant.denominator == 0) {
            EXPECT_EQ(meant, std::nullopt);
        } else {
            ASSERT_NE(meant, std::nullopt);
            EXPECT_EQ(meant->fraction, c.meant);
            EXPECT_EQ(meant->exact, std::string_view(c.typed) == "0,125");
        }
    }
}

// Every fraction k/q within the bound whose decimal ends half-way past the typed places
// rounds up to them; its first digits alone name no fraction at all: the two texts differ by
// one unit of the last place, and only one fraction within the bound fits so close.
TEST(FractionHintTest, AHalfWayValueRoundsUp) {
    int checked = 0;
    for (const std::int64_t q : {64, 128, 256, 512, 2560}) {
        for (std::size_t places = 5; places <= 8; ++places) {
            std::int64_t scale = 1;
            for (std::size_t i = 0; i < places; ++i) {
                scale *= 10;
            }
            if (q * q > scale / 10) {
                continue;  // beyond the bound
            }
            for (std::int64_t k = 1; k < q; ++k) {
                if (k * scale * 10 % q != 0 || k * scale % q == 0 || std::gcd(k, q) != 1) {
                    continue;  // not half-way at these places, or not in lowest terms
                }
                const std::int64_t truncated = k * scale / q;
                const auto text = [&](std::int64_t digits) {
                    std::string fraction = std::to_string(digits);
                    return "0," + std::string(places - fraction.size(), '0') + fraction;
                };
                SCOPED_TRACE(std::to_string(k) + "/" + std::to_string(q) + " at " +
                             std::to_string(places));
                EXPECT_EQ(core::FractionMeantBy(Plain(text(truncated))), std::nullopt);
                const std::optional<core::MeantFraction> up =
                    core::FractionMeantBy(Plain(text(truncated + 1)));
                ASSERT_NE(up, std::nullopt);
                EXPECT_EQ(up->fraction,
                          (FractionResult{.numerator = static_cast<std::int32_t>(k),
                                          .denominator = static_cast<std::int32_t>(q)}));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
