#pragma once

#include <cstdint>

namespace core {

// significand × 10^scale, both exact.
struct Decimal {
    std::int64_t significand = 0;
    int scale = 0;
};

}  // namespace core
