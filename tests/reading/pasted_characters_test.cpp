// Text pasted from pages and documents: the look-alikes of a blank, a minus sign and a slash
// read as those, and a refused text shows every character that cannot be seen.

#include "reading/pasted_characters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text_conversion.h"
#include "support/expect_error.h"

namespace {

using reading::QuotedVisibly;
using reading::WithPastedCharactersReplaced;

TEST(PastedCharactersTest, LookAlikesBecomeWhatTheyStandFor) {
    EXPECT_EQ(WithPastedCharactersReplaced("12,5\u00A0%", ","), "12,5 %");
    EXPECT_EQ(WithPastedCharactersReplaced("12,5\u202F%", ","), "12,5 %");
    EXPECT_EQ(WithPastedCharactersReplaced("2\u20093/4", ","), "2 3/4");
    EXPECT_EQ(WithPastedCharactersReplaced("\u22120,75", ","), "-0,75");
    EXPECT_EQ(WithPastedCharactersReplaced("\u2212\u00A0\u202F\u2009\u2212", ","), "-   -");
    EXPECT_EQ(WithPastedCharactersReplaced("\u20130,75", ","), "-0,75");
    EXPECT_EQ(WithPastedCharactersReplaced("3\u20444", ","), "3/4");
    EXPECT_EQ(WithPastedCharactersReplaced("3\u22154", ","), "3/4");
    // Typed text, and text with other characters of the same first bytes, is not copied.
    EXPECT_EQ(WithPastedCharactersReplaced("0,75", ","), std::nullopt);
    EXPECT_EQ(WithPastedCharactersReplaced("\u00E4\u2030\u20AC", ","), std::nullopt);
    // A look-alike that is the decimal separator keeps that meaning.
    EXPECT_EQ(WithPastedCharactersReplaced("1\u00A05\u2009%", "\u00A0"), "1\u00A05 %");
}

// Every road reads them: a plain decimal too, and one copied out of the Rechenweg.
TEST(PastedCharactersTest, EveryFormReadsThem) {
    struct Row {
        const char* pasted;
        const char* typed;
    };
    for (const Row row :
         {Row{"\u22120,75", "-0,75"}, Row{"\u00A00,75\u202F", " 0,75 "},
          Row{"\u22120,1(6)", "-0,1(6)"}, Row{"\u22122\u00A01/4", "-2 1/4"},
          Row{"\u2212 3 \u2009/\u2009 4", "- 3  /  4"}, Row{"1\u2009e3", "1 e3"},
          Row{"\u20130,75", "-0,75"}, Row{"\u20130,1(6)", "-0,1(6)"}, Row{"3\u20444", "3/4"},
          Row{"6\u22158", "6/8"}, Row{"\u20132 1\u20444", "-2 1/4"}, Row{"1\u22152 %", "1/2 %"},
          Row{"\u201312,5\u202F%", "-12,5 %"}, Row{"1\u20443\u22154", "1/3/4"},
          Row{"5/\u20133", "5/-3"}, Row{"1e\u20133", "1e-3"}}) {
        SCOPED_TRACE(row.pasted);
        try {
            EXPECT_EQ(core::FractionOfText(row.pasted, U','),
                      core::FractionOfText(row.typed, U','));
        } catch (const reading::Exception& typedError) {
            ExpectError<reading::EConvertError>([&] { core::FractionOfText(row.pasted, U','); },
                                                typedError.message());
        }
    }
}

TEST(QuotedVisiblyTest, WritesOutWhatCannotBeSeen) {
    EXPECT_EQ(QuotedVisibly("12,5\u200B%"), "12,5[U+200B]%");
    EXPECT_EQ(QuotedVisibly("\t1"), "[U+0009]1");
    EXPECT_EQ(QuotedVisibly(std::string("1\0", 2)), "1[U+0000]");
    EXPECT_EQ(QuotedVisibly("\u00AD3\u2013"
                            "4\u2044"
                            "5\uFEFF"),
              "[U+00AD]3[U+2013]4[U+2044]5[U+FEFF]");
    EXPECT_EQ(QuotedVisibly("\uFF11\uFF0C5"), "[U+FF11][U+FF0C]5");
    EXPECT_EQ(QuotedVisibly("\U000E0041"), "[U+E0041]");
}

TEST(QuotedVisiblyTest, KeepsWhatCanBeSeen) {
    for (const char* text : {"0,75", "drei", "\u00E4\u00F6\u00FC\u00DF", "0,16\u0305", "2 \u2030",
                             "1\u066B5", "\U0001F600", "\xFF\xC3(", "\xE2\x80"}) {
        EXPECT_EQ(QuotedVisibly(text), text);
    }
}

}  // namespace
