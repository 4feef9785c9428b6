#include "reading/plain_decimal.h"

#include <clocale>  // newlocale (POSIX)
#include <cstdlib>  // strtold_l (POSIX)

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "reading/exceptions.h"
#include "reading/extended_rounding.h"
#include "reading/number_scanner.h"
#include "reading/text_to_extended.h"
#include "reading/utf8.h"

namespace reading {
namespace {

// The 80-bit extended format, or a wider one whose results are rounded to it.
constexpr bool kLongDoubleIsExtended = std::numeric_limits<long double>::digits == 64;
static_assert(kLongDoubleIsExtended || std::numeric_limits<long double>::digits == 113,
              "long double must be the 80-bit extended format, or quadruple precision");

// Exponent digits are read only while the exponent stays below this.
constexpr int kExponentLimit = 500;

// Every value halfway between two extended numbers ends within 16446 places after the
// decimal point (2^-16446 has that many). A fraction digit typed at place i stands at
// place i - exponent of the value, so digits after place 16446 + exponent change the
// rounding only by being nonzero, and one nonzero digit stands for them all. The exponent
// stays within ±4999, so at most 21445 digits count. Cutting there keeps the exponent of
// the text handed to strtold within ±16447: MinGW-w64's strtold clamps exponents beyond
// 19999.
constexpr long kLastPlaceThatCounts = 16446;

std::size_t FractionDigitsThatCount(int exponent) {
    return static_cast<std::size_t>(std::max(0L, kLastPlaceThatCounts + exponent));
}

// strtold honours LC_NUMERIC, which a GUI application sets from the user's environment.
// POSIX pins the C locale, whose decimal point is the full stop. MinGW-w64's own strtold
// (not the system runtime's, whose long double is a double) has no such variant: it is
// handed digits and an exponent only, which every locale reads the same.
#ifdef _WIN32
constexpr bool kTextWithPoint = false;
long double ExtendedFromCText(const char* text) {
    return strtold(text, nullptr);
}
#else
constexpr bool kTextWithPoint = true;
long double ExtendedFromCText(const char* text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(text, nullptr, cLocale);
}
#endif

// The number in the C format, which strtold rounds correctly to extended. The stack holds
// the usual short text, the heap a long one.
class CText {
  public:
    // stack_ is written before it is read; clearing it would cost every conversion.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    explicit CText(const PlainDecimal& number) {
        const std::string_view fractionDigits = number.fractionDigits;
        const std::string_view integerDigits = number.integerDigits;
        const std::string_view keptFraction =
            fractionDigits.substr(0, FractionDigitsThatCount(number.exponent));
        const bool droppedNonzero =
            fractionDigits.find_first_not_of('0', keptFraction.size()) != std::string_view::npos;
        const long long fractionLength =
            static_cast<long long>(keptFraction.size()) + (droppedNonzero ? 1 : 0);
        const long long scale = number.exponent - (kTextWithPoint ? 0 : fractionLength);
        // sign, "0", ".", the digit for the dropped ones, "e", the scale's sign and digits, NUL
        constexpr std::size_t kFixedLength = 26;
        const std::size_t length = integerDigits.size() + keptFraction.size() + kFixedLength;
        chars_ = length <= stack_.size() ? stack_.data() : (heap_.resize(length), heap_.data());
        char* out = chars_;
        *out++ = number.negative ? '-' : '+';
        if (integerDigits.empty() && fractionDigits.empty()) {
            *out++ = '0';
        }
        out = std::copy(integerDigits.begin(), integerDigits.end(), out);
        if (kTextWithPoint && fractionLength > 0) {
            *out++ = '.';
        }
        out = std::copy(keptFraction.begin(), keptFraction.end(), out);
        if (droppedNonzero) {
            *out++ = '1';
        }
        if (scale != 0) {
            *out++ = 'e';
            out = std::to_chars(out, chars_ + length - 1, scale).ptr;
        }
        *out = '\0';
        length_ = static_cast<std::size_t>(out - chars_);
    }
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;
    CText(CText&&) = delete;
    CText& operator=(CText&&) = delete;
    ~CText() = default;

