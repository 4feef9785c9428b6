#include "reference/period_lengths.h"

namespace reference {
namespace {

__extension__ using u128 = unsigned __int128;

std::uint64_t WithoutTwosAndFives(std::uint64_t q) {
    while (q % 10 == 0) {
        q /= 10;
    }
    while (q % 2 == 0) {
        q /= 2;
    }
    while (q % 5 == 0) {
        q /= 5;
    }
    return q;
}

// 10^exponent modulo m, square and multiply in 128 bits.
std::uint64_t TenToThe(std::uint64_t exponent, std::uint64_t m) {
    u128 result = 1 % m;
    u128 square = 10 % m;
    for (; exponent != 0; exponent /= 2) {
        if (exponent % 2 == 1) {
            result = result * square % m;
        }
        square = square * square % m;
    }
    return static_cast<std::uint64_t>(result);
}

}  // namespace

std::uint64_t PreperiodOf(std::uint64_t q) {
    std::uint64_t twos = 0;
    std::uint64_t fives = 0;
    for (std::uint64_t n = q; n % 2 == 0; n /= 2) {
        ++twos;
    }
    for (std::uint64_t n = q; n % 5 == 0; n /= 5) {
        ++fives;
    }
    return twos > fives ? twos : fives;
}

std::optional<std::uint64_t> PeriodLengthOf(std::uint64_t q, std::uint64_t slowLimit) {
    const std::uint64_t m = WithoutTwosAndFives(q);
    if (m == 1) {
        return 0;
    }
    if (m > slowLimit) {
        return std::nullopt;
    }
    std::uint64_t remainder = 1;
    std::uint64_t length = 0;
    do {
        remainder = remainder * 10 % m;
        ++length;
    } while (remainder != 1);
    return length;
}

bool IsPeriodLength(std::uint64_t q, std::uint64_t length) {
    const std::uint64_t m = WithoutTwosAndFives(q);
    if (length == 0 || TenToThe(length, m) != 1 % m) {
        return false;
    }
    std::uint64_t rest = length;
    for (std::uint64_t prime = 2; prime <= rest; ++prime) {
        if (prime * prime > rest) {
            prime = rest;
        }
        if (rest % prime != 0) {
            continue;
        }
        if (TenToThe(length / prime, m) == 1 % m) {
            return false;
        }
        while (rest % prime == 0) {
            rest /= prime;
        }
    }
    return true;
}

std::string DigitsOf(std::uint64_t p, std::uint64_t q, std::uint64_t place, std::uint64_t count) {
    auto remainder = static_cast<std::uint64_t>(u128{p % q} * TenToThe(place - 1, q) % q);
    std::string digits;
    for (std::uint64_t i = 0; i < count; ++i) {
        remainder *= 10;
        digits += static_cast<char>('0' + remainder / q);
        remainder %= q;
    }
    return digits;
}

}  // namespace reference
