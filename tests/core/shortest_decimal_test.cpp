#include "core/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "support/scoped_german_locale.h"
#include "tools/sweep/single_check.h"

namespace {

// Each power of two, where the singles below lie closer than those above, and its
// neighbours; the ends of the denormals; random singles.
std::vector<std::uint32_t> HardSingles() {
    std::vector<std::uint32_t> bits;
    for (std::uint32_t exponent = 1; exponent < 255; ++exponent) {
        const std::uint32_t power = exponent << 23;
        for (const std::uint32_t near : {power - 1, power, power + 1}) {
            bits.push_back(near);
        }
    }
    for (std::uint32_t denormal = 1; denormal < 4096; ++denormal) {
        bits.push_back(denormal);
        bits.push_back((1U << 23) - denormal);
    }
    std::mt19937 random(20261216);
    for (int i = 0; i < 300'000; ++i) {
        bits.push_back(random() % 0x7F800000U);
    }
    return bits;
}

float SingleOf(std::uint32_t bits) {
    float single = 0;
    std::memcpy(&single, &bits, sizeof single);  // std::bit_cast, where libc++ lacks it
    return single;
}

// Both roads against the sweep's exact search, which needs no floating-point arithmetic;
// where that search has no answer (beyond 2^±32, the denormals among them), the printf
// road against std::to_chars, where the standard library has one.
void ExpectBothRoadsRight(const std::vector<std::uint32_t>& singles) {
    std::size_t checked = 0;
    for (const std::uint32_t bits : singles) {
        const float single = SingleOf(bits);
        if (single == 0) {
            continue;
        }
        const core::Decimal found = core::ShortestDecimalByPrintf(single);
        std::optional<core::Decimal> expected = sweep::ShortestDecimalOf(bits);
        if (expected) {
            const core::Decimal fromToChars = core::ShortestDecimal(single);
            ASSERT_EQ(fromToChars.significand, expected->significand) << std::hexfloat << single;
            ASSERT_EQ(fromToChars.scale, expected->scale) << std::hexfloat << single;
        }
#ifdef __cpp_lib_to_chars
        if (!expected) {
            expected = core::ShortestDecimal(single);
        }
#endif
        if (expected) {
            ASSERT_EQ(found.significand, expected->significand) << std::hexfloat << single;
            ASSERT_EQ(found.scale, expected->scale) << std::hexfloat << single;
            ++checked;
        }
    }
    EXPECT_GT(checked, singles.size() / 10);
}

TEST(ShortestDecimalTest, BothRoadsGiveTheExactSearchsDecimal) {
    ExpectBothRoadsRight(HardSingles());
}

// printf writes a decimal comma under a German LC_NUMERIC, as a GUI program may have it.
TEST(ShortestDecimalTest, PrintfRoadIgnoresTheCLocale) {
    ScopedGermanLocale german;
    if (!german.active()) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    std::vector<std::uint32_t> singles = HardSingles();
    singles.resize(20'000);
    ExpectBothRoadsRight(singles);
}

}  // namespace
