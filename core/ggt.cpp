#include "core/ggt.h"

#include <numeric>

namespace core {
namespace {

std::uint64_t Magnitude(std::int64_t v) {
    // Negating in unsigned arithmetic is defined for INT64_MIN as well.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

std::uint64_t ggT(std::int64_t a, std::int64_t b) {
    return std::gcd(Magnitude(a), Magnitude(b));
}

}  // namespace core
