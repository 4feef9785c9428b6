#pragma once

#include <cstdint>
#include <vector>

namespace core {

// The prime factors of n > 0, each with its exponent, smallest first.
struct PrimePower {
    std::uint64_t prime = 0;
    int exponent = 0;
};
std::vector<PrimePower> PrimeFactorsOf(std::uint64_t n);

}  // namespace core
