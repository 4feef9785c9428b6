// Fractions, mixed numbers and percentages typed in: read exactly, checked against the
// reference's own reading of the same shapes.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/fraction_of_text.h"
#include "fuzz/big_int.h"
#include "fuzz/reference_decimal.h"
#include "support/expect_error.h"

namespace {

using core::FractionOfText;
using core::FractionResult;
using Kind = reference::ExactForm::Kind;

struct ExactCase {
    const char* name;
    std::string text;
    std::int32_t numerator;
    std::int32_t denominator;
};

void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ExactFormTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactFormTest, GivesTheExactFraction) {
    const ExactCase& c = GetParam();
    const reference::ExactForm expected = reference::ReadExactForm(c.text, ",");
    EXPECT_EQ(expected.kind, Kind::kValue);
    EXPECT_EQ(expected.value,
              (reference::Fraction{.numerator = c.numerator, .denominator = c.denominator}))
        << "the table disagrees with the reference";
    EXPECT_EQ(FractionOfText(c.text, U','), (FractionResult{.zeroInput = c.numerator == 0,
                                                            .numerator = c.numerator,
                                                            .denominator = c.denominator}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ExactFormTest,
    testing::Values(
        ExactCase{"fraction", "3/8", 3, 8}, ExactCase{"blanks_around_the_slash", "7 / 8", 7, 8},
        ExactCase{"reduced", "6/8", 3, 4}, ExactCase{"blanks_at_both_ends", "  6/8  ", 3, 4},
        ExactCase{"signed", "-3/8", -3, 8}, ExactCase{"plus", "+3/8", 3, 8},
        ExactCase{"improper", "9/4", 9, 4}, ExactCase{"whole", "8/4", 2, 1},
        ExactCase{"terms_beyond_32_bits", "6000000000/4000000000", 3, 2},
        ExactCase{"leading_zeros", "006/0008", 3, 4},
        ExactCase{"largest", "2147483647/1", 2147483647, 1},
        ExactCase{"most_negative", "-4294967296/2", -2147483647 - 1, 1},
        ExactCase{"largest_denominator", "1/2147483647", 1, 2147483647},
        ExactCase{"long_terms", std::string(300, '3') + "/" + std::string(300, '6'), 1, 2},
        ExactCase{"zero", "0/5", 0, 1}, ExactCase{"negative_zero", "-0/5", 0, 1},
        ExactCase{"mixed", "2 3/4", 11, 4}, ExactCase{"mixed_negative", "-2 1/4", -9, 4},
        ExactCase{"mixed_blanks", "2   3 / 4", 11, 4}, ExactCase{"mixed_reducible", "1 2/4", 3, 2},
        ExactCase{"mixed_zero_whole", "0 3/4", 3, 4},
        ExactCase{"mixed_long", "1 " + std::string(50, '3') + "/" + std::string(50, '9'), 4, 3},
        ExactCase{"percent", "75 %", 3, 4}, ExactCase{"percent_fraction", "12,5 %", 1, 8},
        ExactCase{"percent_repeating", "33,(3) %", 1, 3},
        ExactCase{"percent_overlined", "16,6\u0305%", 1, 6},
        ExactCase{"percent_unspaced", "150%", 3, 2}, ExactCase{"percent_negative", "-40 %", -2, 5},
        ExactCase{"percent_zero", "0 %", 0, 1}, ExactCase{"percent_exponent", "1,5e3 %", 15, 1},
        ExactCase{"percent_small_exponent", "5e-3 %", 1, 20000},
        ExactCase{"percent_beyond_a_single", "3000000000 %", 30000000, 1},
        ExactCase{"percent_long", "12," + std::string(500, '0') + " %", 3, 25},
        ExactCase{"per_mille", "2 \u2030", 1, 500},
        ExactCase{"per_mille_repeating", "-0,(3)\u2030", -1, 3000}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// Anything else with a form's mark is no number, with the message of any other text.
TEST(ExactFormTest, AnythingElseIsNoNumber) {
    const std::string refused[] = {
        "1/3/4", "0,5/2", "2 5/4", "2 4/4", "3/",    "/4",     "/",          "2 3/4 %", "3/4 %",
        "3/-4",  "- 3/4", "3/4e2", "3\t/4", "\t3/4", "3 /4\t", "a/b",        "2 3 4/5", "2,5 1/2",
        "%",     " %",    "5 %%",  "5 % %", "(3) %", "0,(3 %", "5 \u2030 %", "3/4/",    "1e2/3",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reference::ReadExactForm(text, ",").kind, Kind::kRefused);
        ExpectRefused([&] { FractionOfText(text, U','); }, text);
    }
}

TEST(ExactFormTest, ADenominatorOfZeroCannotDivide) {
    for (const char* text : {"4/0", "0/0", "-4/000", "2 3/0", "1 0/0"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reference::ReadExactForm(text, ",").kind, Kind::kZeroDivide);
        ExpectError<reading::EZeroDivide>([&] { FractionOfText(text, U','); },
                                          "Durch 0 kann man nicht teilen.");
    }
}

// A result beyond 32 bits after reducing gets the message of a decimal beyond them.
TEST(ExactFormTest, AResultBeyond32BitsIsAnInvalidOperation) {
    const std::string refused[] = {
        "1/2147483648",     "2147483648/1",   "4294967296/2",
        "-4294967298/2",    "1 1/2147483647", std::string(40, '1') + "/" + std::string(41, '3'),
        "2147483648 1/2",   "0,0000000001 %", "1e-400 %",
        "0,(1234567891) %", "214748364800 %",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reference::ReadExactForm(text, ",").kind, Kind::kTooLarge);
        ExpectError<reading::EInvalidOp>([&] { FractionOfText(text, U','); },
                                         "Ungültige Gleitkommaoperation");
    }
}

// Where the separator is a form's own mark, the text is a decimal as before.
TEST(ExactFormTest, ASeparatorThatIsAMarkKeepsItsMeaning) {
    EXPECT_EQ(FractionOfText("0/5", U'/'), (FractionResult{.numerator = 1, .denominator = 2}));
    EXPECT_EQ(FractionOfText("2%5", U'%'), (FractionResult{.numerator = 5, .denominator = 2}));
}

// Random fractions k·p / k·q for a common factor k of many digits: Euclid's steps on big
// terms must come back to p/q in lowest terms.
TEST(ExactFormTest, ReducesRandomBigTerms) {
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 300; ++i) {
        const auto q = static_cast<std::int64_t>(random() % 2147483646 + 1);
        const auto p = static_cast<std::int64_t>(random() % 2147483647);
        std::string factor = std::to_string(random() % 9 + 1);
        for (std::uint64_t digits = random() % 60; digits > 0; --digits) {
            factor += static_cast<char>('0' + random() % 10);
        }
        const reference::BigInt k = reference::FromDigits(factor);
        const std::string text =
            reference::ToDigits(Product(k, reference::FromDigits(std::to_string(p)))) + "/" +
            reference::ToDigits(Product(k, reference::FromDigits(std::to_string(q))));
        SCOPED_TRACE(text);
        const reference::ExactForm expected = reference::ReadExactForm(text, ",");
        ASSERT_EQ(expected.kind, Kind::kValue);
        EXPECT_EQ(
            FractionOfText(text, U','),
            (FractionResult{.zeroInput = p == 0,
                            .numerator = static_cast<std::int32_t>(expected.value.numerator),
                            .denominator = static_cast<std::int32_t>(expected.value.denominator)}));
    }
}

// A megabyte of digits in each term is read in one pass: Euclid stops after a few steps.
TEST(ExactFormTest, ReadsAMegabyteOfDigits) {
    const std::string third(1'000'000, '3');
    const std::string nines(1'000'000, '9');
    EXPECT_EQ(FractionOfText(third + "/" + nines, U','),
              (FractionResult{.numerator = 1, .denominator = 3}));
    EXPECT_EQ(FractionOfText("2 " + third + "/" + nines, U','),
              (FractionResult{.numerator = 7, .denominator = 3}));
    ExpectError<reading::EInvalidOp>([&] { FractionOfText(third + "/" + nines + "8", U','); },
                                     "Ungültige Gleitkommaoperation");
    EXPECT_EQ(FractionOfText("0," + std::string(1'000'000, '0') + "(0) %", U','),
              (FractionResult{.zeroInput = true, .numerator = 0, .denominator = 1}));
}

}  // namespace