    const char* Chars() const { return chars_; }
    std::string_view View() const { return {chars_, length_}; }

  private:
    std::array<char, 64> stack_;
    std::string heap_;
    char* chars_ = nullptr;
    std::size_t length_ = 0;
};

// Clinger's fast path. Up to 19 significant digits make an integer below 10^19 < 2^64, and
// 10^k = 2^k · 5^k with 5^k < 2^64 for k <= 27 (5^28 > 2^64): both are exact in the
// 64-bit significand, so one multiplication or division, rounded once by the FPU, is the
// correctly rounded value, and it stays far inside the normal range. It needs extended
// arithmetic: a wider long double would round twice. x87 rounds to 64 bits under the
// precision control that Linux starts every thread with; Windows may start a thread with
// 53, so there the digits go to strtold as ever.
#ifdef _WIN32
constexpr bool kFastPathIsExact = false;
#else
constexpr bool kFastPathIsExact = kLongDoubleIsExtended;
#endif
constexpr int kFastPathDigits = 19;
constexpr int kFastPathPowers = 27;

constexpr std::array<long double, kFastPathPowers + 1> kExactPowersOfTen = [] {
    std::array<long double, kFastPathPowers + 1> powers{};
    long double power = 1;
    for (long double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

std::optional<long double> FastPathValue(const PlainDecimal& number) {
    if (!kFastPathIsExact) {
        return std::nullopt;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    for (const std::string_view run : {number.integerDigits, number.fractionDigits}) {
        for (const char digit : run) {
            // Leading zeros are no significant digits.
            if ((digits != 0 || digit != '0') && ++significant > kFastPathDigits) {
                return std::nullopt;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    }
    const long long scale = number.exponent - static_cast<long long>(number.fractionDigits.size());
    if (scale < -kFastPathPowers || scale > kFastPathPowers) {
        return std::nullopt;
    }
    auto value = static_cast<long double>(digits);
    value = scale >= 0 ? value * kExactPowersOfTen[static_cast<std::size_t>(scale)]
                       : value / kExactPowersOfTen[static_cast<std::size_t>(-scale)];
    return number.negative ? -value : value;
}

}  // namespace

PlainDecimal ReadPlainDecimal(std::string_view utf8Text, std::string_view separator) {
    NumberScanner scan(utf8Text);
    const DecimalStart start = ReadDecimalStart(scan, separator);
    if (start.integerDigits.empty() && !start.hasSeparator) {
        throw EConvertError::NotANumber(utf8Text);
    }
    PlainDecimal number{.text = utf8Text,
                        .negative = start.negative,
                        .integerDigits = start.integerDigits,
                        .fractionDigits = start.fractionDigits};
    if (scan.Accept('e') || scan.Accept('E')) {
        number.hasExponent = true;
        const bool negativeExponent = scan.Accept('-');
        if (!negativeExponent) {
            scan.Accept('+');
        }
        for (const char digit : scan.Digits()) {
            if (number.exponent >= kExponentLimit) {
                throw EConvertError::NotANumber(utf8Text);
            }
            number.exponent = number.exponent * 10 + (digit - '0');
        }
        if (negativeExponent) {
            number.exponent = -number.exponent;
        }
    }
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        throw EConvertError::NotANumber(utf8Text);
    }
    return number;
}

long double ExtendedValue(const PlainDecimal& number) {
    if (const std::optional<long double> fast = FastPathValue(number)) {
        return *fast;
    }
    const CText text(number);
    long double value = ExtendedFromCText(text.Chars());
    if (!kLongDoubleIsExtended) {
        value = RoundedToExtended(value, text.View());
    }
    if (std::isinf(value)) {
        throw EConvertError::NotANumber(number.text);
    }
    return value;
}

// One function for the compiler, as when reading and converting were one: called apart,
// the two cost the usual input 7 % more instructions. So it is defined here, beside them:
// flatten inlines only what this file defines.
[[gnu::flatten]] long double TextToExtended(std::string_view utf8Text, char32_t decimalSeparator) {
    const Utf8Character separator(decimalSeparator);
    return ExtendedValue(ReadPlainDecimal(utf8Text, separator.View()));
}

}  // namespace reading
