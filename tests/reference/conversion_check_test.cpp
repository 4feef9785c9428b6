/*
 * Runs CheckConversion over fixed hard cases, random texts and unusual separators, and expects the
 * empty string that means no disagreement with the reference. A text that both sides refuse passes
 * too, so valid and malformed input can stand in the same lists. On a failure the text itself is
 * printed, cut short where it may run to thousands of digits.
 */
#include "reference/conversion_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "support/halfway_far_out.h"
#include "support/joined.h"

namespace {

// Hard cases for correct rounding and the grammar, each checked against the reference.
TEST(ConversionCheckTest, HardCasesMatchTheReference) {
    // Incomplete and misplaced signs, exponents and marks stand beside numbers at the edges of the
    // extended format: 18446744073709551617 is 2^64 + 1, a tie for a 64-bit significand, and the
    // same number with a 1 far behind the comma lies just above that tie. Others lie around the
    // largest finite value and the smallest subnormal one. The last group writes periods with
    // brackets or with the combining overline U+0305.
    const std::string cases[] = {"0,75",
                                 ",",
                                 "-,",
                                 "1e",
                                 "1E+",
                                 "e5",
                                 "",
                                 " ",
                                 "\t1",
                                 "1.000,5",
                                 "1e499",
                                 "1e5000",
                                 "1e0500",
                                 "18446744073709551617",
                                 "18446744073709551617,0000000000000000000001",
                                 "18446744073709551615,5",
                                 "1e4932",
                                 "1,18973149535723176502e4932",
                                 "1,18973149535723176508e4932",
                                 "1e4933",
                                 "1e-4932",
                                 "3,6e-4951",
                                 "3,7e-4951",
                                 "1,8e-4951",
                                 "1,82e-4951",
                                 "1e-4951",
                                 "1e-4999",
                                 "0," + std::string(5000, '0') + "1",
                                 std::string(4932, '9'),
                                 "9" + std::string(4932, '0'),
                                 "1" + std::string(4933, '0'),
                                 "0,1",
                                 "0,3",
                                 "1,3427",
                                 "-0",
                                 "+-1",
                                 "5,e3",
                                 "1e+-5",
                                 "0,(3)",
                                 "-12,3(45)",
                                 "0,(9)",
                                 "0,(0)",
                                 ",(1234567891)",
                                 "0,(3",
                                 "0,(3)e2",
                                 "0,16\u0305",
                                 "0,1\u03056\u0305",
                                 "0\u0305,5",
                                 "0,3\u0305\u0305",
                                 "0,(" + std::string(96, '9') + "8)"};
    for (const auto& text : cases) {
        EXPECT_EQ(CheckConversion(text, U','), "") << '"' << text.substr(0, 40) << '"';
    }
    // A tie far out, typed as it is and with the largest exponents: every digit counts.
    const std::string halfway = HalfwayFarOut();
    const std::string_view digits = halfway;
    // All three name the same number: 4999 extra zeros are undone by e4999, and a comma moved 4999
    // places to the right by e-4999.
    for (const std::string& text :
         {Joined({"0,", digits}), Joined({"0,", std::string(4999, '0'), digits, "e4999"}),
          Joined({digits.substr(0, 4999), ",", digits.substr(4999), "e-4999"})}) {
        // The end of the text is shown, since the second one begins with thousands of zeros.
        EXPECT_EQ(CheckConversion(text, U','), "") << '"' << text.substr(text.size() - 40) << '"';
    }
}

// A cheap stand-in for the fuzzer in every build: random texts over the grammar's alphabet.
TEST(ConversionCheckTest, RandomTextsMatchTheReference) {
    // 0 and 9 stand here six times each, so they are drawn six times as often as any other digit.
    static constexpr char kAlphabet[] = "0123456789,.eE+- 0000099999(()))";
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(42);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // 0 to 23 characters, so the empty text occurs as well.
        const int length = static_cast<int>(random() % 24);
        for (int j = 0; j < length; ++j) {
            // The - 1 leaves out the literal's terminating null.
            text += kAlphabet[random() % (sizeof kAlphabet - 1)];
        }
        ASSERT_EQ(CheckConversion(text, U','), "") << '"' << text << '"';
    }
}

TEST(ConversionCheckTest, OtherSeparatorsMatchTheReference) {
    // The blank, e and 5 already have a meaning inside a number, so as separators they compete
    // with it.
    for (const char32_t separator : {U'.', U'\u066B', U' ', U'e', U'5', U'\U0001F600'}) {
        // Some literals are split because a hex escape would take a following 5 as one more of its
        // digits. The last text breaks off inside a UTF-8 sequence.
        for (const std::string_view text : {"1.5",
                                            "1\xD9\xAB"
                                            "5",
                                            "1 5", "1e5", "155", " 5 ",
                                            "1\xF0\x9F\x98\x80"
                                            "5e1",
                                            "1\xF0\x9F\x98"}) {
            EXPECT_EQ(CheckConversion(text, separator), "")
                << '"' << text << "\" with U+" << std::hex << static_cast<unsigned>(separator);
        }
    }
}

}  // namespace
