#pragma once

#include <cmath>
#include <cstdio>
#include <string>

// The fraction digits of the point halfway between 0x8.000000000000001p-11896 and the next
// extended value: the one plus 2^-11957. Both end within 11957 places, and glibc's printf
// writes them exactly. Ties go to even: 0x8.000000000000002p-11896.
inline std::string HalfwayFarOut() {
    constexpr int kPlaces = 11957;
    const auto fractionDigits = [](long double value) {
        std::string text(kPlaces + 8, '\0');
        text.resize(static_cast<std::size_t>(
            std::snprintf(text.data(), text.size(), "%.*Lf", kPlaces, value)));
        return text.substr(2);  // after "0."
    };
    std::string sum = fractionDigits(0x8.000000000000001p-11896L);
    const std::string half = fractionDigits(std::ldexp(1.0L, -kPlaces));
    int carry = 0;
    for (std::size_t i = sum.size(); i-- > 0;) {
        const int digit = (sum[i] - '0') + (half[i] - '0') + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return sum;
}
