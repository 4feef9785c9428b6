#include "core/shortest_decimal.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "core/powers_of_ten.h"

namespace core {
namespace {

constexpr int kSingleDigits = 9;  // enough to tell any two singles apart
static_assert(kSingleDigits < static_cast<int>(kPowersOfTen.size()));

// Reads "d.ddde±xx" or "de±xx", as both writers give it, into significand and scale.
// printf writes the C locale's decimal point, which LC_NUMERIC may make a comma or a
// character of several bytes: whatever stands between the digits is skipped.
Decimal DecimalOfScientific(const char* text, const char* end) {
    Decimal decimal;
    int digitCount = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            decimal.significand = decimal.significand * 10 + (*p - '0');
            ++digitCount;
        }
    }
    const bool negativeExponent = p[1] == '-';
    int exponent = 0;
    std::from_chars(p + 2, end, exponent);
    decimal.scale = (negativeExponent ? -exponent : exponent) - (digitCount - 1);
    return decimal;
}

bool ReadsBackAs(const Decimal& decimal, float single) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%llde%d", static_cast<long long>(decimal.significand),
                  decimal.scale);
    return std::strtof(text.data(), nullptr) == single;
}

}  // namespace

#ifdef __cpp_lib_to_chars
Decimal ShortestDecimal(float magnitude) {
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::scientific)
                                .ptr;
    return DecimalOfScientific(text.data(), end);
}
#else
Decimal ShortestDecimal(float magnitude) {
    return ShortestDecimalByPrintf(magnitude);
}
#endif

// For each number of digits: printf's correctly rounded decimal is the nearest, and reads
// back if any of its length does, but next to a power of two, where the singles below lie
// closer than those above. There the one next to it on the wider side may read back while
// it does not.
Decimal ShortestDecimalByPrintf(float magnitude) {
    for (int digits = 1;; ++digits) {
        std::array<char, 32> text{};
        const int length = std::snprintf(text.data(), text.size(), "%.*e", digits - 1,
                                         static_cast<double>(magnitude));
        const Decimal nearest = DecimalOfScientific(text.data(), text.data() + length);
        if (ReadsBackAs(nearest, magnitude) || digits == kSingleDigits) {
            return nearest;
        }
        const std::int64_t smallest = kPowersOfTen[static_cast<std::size_t>(digits - 1)];
        const std::int64_t largest = kPowersOfTen[static_cast<std::size_t>(digits)] - 1;
        for (const std::int64_t step : {-1, 1}) {
            Decimal next{.significand = nearest.significand + step, .scale = nearest.scale};
            if (next.significand > largest) {
                next = {.significand = smallest, .scale = nearest.scale + 1};
            } else if (next.significand < smallest) {
                next = {.significand = largest, .scale = nearest.scale - 1};
            }
            if (ReadsBackAs(next, magnitude)) {
                return next;
            }
        }
    }
}

}  // namespace core
