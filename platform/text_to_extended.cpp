#include "platform/text_to_extended.h"

#include <locale.h>  // newlocale, strtold_l (POSIX)
#include <stdlib.h>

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

// Exponent digits are read only while the exponent stays below this, so it never has more
// than four digits.
constexpr int kExponentLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtold honours LC_NUMERIC, which a GUI application sets from the user's environment;
// the text handed to it is always in the C locale's format.
locale_t CLocale() {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return cLocale;
}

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

    // Rebuild the number in the C format, on the stack for the usual short input;
    // strtold rounds it correctly to extended.
    constexpr std::size_t kFixedLength = 10;  // sign, "0", ".", "e", sign, 4 digits, NUL
    const std::size_t length = integerDigits.size() + fractionDigits.size() + kFixedLength;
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
    if (!fractionDigits.empty()) {
        *out++ = '.';
        out = std::copy(fractionDigits.begin(), fractionDigits.end(), out);
    }
    if (exponent != 0) {
        *out++ = 'e';
        *out++ = exponentSign;
        out = std::to_chars(out, normalized + length - 1, exponent).ptr;
    }
    *out = '\0';

    errno = 0;
    const long double value = strtold_l(normalized, nullptr, CLocale());
    if (errno == ERANGE && std::isinf(value)) {
        ThrowNotANumber(utf8Text);
    }
    return value;
}

}  // namespace platform
