#include "reading/utf8.h"

#include <stdexcept>

namespace reading {

std::string EncodeUtf8(char32_t codePoint) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        return {byte(codePoint)};
    }
    if (codePoint < 0x800) {
        return {byte(0xC0 | (codePoint >> 6)), byte(0x80 | (codePoint & 0x3F))};
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
        throw std::invalid_argument("surrogate code point is no character");
    }
    if (codePoint < 0x10000) {
        return {byte(0xE0 | (codePoint >> 12)), byte(0x80 | ((codePoint >> 6) & 0x3F)),
                byte(0x80 | (codePoint & 0x3F))};
    }
    if (codePoint <= 0x10FFFF) {
        return {byte(0xF0 | (codePoint >> 18)), byte(0x80 | ((codePoint >> 12) & 0x3F)),
                byte(0x80 | ((codePoint >> 6) & 0x3F)), byte(0x80 | (codePoint & 0x3F))};
    }
    throw std::invalid_argument("code point beyond U+10FFFF");
}

}  // namespace reading
