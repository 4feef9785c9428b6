#include "platform/text_to_extended.h"

#include <clocale>  // newlocale (POSIX)
#include <cstdlib>  // strtold_l (POSIX)

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/exceptions.h"
#include "platform/utf8.h"

namespace platform {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// Exponent digits are read only while the exponent stays below this.
constexpr int kExponentLimit = 500;

// Every value halfway between two extended numbers ends within 16446 places after the
// decimal point (2^-16446 has that many), and an exponent moves the digits by less than
// kExponentLimit places. Digits after this many places change the rounding only by being
// nonzero, so one nonzero digit stands for them all. It keeps the text's exponent small:
// MinGW-w64's strtold clamps exponents beyond 19999.
constexpr std::size_t kFractionDigitsThatCount = 16446 + kExponentLimit;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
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

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    const QuotedPart quoted{.offset = message.size(), .length = text.size()};
    message += text;
    message += "' ist kein gültiger Gleitkommawert";
    throw EConvertError(std::move(message), quoted);
}

class Scanner {
  public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // A plain loop: the separator has at most four bytes, too few for a memcmp call to pay.
    bool Accept(std::string_view s) {
        if (text_.size() - pos_ < s.size()) {
            return false;
        }
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (text_[pos_ + i] != s[i]) {
                return false;
            }
        }
        pos_ += s.size();
        return true;
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    void SkipBlanks() {
        while (Accept(' ')) {
        }
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

long double TextToExtended(std::string_view utf8Text, char32_t decimalSeparator) {
    const std::string separator = EncodeUtf8(decimalSeparator);
    Scanner scan(utf8Text);

    scan.SkipBlanks();
    char sign = '+';
    if (scan.Accept('-')) {
        sign = '-';
    } else {
        scan.Accept('+');
    }
    const std::string_view integerDigits = scan.Digits();
    const bool hasSeparator = scan.Accept(separator);
    const std::string_view fractionDigits = hasSeparator ? scan.Digits() : std::string_view{};
    if (integerDigits.empty() && !hasSeparator) {
        ThrowNotANumber(utf8Text);
    }

    char exponentSign = '+';
    int exponent = 0;
    if (scan.Accept('e') || scan.Accept('E')) {
        if (scan.Accept('-')) {
            exponentSign = '-';
        } else {
            scan.Accept('+');
        }
        for (const char digit : scan.Digits()) {
            if (exponent >= kExponentLimit) {
                ThrowNotANumber(utf8Text);
            }
            exponent = exponent * 10 + (digit - '0');
        }
    }
    scan.SkipBlanks();
    if (!scan.AtEnd()) {
        ThrowNotANumber(utf8Text);
    }

    // Rebuild the number in the C format, which strtold rounds correctly to extended; the
    // stack takes the usual short input.
    const std::string_view keptFraction = fractionDigits.substr(0, kFractionDigitsThatCount);
    const bool droppedNonzero =
        fractionDigits.find_first_not_of('0', keptFraction.size()) != std::string_view::npos;
    const long long fractionLength =
        static_cast<long long>(keptFraction.size()) + (droppedNonzero ? 1 : 0);
    const long long scale =
        (exponentSign == '-' ? -exponent : exponent) - (kTextWithPoint ? 0 : fractionLength);
    // sign, "0", ".", the digit for the dropped ones, "e", the scale's sign and digits, NUL
    constexpr std::size_t kFixedLength = 26;
    const std::size_t length = integerDigits.size() + keptFraction.size() + kFixedLength;
    // Written before it is read; clearing it would cost every conversion.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
    std::array<char, 64> stackBuffer;
    std::string heapBuffer;
    char* const normalized = length <= stackBuffer.size()
                                 ? stackBuffer.data()
                                 : (heapBuffer.resize(length), heapBuffer.data());
    char* out = normalized;
    *out++ = sign;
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
        out = std::to_chars(out, normalized + length - 1, scale).ptr;
    }
    *out = '\0';

    errno = 0;
    const long double value = ExtendedFromCText(normalized);
    if (errno == ERANGE && std::isinf(value)) {
        ThrowNotANumber(utf8Text);
    }
    return value;
}

}  // namespace platform
