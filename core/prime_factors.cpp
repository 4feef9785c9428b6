/*
 * Factorises by trial division, dividing each factor out of n as it is found.
 */
#include "core/prime_factors.h"

namespace core {

std::vector<PrimePower> PrimeFactorsOf(std::uint64_t n) {
    std::vector<PrimePower> factors;
    for (std::uint64_t p = 2; p * p <= n; ++p) {
        int exponent = 0;
        for (; n % p == 0; n /= p) {
            ++exponent;
        }
        if (exponent > 0) {
            factors.push_back({.prime = p, .exponent = exponent});
        }
    }
    // The rest has no divisor up to its root, so it is prime: 12 leaves 3 after p = 2.
    if (n > 1) {
        factors.push_back({.prime = n, .exponent = 1});
    }
    return factors;
}

}  // namespace core
