/*
 * Tests how FractionOfText reads repeating decimals, with the block in parentheses or under
 * combining overlines (U+0305). A table of fractions is held against both the reference and the
 * tool; random fractions are written out by long division and must come back in three spellings.
 * Refusals come in two kinds: a well-formed number that fits no 32-bit fraction raises EInvalidOp,
 * while text that is no number goes through ExpectRefused. The last test feeds in about a million
 * digits at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_conversion.h"
#include "reference/reference_decimal.h"
#include "support/expect_error.h"

namespace {

using core::FractionOfText;
using core::FractionResult;

constexpr char32_t kComma = U',';

// The exact value, from the reference's big integers: no code shared with the tool.
reference::Fraction Oracle(std::string_view text, char32_t separator = kComma) {
    // Any separator but the comma is parsed as a point, so another one, such as U+066B, can't be
    // checked through here.
    const auto number = reference::Parse(text, separator == kComma ? "," : ".");
    if (!number || number->period.empty()) {
        ADD_FAILURE() << "the reference reads no repeating decimal in " << text;
        // ADD_FAILURE doesn't leave the function; the empty fraction lets the caller run on in a
        // test that has already failed.
        return {};
    }
    const auto fraction = reference::ExactFraction(*number);
    if (!fraction) {
        ADD_FAILURE() << "the reference finds no 32-bit fraction for " << text;
        return {};
    }
    return *fraction;
}

// Drops zeroInput, so a test that cares about the flag has to check it separately.
reference::Fraction AsFraction(const FractionResult& result) {
    return {.numerator = result.numerator, .denominator = result.denominator};
}

struct RepeatingCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just ASCII
    // letters, digits and underscores.
    const char* name;
    const char* text;
    std::int32_t numerator;
    std::int32_t denominator;
};

// GoogleTest finds this by argument-dependent lookup and shows the typed text for a failing case
// instead of the struct's raw bytes.
void PrintTo(const RepeatingCase& c, std::ostream* out) {
    *out << c.text;
}

class RepeatingDecimalTest : public testing::TestWithParam<RepeatingCase> {};

TEST_P(RepeatingDecimalTest, GivesTheExactFraction) {
    const RepeatingCase& c = GetParam();
    const reference::Fraction expected{.numerator = c.numerator, .denominator = c.denominator};
    // Comes before the tool is called, so that a mistyped row can be told from a wrong result.
    EXPECT_EQ(Oracle(c.text), expected) << "the table disagrees with the reference";
    const FractionResult result = FractionOfText(c.text, kComma);
    EXPECT_FALSE(result.zeroInput);
    EXPECT_EQ(AsFraction(result), expected);
}

// A row can be worked out by hand: 12,3(45) is (12345 - 123) / 990 = 12222/990, which reduces by
// 18 to 679/55.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RepeatingDecimalTest,
    testing::Values(
        RepeatingCase{"third", "0,(3)", 1, 3}, RepeatingCase{"sixth", "0,1(6)", 1, 6},
        RepeatingCase{"seventh", "0,(142857)", 1, 7},
        RepeatingCase{"negative_with_integer", "-1,(3)", -4, 3},
        RepeatingCase{"plus_sign", "+0,(3)", 1, 3},
        RepeatingCase{"no_integer_digits", ",(3)", 1, 3},
        RepeatingCase{"blanks_around", "  0,(3) ", 1, 3},
        RepeatingCase{"leading_zero_in_block", "0,(01)", 1, 99},
        RepeatingCase{"eighty_first", "0,(012345679)", 1, 81},
        RepeatingCase{"fixed_and_block", "12,3(45)", 679, 55},
        RepeatingCase{"sevenths_with_integer", "-2,(142857)", -15, 7},
        RepeatingCase{"nines_are_one", "0,(9)", 1, 1},
        RepeatingCase{"nines_after_two", "2,(9)", 3, 1},
        RepeatingCase{"nines_after_a_digit", "0,1(9)", 1, 5},
        RepeatingCase{"plus_nines", "+0,(9)", 1, 1}, RepeatingCase{"zeros_block", "0,25(0)", 1, 4},
        RepeatingCase{"block_twice_as_long", "0,(33)", 1, 3},
        RepeatingCase{"block_shifted", "0,1(21)", 4, 33},
        RepeatingCase{"block_unshifted", "0,(12)", 4, 33},
        RepeatingCase{
            "ninety_seventh",
            "0,(010309278350515463917525773195876288659793814432989690721649484536082474226"
            "804123711340206185567)",
            1, 97},
        RepeatingCase{"largest_numerator", "2147483647,(0)", 2147483647, 1},
        RepeatingCase{"most_negative_numerator", "-2147483648,(0)", -2147483647 - 1, 1},
        RepeatingCase{"denominator_two_to_30", "0,000000000931322574615478515625(0)", 1,
                      1073741824},
        RepeatingCase{"overline_one_digit", "0,3\u0305", 1, 3},
        RepeatingCase{"overline_after_fixed", "0,16\u0305", 1, 6},
        RepeatingCase{"overline_on_both", "0,1\u03056\u0305", 16, 99},
        RepeatingCase{"overline_with_blanks", " -1,3\u0305 ", -4, 3},
        // 404926339/763011244 shares its first 18 digits; only the 19th tells them apart.
        RepeatingCase{"neighbour_agrees_on_18_digits", "0,(530695113845)", 1103316245, 2079002079},
        // A remainder of 1977418826 at digit 40: ten digits at once would overflow 64 bits.
        RepeatingCase{"long_runs_with_a_large_remainder",
                      "0,(530695113845530695113845530695113845530695113845530695113845)",
                      1103316245, 2079002079}),
    [](const testing::TestParamInfo<RepeatingCase>& info) { return std::string(info.param.name); });

TEST(RepeatingDecimalZeroTest, GivesTheZeroResult) {
    for (const char* text : {"0,(0)", "-0,(0)", ",(0)", "0,0\u0305", "000,000(000)"}) {
        SCOPED_TRACE(text);
        // Compares the whole result: a zero has the flag set and is 0/1, whatever its sign or its
        // number of zeros.
        EXPECT_EQ(FractionOfText(text, kComma),
                  (FractionResult{.zeroInput = true, .numerator = 0, .denominator = 1}));
    }
}

// The limits lie right beside rows that pass above: 1/2^30 is accepted and 1/2^31 is not, as a
// denominator ends at 2147483647; -2147483648 is accepted as a numerator and 2147483648 is not.
TEST(RepeatingDecimalTooLargeTest, FailsAsAnInvalidOperation) {
    const std::string refused[] = {
        "0,(1234567891)",                        // 1234567891/9999999999
        "0,(0000000001)",                        // 1/9999999999
        "0,0000000004656612873077392578125(0)",  // 1/2^31
        "2147483648,(0)",
        "-2147483649,(0)",
        "12345678901234,(0)",
        "0,0000000000000000000001(0)",        // below the first digits that pin the candidate
        "0," + std::string(30, '3') + "(4)",  // a third, until the 31st digit
        "0,(9999999999999999999998)",         // just below one
        "0,(142857142857142857142)",          // a seventh for 21 digits, then another number
        "0,0000000000000000000(9)",           // nines after the digits that pin it to 0
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        // Parse's result is dereferenced unchecked, so a new row must be text the reference can
        // read; what it must lack is a 32-bit fraction.
        EXPECT_EQ(reference::ExactFraction(*reference::Parse(text, ",")), std::nullopt);
        ExpectError<reading::EInvalidOp>([&] { FractionOfText(text, kComma); },
                                         "Ungültige Gleitkommaoperation");
    }
}

// Among the refused forms are an empty or unclosed block, anything but blanks after it, blanks or
// signs inside it, an exponent beside it, tabs, and an overline that covers an integer digit or
// stops before the last digit.
TEST(RepeatingDecimalNotationTest, AnythingElseIsNoNumber) {
    const char* refused[] = {
        "0,()",         "0,(3",       "0,3)",
        "0,(3)4",       "(3)",        "1(3)",
        "0,(3)(3)",     "0,( 3)",     "0,(3 )",
        "0,(-3)",       "0,(+3)",     "0,(3)e2",
        "0,3e2(3)",     "0,(3) x",    "- 0,(3)",
        "0,(3,3)",      "0\u0305,5",  "0\u0305,5\u0305",
        "1\u0305,(3)",  "0,3\u03054", "0,3\u0305\u0305",
        "\u0305",       "0,\u0305",   "0,(3)\u0305",
        "0,3\u0305(3)", "1e(3)",      "0,((3))",
        "0.(3)",        "\t0,(3)",    "0,(3)\t",
        "0,3\u03054  ",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reference::Parse(text, ","), std::nullopt);
        ExpectRefused([&] { FractionOfText(text, kComma); }, text);
    }
}

TEST(RepeatingDecimalNotationTest, FollowsTheRegionalSeparator) {
    EXPECT_EQ(AsFraction(FractionOfText("0.(3)", U'.')), (reference::Fraction{1, 3}));
    // U+066B takes two bytes in UTF-8, so a reader that compared single bytes with the separator
    // would fail here.
    EXPECT_EQ(AsFraction(FractionOfText("0\u066B1(6)", U'\u066B')), (reference::Fraction{1, 6}));
    ExpectRefused([] { FractionOfText("0,(3)", U'.'); }, "0,(3)");
}

// The parts of a decimal as LongDivision leaves them: -13/6 gives "-2,", "1" and "6", to be joined
// as -2,1(6).
struct WrittenOut {
    std::string integerAndSeparator;  // "-2,"
    std::string fixed;                // the digits before the block
    std::string block;                // the shortest block
};

// numerator/denominator by long division: the block starts where a remainder comes back.
WrittenOut LongDivision(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    WrittenOut written;
    // The sign is written by itself because the integer part may be 0: -1/3 has to start with
    // "-0,".
    if (numerator < 0) {
        written.integerAndSeparator = "-";
    }
    written.integerAndSeparator += std::to_string(magnitude / denominator);
    written.integerAndSeparator += ',';
    // Indexed by remainder: how many digits stood there when that remainder first came up, or
    // SIZE_MAX if it hasn't yet. Remainders are below the denominator, so the index stays in range
    // and the loop ends after at most denominator steps.
    std::vector<std::size_t> digitsBefore(static_cast<std::size_t>(denominator), SIZE_MAX);
    std::string digits;
    auto remainder = static_cast<std::size_t>(magnitude % denominator);
    // For 1/6, remainder 1 gives digit 1 and leaves 4; 4 gives digit 6 and leaves 4 again, first
    // met after one digit, so fixed is "1" and block "6". A division that comes out even reaches
    // remainder 0, which repeats itself: 1/4 gives "25" and "0". The block is therefore never
    // empty.
    while (digitsBefore[remainder] == SIZE_MAX) {
        digitsBefore[remainder] = digits.size();
        remainder *= 10;
        digits += static_cast<char>('0' + remainder / static_cast<std::size_t>(denominator));
        remainder %= static_cast<std::size_t>(denominator);
    }
    written.fixed = digits.substr(0, digitsBefore[remainder]);
    written.block = digits.substr(digitsBefore[remainder]);
    return written;
}

// Random fractions written out here, with the shortest block, with the block twice, and
// with the block moved a digit to the right: every form must give the fraction back.
TEST(RepeatingDecimalPropertyTest, GivesBackRandomFractions) {
    std::mt19937_64 random(20261215);
    // The upper end bounds LongDivision's table and the length of the block, which is written
    // twice in one of the forms.
    std::uniform_int_distribution<std::int64_t> denominators(1, 40'000);
    for (int i = 0; i < 300; ++i) {
        const std::int64_t denominator = denominators(random);
        const std::int64_t numerator =
            std::uniform_int_distribution<std::int64_t>(-5 * denominator, 5 * denominator)(random);
        const WrittenOut division = LongDivision(numerator, denominator);
        const auto written = [&division](std::string_view fixed, std::string_view block) {
            std::string text = division.integerAndSeparator;
            text.append(fixed).append("(").append(block).append(")");
            return text;
        };
        const std::string& fixed = division.fixed;
        const std::string& block = division.block;
        // Moving the block's first digit into the fixed part leaves the value alone if the block
        // is rotated to match: 0,(12) becomes 0,1(21). Both front() and substr(1) rely on the
        // block having at least one digit.
        const std::string rotated = block.substr(1) + block.front();
        const std::string forms[] = {
            written(fixed, block),
            written(fixed, block + block),
            written(fixed + block.front(), rotated),
        };
        // std::gcd is not negative, so the sign stays on the numerator; for numerator 0 it returns
        // the denominator, which makes the expected fraction 0/1.
        const std::int64_t divisor = std::gcd(numerator, denominator);
        const reference::Fraction expected{.numerator = numerator / divisor,
                                           .denominator = denominator / divisor};
        for (const std::string& form : forms) {
            // Cut short because a block can run to thousands of digits.
            SCOPED_TRACE(form.substr(0, 80));
            const FractionResult result = FractionOfText(form, kComma);
            EXPECT_EQ(result.zeroInput, numerator == 0);
            EXPECT_EQ(AsFraction(result), expected);
        }
    }
}

// No time is measured, but work growing with the square of the length would need about 10^12 steps
// per text and show up as a test that hardly ends.
TEST(RepeatingDecimalLengthTest, ReadsAMegabyteOfDigits) {
    const std::string block97 =
        "0103092783505154639175257731958762886597938144329896907216494845360824742268041237113402"
        "06185567";
    std::string ninetySevenths;
    // Appends whole periods of 96 digits, ending at 1,000,032; cutting the text at exactly a
    // million would break the last period and change the value.
    while (ninetySevenths.size() < 1'000'000) {
        ninetySevenths += block97;
    }
    EXPECT_EQ(AsFraction(FractionOfText("0,(" + std::string(1'000'000, '3') + ")", kComma)),
              (reference::Fraction{1, 3}));
    EXPECT_EQ(AsFraction(FractionOfText("0," + std::string(1'000'000, '3') + "(3)", kComma)),
              (reference::Fraction{1, 3}));
    EXPECT_EQ(AsFraction(FractionOfText("0,(" + ninetySevenths + ")", kComma)),
              (reference::Fraction{1, 97}));
    EXPECT_EQ(AsFraction(FractionOfText(std::string(1'000'000, '0') + "1,(0)", kComma)),
              (reference::Fraction{1, 1}));
    // The fixed seed gives the same digits on each run, so the expected refusal can't come and go.
    std::mt19937 random(97);
    std::string noise;
    while (noise.size() < 1'000'000) {
        noise += static_cast<char>('0' + random() % 10);
    }
    ExpectError<reading::EInvalidOp>([&] { FractionOfText("0,(" + noise + ")", kComma); },
                                     "Ungültige Gleitkommaoperation");
    // Differs from a third in the last digit alone, so a reader that stopped checking early would
    // wrongly return 1/3.
    ExpectError<reading::EInvalidOp>(
        [] { FractionOfText("0,(" + std::string(999'999, '3') + "4)", kComma); },
        "Ungültige Gleitkommaoperation");
}

}  // namespace
