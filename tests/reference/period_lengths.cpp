#include "reference/period_lengths.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace reference {
namespace {

__extension__ using u128 = unsigned __int128;

// 10^exponent modulo m, square and multiply in 128 bits: the remainder of the long division
// of 1 by m after that many places.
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

struct Lengths {
    std::uint64_t preperiod = 0;
    std::uint64_t period = 0;
};

// 1 divided by q place by place, noting where each remainder first appears: a remainder 0
// ends the division, one seen before closes the period. There are q remainders, so at most
// q places.
Lengths DividedOut(std::uint64_t q) {
    std::vector<std::uint32_t> firstPlace(q);  // a place plus 1; 0 for none yet
    std::uint64_t remainder = 1 % q;
    for (std::uint32_t place = 0;; ++place) {
        if (remainder == 0) {
            return {.preperiod = place, .period = 0};
        }
        if (firstPlace[remainder] != 0) {
            const std::uint64_t first = firstPlace[remainder] - 1;
            return {.preperiod = first, .period = place - first};
        }
        firstPlace[remainder] = place + 1;
        remainder = remainder * 10 % q;
    }
}

// A remainder r comes back after L places when q divides r·(10^L − 1), that is when
// q/gcd(q, r) divides 10^L − 1: for some L exactly when q/gcd(q, r) and 10 have no common
// factor. Every remainder after one that can come back lies on its cycle.
bool CanComeBack(std::uint64_t q, std::uint64_t remainder) {
    return std::gcd(q / std::gcd(q, remainder), std::uint64_t{10}) == 1;
}

}  // namespace

std::uint64_t PreperiodOf(std::uint64_t q) {
    if (q <= kDividedUpTo) {
        return DividedOut(q).preperiod;
    }
    // Each place that fails multiplies gcd(q, remainder) by 2 or 5 at least: below 64 places.
    u128 remainder = 1 % q;
    std::uint64_t place = 0;
    for (; !CanComeBack(q, static_cast<std::uint64_t>(remainder)); ++place) {
        remainder = remainder * 10 % q;
    }
    return place;
}

std::optional<std::uint64_t> PeriodLengthOf(std::uint64_t q, std::uint64_t slowLimit) {
    if (q <= std::min(slowLimit, kDividedUpTo)) {
        return DividedOut(q).period;
    }
    if (TenToThe(PreperiodOf(q), q) == 0) {
        return 0;
    }
    return std::nullopt;
}

bool IsPeriodLength(std::uint64_t q, std::uint64_t length) {
    const std::uint64_t preperiod = PreperiodOf(q);
    const std::uint64_t first = TenToThe(preperiod, q);
    if (length == 0 || first == 0) {
        return false;
    }
    // On the cycle, a remainder comes back after L places exactly when the period divides L.
    const auto comesBackAfter = [&](std::uint64_t places) {
        return TenToThe(preperiod + places, q) == first;
    };
    if (!comesBackAfter(length)) {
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
        if (comesBackAfter(length / prime)) {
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
