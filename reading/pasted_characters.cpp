/*
 * Handles characters that look like typed ones but are not, in two independent ways. For reading,
 * WithPastedCharactersReplaced swaps special blanks, dashes and slashes for their ASCII
 * counterparts; for messages, QuotedVisibly spells out invisible or misleading characters as code
 * points. Both build a new string and leave their input alone.
 */
#include "reading/pasted_characters.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "reading/utf8.h"

namespace reading {
namespace {

struct Replacement {
    std::string_view pasted;
    char typed;
};

// The array size must equal the number of entries. A spare one would have an empty pasted text,
// which every text starts with, and the replacing loop would then stop advancing.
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
        // In UTF-8, U+00A0 starts with 0xC2 and the other entries of kReplacements with 0xE2. An
        // entry with another first byte must be added here too, or texts holding only that
        // character are returned as unchanged.
        return byte == 0xC2 || byte == 0xE2;
    });
}

// Closed ranges of the code points a quote writes out.
struct Range {
    char32_t first;
    char32_t last;
};

// Every character that kReplacements swaps lies in one of these ranges, so a quoted U+2212 appears
// as [U+2212] and cannot be mistaken for a typed minus.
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
                // A character that serves as the decimal separator is kept, so that the separator
                // can still be found in the result.
                return rest.starts_with(r.pasted) && r.pasted != separator;
            });
        if (found == kReplacements.end()) {
            // Copying single bytes is enough: 0xC2 and 0xE2 never occur as later bytes of a UTF-8
            // character, so no match can begin inside one.
            replaced += utf8Text[i++];
            continue;
        }
        replaced += found->typed;
        i += found->pasted.size();
        any = true;
    }
    // The quick test also lets through other characters with these first bytes, such as "€"; if
    // nothing was replaced, the answer is still nullopt.
    return any ? std::optional<std::string>(std::move(replaced)) : std::nullopt;
}

std::string QuotedVisibly(std::string_view utf8Text) {
    std::string quoted;
    quoted.reserve(utf8Text.size());
    std::size_t i = 0;
    while (i < utf8Text.size()) {
        const DecodedCharacter decoded = DecodeFirstUtf8(utf8Text.substr(i));
        // Where no character is decoded, one byte is copied as it is, which also keeps the loop
        // moving.
        if (decoded.length == 0) {
            quoted += utf8Text[i++];
            continue;
        }
        if (IsWrittenOut(decoded.codePoint)) {
            // The longest form these ranges produce, "[U+E007F]", needs ten bytes with its NUL.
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
