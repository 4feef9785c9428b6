#include "core/shortest_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The printf road, which the browser's build takes, gives what std::to_chars gives.
std::vector<std::uint32_t> HardSingles() {
    std::vector<std::uint32_t> bits;
    // Each power of two, where the singles below lie closer than those above, and its
    // neighbours; the ends of the denormals.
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

TEST(ShortestDecimalTest, PrintfGivesWhatToCharsGives) {
    for (const std::uint32_t bits : HardSingles()) {
        float single = 0;
        std::memcpy(&single, &bits, sizeof single);  // std::bit_cast, where libc++ lacks it
        if (single == 0) {
            continue;
        }
        const core::Decimal expected = core::ShortestDecimal(single);
        const core::Decimal found = core::ShortestDecimalByPrintf(single);
        ASSERT_EQ(found.significand, expected.significand) << std::hexfloat << single;
        ASSERT_EQ(found.scale, expected.scale) << std::hexfloat << single;
    }
}

}  // namespace
