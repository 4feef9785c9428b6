/*
 * Turns code points into UTF-8 and back. Both ways keep to the same range, up to U+10FFFF without
 * the surrogates, but answer differently outside it: the constructor of Utf8Character throws,
 * while DecodeFirstUtf8 returns a default DecodedCharacter, as it does for empty or malformed
 * text.
 */
#include "reading/utf8.h"

#include <cstdint>
#include <stdexcept>

namespace reading {

Utf8Character::Utf8Character(char32_t codePoint) {
    const auto put = [this](char32_t bits) { bytes_[size_++] = static_cast<char>(bits); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // U+00A0 becomes C2 A0: the upper bits, 2, go into the lead byte, the lower six, 0x20,
        // into the next.
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
        // Surrogates lie below 0x10000, so they must be caught before the three-byte branch.
        throw std::invalid_argument("surrogate code point is no character");
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint <= 0x10FFFF) {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        throw std::invalid_argument("code point beyond U+10FFFF");
    }
}

std::string EncodeUtf8(char32_t codePoint) {
    return std::string(Utf8Character(codePoint).View());
}

DecodedCharacter DecodeFirstUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // char may be signed: without the cast, a byte such as 0xE2 could turn negative and pass for
    // ASCII.
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(0);
    if (first < 0x80) {
        return {.codePoint = first, .length = 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((first & 0xE0U) == 0xC0) {
        length = 2;
        codePoint = first & 0x1FU;
        smallest = 0x80;
    } else if ((first & 0xF0U) == 0xE0) {
        length = 3;
        codePoint = first & 0x0FU;
        smallest = 0x800;
    } else if ((first & 0xF8U) == 0xF0) {
        length = 4;
        codePoint = first & 0x07U;
        smallest = 0x10000;
    } else {
        return {};
    }
    // Keeps the loop below from reading past the end of a character cut short.
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) {
            return {};
        }
        codePoint = codePoint << 6U | (byte(i) & 0x3FU);
    }
    // Refuses overlong forms: C0 AF would decode to 0x2F, "/", which is below the smallest
    // two-byte value, 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {.codePoint = codePoint, .length = length};
}

}  // namespace reading
