#pragma once

#include <cstdint>

namespace core {

// Greatest common divisor of |a| and |b|; ggT(0, 0) = 0. Unsigned, so that every 64-bit
// argument, the most negative one included, has its true magnitude.
std::uint64_t ggT(std::int64_t a, std::int64_t b);

}  // namespace core
