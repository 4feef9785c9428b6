#include "reading/extended_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "reading/exact_integers.h"

namespace reading {
namespace {

constexpr int kExtendedDigits = 64;
constexpr int kExtendedMinExponent = -16382;

// A positive number as 0.digits × 10^exponent, digits with no leading or trailing zeros.
struct ScaledDigits {
    std::string digits;
    long exponent = 0;
};

ScaledDigits Normalized(std::string digits, long exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return {};
    }
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {.digits = std::move(digits), .exponent = exponent - static_cast<long>(first)};
}

// The C text's number, without its sign: digits, an optional point, an optional exponent.
ScaledDigits DecimalOfCText(std::string_view text) {
    std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    std::string digits;
    long beforePoint = 0;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits += text[i];
        beforePoint += afterPoint ? 0 : 1;
    }
    const long exponent =
        i < text.size() ? std::strtol(std::string(text.substr(i + 1)).c_str(), nullptr, 10) : 0;
    return Normalized(std::move(digits), beforePoint + exponent);
}

// The exact decimal of odd · 2^power, by long multiplication of its digits: the printf of
// some C libraries passes a long double through a double.
ScaledDigits DecimalOf(u128 odd, int power) {
    std::string digits;
    for (; odd != 0; odd /= 10) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(odd % 10)));
    }
    const long length = static_cast<long>(digits.size());
    // 2^-n = 5^n · 10^-n
    for (int left = std::abs(power); left > 0; left -= 13) {
        const int step = std::min(left, 13);
        digits = Product(digits, power > 0 ? std::uint32_t{1} << step
                                           : static_cast<std::uint32_t>(std::pow(5.0, step)));
    }
    const long grown = static_cast<long>(digits.size()) - length;
    return Normalized(std::move(digits), length + grown + (power < 0 ? power : 0));
}

// -1, 0 or 1 as a is smaller than, equal to or larger than b.
int Compare(const ScaledDigits& a, const ScaledDigits& b) {
    if (a.exponent != b.exponent) {
        return a.exponent < b.exponent ? -1 : 1;
    }
    const int order = a.digits.compare(b.digits);
    return (order > 0) - (order < 0);
}

}  // namespace

long double RoundedToExtended(long double value, std::string_view cText) {
    if (value == 0 || !std::isfinite(value)) {
        return value;
    }
    const long double magnitude = std::fabs(value);
    const int exponent = std::max(std::ilogb(magnitude), kExtendedMinExponent);
    const long double unit = std::ldexp(1.0L, exponent - (kExtendedDigits - 1));
    // Both exact: a power of two divides, and the fraction of a number is one.
    const long double units = magnitude / unit;
    long double whole = std::trunc(units);
    const long double rest = units - whole;
    bool up = rest > 0.5L;
    if (rest == 0.5L) {
        // The text decides whether it was a tie, and if not, its side. The tie is
        // (2 · whole + 1) · 2^(exponent - 64), its odd factor within 65 bits.
        const auto odd = static_cast<u128>(whole) * 2 + 1;
        const int side = Compare(DecimalOfCText(cText), DecimalOf(odd, exponent - kExtendedDigits));
        up = side > 0 || (side == 0 && std::fmod(whole, 2.0L) != 0);
    }
    const long double rounded = (up ? whole + 1 : whole) * unit;
    return std::signbit(value) ? -rounded : rounded;
}

}  // namespace reading
