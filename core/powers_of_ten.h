#pragma once

#include <array>
#include <cstdint>

namespace core {

// 10^0 to 10^18: every power of ten that a 64-bit integer holds.
inline constexpr auto kPowersOfTen = [] {
    std::array<std::int64_t, 19> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 10;
    }
    return powers;
}();

}  // namespace core
