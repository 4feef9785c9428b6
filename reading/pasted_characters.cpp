#include "reading/pasted_characters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace reading {
namespace {

struct Replacement {
    std::string_view pasted;
    char typed;
};

constexpr std::array<Replacement, 7> kReplacements = {{
    {"\u00A0", ' '},
    {"\u202F", ' '},
    {"\u2009", ' '},
    {"\u2212", '-'},
    {"\u2013", '-'},
    {"\u2044", '/'},
    {"\u2215", '/'},
}};

// Whether the text has a first byte of a replaced character: one without needs no closer
// look. A plain loop: find_first_of calls memchr for every byte of the text.
bool MayHoldPastedCharacters(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xC2 || byte == 0xE2;
    });
}

// Closed ranges of the code points a quote writes out.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr std::array<Range, 27> kWrittenOut = {{
    {0x0000, 0x001F}, {0x007F, 0x00A0},   {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},
    {0x066A, 0x066A}, {0x115F, 0x1160},   {0x1680, 0x1680}, {0x180E, 0x180E}, {0x2000, 0x2015},
    {0x201A, 0x201A}, {0x2024, 0x2024},   {0x2028, 0x202F}, {0x2044, 0x2044}, {0x205F, 0x206F},
    {0x2212, 0x2212}, {0x2215, 0x2215},   {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFE58, 0xFE58},
    {0xFE63, 0xFE63}, {0xFEFF, 0xFEFF},   {0xFF05, 0xFF05}, {0xFF0B, 0xFF19}, {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F},
}};

bool IsWrittenOut(char32_t codePoint) {
    return std::any_of(kWrittenOut.begin(), kWrittenOut.end(), [codePoint](const Range& range) {
        return codePoint >= range.first && codePoint <= range.last;
    });
}

// The code point that begins text, and its length in bytes; length 0 for a byte that
// begins no well-formed character.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded DecodeFirst(std::string_view text) {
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
    if (text.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) {
            return {};
        }
        codePoint = codePoint << 6U | (byte(i) & 0x3FU);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {.codePoint = codePoint, .length = length};
}

}  // namespace

std::optional<std::string> WithPastedCharactersReplaced(std::string_view utf8Text,
                                                        std::string_view separator) {
    if (!MayHoldPastedCharacters(utf8Text)) {
        return std::nullopt;
    }
    std::string replaced;
    bool any = false;
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const std::string_view rest = utf8Text.substr(i);
        const auto* found =
            std::find_if(kReplacements.begin(), kReplacements.end(), [&](const Replacement& r) {
                return rest.starts_with(r.pasted) && r.pasted != separator;
            });
        if (found == kReplacements.end()) {
            replaced += utf8Text[i++];
            continue;
        }
        replaced += found->typed;
        i += found->pasted.size();
        any = true;
    }
    return any ? std::optional<std::string>(std::move(replaced)) : std::nullopt;
}

std::string QuotedVisibly(std::string_view utf8Text) {
    std::string quoted;
    quoted.reserve(utf8Text.size());
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const Decoded decoded = DecodeFirst(utf8Text.substr(i));
        if (decoded.length == 0) {
            quoted += utf8Text[i++];
            continue;
        }
        if (IsWrittenOut(decoded.codePoint)) {
            std::array<char, 16> written{};
            const int length = std::snprintf(written.data(), written.size(), "[U+%04X]",
                                             static_cast<unsigned>(decoded.codePoint));
            quoted.append(written.data(), static_cast<std::size_t>(length));
        } else {
            quoted += utf8Text.substr(i, decoded.length);
        }
        i += decoded.length;
    }
    return quoted;
}

}  // namespace reading
