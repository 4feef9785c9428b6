#pragma once

#include <cstddef>
#include <string_view>

#include "reading/characters.h"

namespace reading {

// Reads a number's text from the front, a byte at a time; never looks past its view.
class NumberScanner {
  public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }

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

    // A digit with mark right after it: both are taken and the digit returned. Otherwise
    // nothing is taken, and the result is 0.
    char AcceptMarkedDigit(std::string_view mark) {
        if (AtEnd() || !IsDigit(text_[pos_]) || text_.size() - pos_ - 1 < mark.size() ||
            text_.substr(pos_ + 1, mark.size()) != mark) {
            return 0;
        }
        const char digit = text_[pos_];
        pos_ += 1 + mark.size();
        return digit;
    }

    std::string_view Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    // Blanks are spaces only: a tab or any other white space is no part of a number.
    void SkipBlanks() {
        while (Accept(' ')) {
        }
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The blanks and the sign right before the digits that every number starts with: whether
// the number is negative.
inline bool ReadSign(NumberScanner& scan) {
    scan.SkipBlanks();
    if (scan.Accept('-')) {
        return true;
    }
    scan.Accept('+');
    return false;
}

// The start that every number shares: blanks, a sign right before the digits, integer
// digits, the decimal separator (UTF-8) and fraction digits. Any part may be missing.
struct DecimalStart {
    bool negative = false;
    std::string_view integerDigits;
    bool hasSeparator = false;
    std::string_view fractionDigits;
};

inline DecimalStart ReadDecimalStart(NumberScanner& scan, std::string_view separator) {
    DecimalStart start;
    start.negative = ReadSign(scan);
    start.integerDigits = scan.Digits();
    start.hasSeparator = scan.Accept(separator);
    if (start.hasSeparator) {
        start.fractionDigits = scan.Digits();
    }
    return start;
}

}  // namespace reading
