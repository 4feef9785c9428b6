/*
 * Checks the conversion between code points and UTF-8 bytes in both directions. One table serves
 * the encoder and the decoder, each held against bytes written by hand, so that matching mistakes
 * in the two cannot cancel out. A second table holds byte sequences that are no character, and the
 * remaining tests count characters and try code points that have no encoding.
 */
#include "reading/utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using reading::EncodeUtf8;

// The bytes are a std::string because U+0000 encodes to a single NUL byte, which a C string would
// take for its end.
struct EncodingCase {
    const char* name;
    char32_t codePoint;
    std::string bytes;  // written out from the UTF-8 definition, not from the encoder
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class EncodeUtf8Test : public testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeUtf8Test, GivesTheDefinedBytes) {
    EXPECT_EQ(EncodeUtf8(GetParam().codePoint), GetParam().bytes);
}

// The last and first code point of each length, the edges of the surrogate range, and
// code points whose low bits are all set or mixed.
INSTANTIATE_TEST_SUITE_P(
    RangeBoundaries, EncodeUtf8Test,
    testing::Values(EncodingCase{"U_0000", 0x0000, std::string(1, '\0')},
                    EncodingCase{"U_002C_comma", 0x002C, "\x2C"},
                    EncodingCase{"U_007F", 0x007F, "\x7F"},
                    EncodingCase{"U_0080", 0x0080, "\xC2\x80"},
                    EncodingCase{"U_00E4_a_umlaut", 0x00E4, "\xC3\xA4"},
                    EncodingCase{"U_07FF", 0x07FF, "\xDF\xBF"},
                    EncodingCase{"U_0800", 0x0800, "\xE0\xA0\x80"},
                    EncodingCase{"U_066B_arabic_decimal", 0x066B, "\xD9\xAB"},
                    EncodingCase{"U_20AC_euro", 0x20AC, "\xE2\x82\xAC"},
                    EncodingCase{"U_D7FF", 0xD7FF, "\xED\x9F\xBF"},
                    EncodingCase{"U_E000", 0xE000, "\xEE\x80\x80"},
                    EncodingCase{"U_FFFF", 0xFFFF, "\xEF\xBF\xBF"},
                    EncodingCase{"U_10000", 0x10000, "\xF0\x90\x80\x80"},
                    EncodingCase{"U_1F600_emoji", 0x1F600, "\xF0\x9F\x98\x80"},
                    EncodingCase{"U_20000_cjk_extension_b", 0x20000, "\xF0\xA0\x80\x80"},
                    EncodingCase{"U_10FFFF", 0x10FFFF, "\xF4\x8F\xBF\xBF"}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

// Decoding gives back every encoded boundary, and the length of its bytes.
TEST_P(EncodeUtf8Test, DecodesBack) {
    // The added text shows that decoding stops after the first character: for the euro sign the
    // length has to be 3, not 7.
    const reading::DecodedCharacter decoded = reading::DecodeFirstUtf8(GetParam().bytes + "rest");
    EXPECT_EQ(decoded.codePoint, GetParam().codePoint);
    // For U+0000 this is 1, which keeps a decoded NUL apart from the length 0 of malformed input.
    EXPECT_EQ(decoded.length, GetParam().bytes.size());
}

struct MalformedCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeMalformedTest : public testing::TestWithParam<MalformedCase> {};

// Length 0 is the sign of failure. Even the shortest character has length 1, so the code point
// needs no check here.
TEST_P(DecodeMalformedTest, GivesLengthZero) {
    EXPECT_EQ(reading::DecodeFirstUtf8(GetParam().bytes).length, 0U);
}

// The overlong rows spell the slash, 0x2F, in two and three bytes where one is due. ED A0 80 would
// decode to U+D800 and F4 90 80 80 to 0x110000, each the first value past an accepted boundary of
// the table above.
INSTANTIATE_TEST_SUITE_P(
    NoCharacter, DecodeMalformedTest,
    testing::Values(MalformedCase{"empty", ""}, MalformedCase{"continuation_byte", "\x80"},
                    MalformedCase{"byte_FF", "\xFF"}, MalformedCase{"cut_short", "\xE2\x82"},
                    MalformedCase{"second_byte_no_continuation", "\xC3("},
                    MalformedCase{"overlong_slash", "\xC0\xAF"},
                    MalformedCase{"overlong_three_bytes", "\xE0\x80\xAF"},
                    MalformedCase{"surrogate", "\xED\xA0\x80"},
                    MalformedCase{"beyond_U_10FFFF", "\xF4\x90\x80\x80"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(CharacterCountTest, CountsTheBytesThatBeginACharacter) {
    EXPECT_EQ(reading::CharacterCount(""), 0U);
    EXPECT_EQ(reading::CharacterCount("0,75"), 4U);
    // Four characters in eleven bytes: 3 + 1 + 3 + 4.
    EXPECT_EQ(reading::CharacterCount("\u2248 \u2212\U0001F600"), 4U);
    EXPECT_EQ(reading::CharacterCount("0,16\u0305"), 5U);  // the overline is a character
}

// Takes both ends of each surrogate half, the first value past the last code point and the largest
// 32-bit value. Their valid neighbours U+D7FF, U+E000 and U+10FFFF are in the encoding table.
TEST(EncodeUtf8ErrorTest, RefusesSurrogatesAndValuesBeyondU10FFFF) {
    for (const char32_t codePoint : {0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
        EXPECT_THROW(EncodeUtf8(codePoint), std::invalid_argument)
            << std::hex << static_cast<unsigned>(codePoint);
    }
}

}  // namespace
