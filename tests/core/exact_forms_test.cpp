// Fractions, mixed numbers and percentages typed in: read exactly, checked against the
// reference's own reading of the same shapes.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "reference/big_int.h"
#include "reference/reference_decimal.h"
#include "support/expect_error.h"

namespace {

using core::FractionOfText;
using core::FractionResult;
using Kind = reference::ExactForm::Kind;

struct ExactCase {
    const char* name;
    // A std::string and not a pointer, because some rows are assembled from hundreds of repeated
    // digits.
    std::string text;
    // Numerator and denominator are expected in lowest terms, with the sign on the numerator.
    std::int32_t numerator;
    std::int32_t denominator;
};

// The quotes make blanks at either end of the text visible in a failure.
void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

// The plain TESTs further down reuse this name without using the fixture. Their suite is
// "ExactFormTest", while the table's rows run as "Texts/ExactFormTest", so the two do not collide.
class ExactFormTest : public testing::TestWithParam<ExactCase> {};

// Compares three sources: the table with the reference first, then FractionOfText with the table.
// A mistyped row therefore shows up as a disagreement with the reference and is not mistaken for a
// fault of the reader alone.
TEST_P(ExactFormTest, GivesTheExactFraction) {
    const ExactCase& c = GetParam();
    // The reference needs pasted characters such as U+2044 or a no-break space replaced
    // beforehand. FractionOfText below gets the raw text, so its own replacement is tested too.
    const reference::ExactForm expected =
        reference::ReadExactForm(reference::WithPastedCharactersReplaced(c.text, ","), ",");
    EXPECT_EQ(expected.kind, Kind::kValue);
    EXPECT_EQ(expected.value,
              (reference::Fraction{.numerator = c.numerator, .denominator = c.denominator}))
        << "the table disagrees with the reference";
    // The zero flag is expected exactly when the numerator is 0, which includes "-0/5" and "0 %".
    EXPECT_EQ(FractionOfText(c.text, U','), (FractionResult{.zeroInput = c.numerator == 0,
                                                            .numerator = c.numerator,
                                                            .denominator = c.denominator}));
}

// The sign of a mixed number covers the whole of it: "-2 1/4" is -(2 + 1/4) = -9/4, not -7/4. The
// 32-bit bounds apply after reducing and after dividing by 100 or 1000, so "214748364700/1 %"
// gives 2147483647. "1 124/2048" looks like a digit group but is a proper mixed number: 2172/2048
// = 543/512. The most negative numerator is spelled -2147483647 - 1 because 2147483648 does not
// fit an int before the minus applies.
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
        ExactCase{"per_mille_repeating", "-0,(3)\u2030", -1, 3000},
        ExactCase{"percent_of_a_fraction", "1/2 %", 1, 200},
        ExactCase{"percent_of_a_mixed_number", "2 1/2 %", 1, 40},
        ExactCase{"per_mille_of_a_fraction", "3/4 \u2030", 3, 4000},
        ExactCase{"percent_of_a_negative_mixed_number", "-2 1/2%", -1, 40},
        ExactCase{"percent_of_a_fraction_beyond_32_bits", "214748364700/1 %", 2147483647, 1},
        ExactCase{"percent_of_a_zero_led_whole", "000000000021474836 1/2 %", 42949673, 200},
        ExactCase{"mixed_number_of_digit_groups_that_fit", "1 124/2048", 543, 512},
        ExactCase{"no_break_space", "12,5\u00A0%", 1, 8},
        ExactCase{"narrow_no_break_space", "12,5\u202F%", 1, 8},
        ExactCase{"thin_space_in_a_mixed_number", "2\u20093/4", 11, 4},
        ExactCase{"no_break_space_in_a_mixed_number", "2\u00A03/4", 11, 4},
        ExactCase{"minus_sign", "\u22123/4", -3, 4},
        ExactCase{"minus_sign_of_a_percentage", "\u221212,5\u202F%", -1, 8},
        ExactCase{"fraction_slash", "3\u20448", 3, 8},
        ExactCase{"division_slash", "6\u22158", 3, 4},
        ExactCase{"en_dash_before_a_fraction", "\u20133\u20448", -3, 8},
        ExactCase{"en_dash_before_a_mixed_number", "\u20132\u00A01\u20444", -9, 4},
        ExactCase{"percent_of_a_fraction_with_a_division_slash", "1\u22152 %", 1, 200},
        ExactCase{"en_dash_before_a_percentage", "\u201312,5 %", -1, 8}),
    [](const testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// Text with a form's mark that is no such form: each refusal says what is wrong, quoting the
// text. Digit groups typed with a blank are never read as a mixed number.
struct RefusedForm {
    std::string text;
    std::string message;
};

void PrintTo(const RefusedForm& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class RefusedFormTest : public testing::TestWithParam<RefusedForm> {};

// Refusals of form share the type EConvertError, so the message is what tells one row's fault from
// another's. Division by zero and results beyond 32 bits have types of their own and are tested
// further down.
TEST_P(RefusedFormTest, SaysWhatIsWrong) {
    const RefusedForm& c = GetParam();
    // The reference reads the text with its look-alikes replaced, as the tool does.
    EXPECT_EQ(
        reference::ReadExactForm(reference::WithPastedCharactersReplaced(c.text, ","), ",").kind,
        Kind::kRefused);
    ExpectError<reading::EConvertError>([&] { FractionOfText(c.text, U','); }, c.message);
}

// The tails below begin with the quote that closes the quoted text, so a row puts "'" and its text
// in front. A row for digit groups also appends the suggested spelling, such as ", also 1000/3";
// the row with the very long number expects none.
const std::string kGroups = "': Die Ziffern einer Zahl werden ohne Leerzeichen getippt";
const std::string kNoFraction =
    "' ist kein Bruch. Ein Bruch wird so getippt: 3/4, eine gemischte Zahl so: 2 3/4";
// Holds even where the value would be a simple fraction: "1,5/3" is refused and not read as 1/2.
// Exponents and periods in a term are refused alike.
const std::string kWholeTerms = "' ist kein Bruch: Zähler und Nenner müssen ganze Zahlen sein";
// Covers a sign before the denominator, as in "5/-3", and one between the whole number and its
// fraction, as in "2 -1/2".
const std::string kSign = "': Das Vorzeichen steht vor dem ganzen Bruch, z. B. -5/3";
// The limit is strict: "2 4/4" is refused like "2 5/4", because 4/4 is not smaller than 1.
const std::string kImproper =
    "' ist keine gemischte Zahl: Der Bruch nach der ganzen Zahl muss kleiner als 1 sein";
// Takes precedence over division by zero: "1 0/0" gets this message, while "2 3/0", whose
// numerator starts properly, is reported as a division by zero.
const std::string kMixedNumerator =
    "' ist keine gemischte Zahl: Der Zähler nach der ganzen Zahl beginnt mit einer Ziffer von "
    "1 bis 9";
const std::string kNoPercentage = "': Vor dem Prozentzeichen steht keine Zahl";

// Which message wins depends on the digits after the blank. In "1 000/3" a group of three that
// cannot be a mixed number's numerator is taken for digit grouping, and so is "12 345/5", since
// 345/5 is not below 1. In "2 05/8" there are two digits, so the leading 0 is named instead. A
// percent sign stays in the suggestion: "1 000/3 %" leads to "1000/3 %".
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedFormTest,
    testing::Values(
        RefusedForm{"1 000/3", "'1 000/3" + kGroups + ", also 1000/3"},
        RefusedForm{"10 000/7", "'10 000/7" + kGroups + ", also 10000/7"},
        RefusedForm{"1 024/2048", "'1 024/2048" + kGroups + ", also 1024/2048"},
        RefusedForm{"12 345/5", "'12 345/5" + kGroups + ", also 12345/5"},
        RefusedForm{"1 000 000/3", "'1 000 000/3" + kGroups + ", also 1000000/3"},
        RefusedForm{"1/1 000", "'1/1 000" + kGroups + ", also 1/1000"},
        RefusedForm{" -1 000 / 3 ", "' -1 000 / 3 " + kGroups + ", also -1000 / 3"},
        RefusedForm{"1 000 %", "'1 000 %" + kGroups + ", also 1000 %"},
        RefusedForm{"1 000,5 %", "'1 000,5 %" + kGroups + ", also 1000,5 %"},
        RefusedForm{"1 000 000 000 000 000 000 000 000 000 000 000 000 000/3",
                    "'1 000 000 000 000 000 000 000 000 000 000 000 000 000/3" + kGroups},
        RefusedForm{"1\u00A0000/3", "'1 000/3" + kGroups + ", also 1000/3"},
        RefusedForm{"2 5/4", "'2 5/4" + kImproper}, RefusedForm{"2 4/4", "'2 4/4" + kImproper},
        RefusedForm{"2 0/8", "'2 0/8" + kMixedNumerator},
        RefusedForm{"2 05/8", "'2 05/8" + kMixedNumerator},
        RefusedForm{"1 0/0", "'1 0/0" + kMixedNumerator},
        RefusedForm{"1,5/3", "'1,5/3" + kWholeTerms}, RefusedForm{"1/0,5", "'1/0,5" + kWholeTerms},
        RefusedForm{"0,5/2", "'0,5/2" + kWholeTerms}, RefusedForm{"3/4e2", "'3/4e2" + kWholeTerms},
        RefusedForm{"1e2/3", "'1e2/3" + kWholeTerms},
        RefusedForm{"1/0,(3)", "'1/0,(3)" + kWholeTerms}, RefusedForm{"5/-3", "'5/-3" + kSign},
        RefusedForm{"3/+4", "'3/+4" + kSign}, RefusedForm{"2 -1/2", "'2 -1/2" + kSign},
        RefusedForm{"1/3/4", "'1/3/4' ist kein Bruch: Ein Bruch hat genau einen Bruchstrich"},
        RefusedForm{"3/4/", "'3/4/' ist kein Bruch: Ein Bruch hat genau einen Bruchstrich"},
        RefusedForm{"3/", "'3/" + kNoFraction}, RefusedForm{"/4", "'/4" + kNoFraction},
        RefusedForm{"/", "'/" + kNoFraction}, RefusedForm{"a/b", "'a/b" + kNoFraction},
        RefusedForm{"- 3/4", "'- 3/4" + kNoFraction},
        RefusedForm{"2 3 4/5", "'2 3 4/5" + kNoFraction},
        RefusedForm{"2,5 1/2", "'2,5 1/2" + kNoFraction},
        RefusedForm{"3\t/4", "'3[U+0009]/4" + kNoFraction},
        RefusedForm{"\t3/4", "'[U+0009]3/4" + kNoFraction}, RefusedForm{"%", "'%" + kNoPercentage},
        RefusedForm{" %", "' %" + kNoPercentage}, RefusedForm{"5 %%", "'5 %%" + kNoPercentage},
        RefusedForm{"5 % %", "'5 % %" + kNoPercentage},
        RefusedForm{"(3) %", "'(3) %" + kNoPercentage},
        RefusedForm{"0,(3 %", "'0,(3 %" + kNoPercentage},
        RefusedForm{"12,5\u200B%", "'12,5[U+200B]%" + kNoPercentage},
        RefusedForm{"5 \u2030 %", "'5 \u2030 %" + kNoPercentage},
        RefusedForm{"abc \u2030", "'abc \u2030': Vor dem Promillezeichen steht keine Zahl"},
        RefusedForm{"2 5/4 %", "'2 5/4 %" + kImproper},
        RefusedForm{"1 000/3 %", "'1 000/3 %" + kGroups + ", also 1000/3 %"},
        RefusedForm{"1\u20443\u22154",
                    "'1/3/4' ist kein Bruch: Ein Bruch hat genau einen Bruchstrich"},
        RefusedForm{"5\u2044\u20133", "'5/-3" + kSign},
        RefusedForm{"1\u00A0000\u20443", "'1 000/3" + kGroups + ", also 1000/3"}),
    [](const testing::TestParamInfo<RefusedForm>& info) {
        // The texts hold blanks and slashes, which a test name may not. Numbering by position
        // means that a row inserted in the middle renames the rows after it.
        return "row_" + std::to_string(info.index);
    });

// The numerator does not matter, so "0/0" counts as well, and a denominator of several zeros is
// still zero. The rule also holds inside mixed numbers and percentages. The message stands alone
// here; a check puts the side and its text in front of it.
TEST(ExactFormTest, ADenominatorOfZeroCannotDivide) {
    for (const char* text : {"4/0", "0/0", "-4/000", "2 3/0", "3/0 %", "2 1/0 \u2030"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reference::ReadExactForm(text, ",").kind, Kind::kZeroDivide);
        ExpectError<reading::EZeroDivide>([&] { FractionOfText(text, U','); },
                                          "Durch 0 kann man nicht teilen.");
    }
}

// Ends the refusals of a check as well, after the side and its text. The lower bound has the minus
// sign U+2212, so a hyphen here would not match.
const char* const kBeyond32Bits =
    "Zähler und Nenner des gekürzten Bruchs müssen zwischen \u22122147483648 und 2147483647 "
    "liegen";

// A result beyond 32 bits after reducing has no floating point to blame: the message names
// the bounds.
TEST(ExactFormTest, AResultBeyond32BitsNamesTheBounds) {
    // Several texts miss the bounds by one: "4294967296/2" is 2147483648, although its negative is
    // accepted above, and "1 1/2147483647" is 2147483648/2147483647. "1/21474837 %" has a small
    // denominator until the percent sign makes it 2147483700. The 40 ones over 41 threes share no
    // factor, so reducing does not help.
    const std::string refused[] = {
        "1/2147483648",     "2147483648/1",     "4294967296/2",
        "-4294967298/2",    "1 1/2147483647",   std::string(40, '1') + "/" + std::string(41, '3'),
        "2147483648 1/2",   "0,0000000001 %",   "1e-400 %",
        "0,(1234567891) %", "214748364800 %",   "1/3000000000",
        "1/21474837 %",     "214748364800/1 %", "21474836480000 1/2 \u2030",
        "-2147483649/1",    "1 1/2147483648 %",
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        // Confirms with the reference that the fraction is too large and not malformed, so a
        // mistyped row cannot pass for another reason.
        EXPECT_EQ(reference::ReadExactForm(text, ",").kind, Kind::kTooLarge);
        ExpectError<reading::EInvalidOp>([&] { FractionOfText(text, U','); }, kBeyond32Bits);
    }
}

// Where the separator is a form's own mark, the text is a decimal as before.
TEST(ExactFormTest, ASeparatorThatIsAMarkKeepsItsMeaning) {
    // With "/" as the separator, "0/5" means 0,5 and gives 1/2 instead of zero fifths. With "%" as
    // the separator, "2%5" is 2,5 and gives 5/2.
    EXPECT_EQ(FractionOfText("0/5", U'/'), (FractionResult{.numerator = 1, .denominator = 2}));
    EXPECT_EQ(FractionOfText("2%5", U'%'), (FractionResult{.numerator = 5, .denominator = 2}));
}

// Random fractions k·p / k·q for a common factor k of many digits: Euclid's steps on big
// terms must come back to p/q in lowest terms.
TEST(ExactFormTest, ReducesRandomBigTerms) {
    // The fixed seed repeats the same texts on each run. The engine's output is laid down by the
    // C++ standard and is reduced with %, whereas the results of a standard distribution may
    // differ between libraries.
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 300; ++i) {
        // Ranges from 1 to 2147483646, so the denominator is never 0 and fits 32 bits.
        const auto q = static_cast<std::int64_t>(random() % 2147483646 + 1);
        // May be 0, hence the zero flag in the expectation. Since p and q are both below 2^31, the
        // reduced fraction fits whatever the common factor is.
        const auto p = static_cast<std::int64_t>(random() % 2147483647);
        // A first digit from 1 to 9 keeps the factor from being 0, which would turn the text into
        // "0/0". With up to 59 digits appended below, it has at most 60.
        std::string factor = std::to_string(random() % 9 + 1);
        for (std::uint64_t digits = random() % 60; digits > 0; --digits) {
            factor += static_cast<char>('0' + random() % 10);
        }
        const reference::BigInt k = reference::FromDigits(factor);
        // Both terms carry the factor k, so the text's value is still p/q, though its terms can be
        // far beyond 64 bits.
        const std::string text =
            reference::ToDigits(Product(k, reference::FromDigits(std::to_string(p)))) + "/" +
            reference::ToDigits(Product(k, reference::FromDigits(std::to_string(q))));
        SCOPED_TRACE(text);
        // The expected terms come from the reference and not from p and q, which may share a
        // factor of their own: p = 6 and q = 8 must come back as 3/4.
        const reference::ExactForm expected = reference::ReadExactForm(text, ",");
        // Ends the test at once, because the value compared below has no meaning for another kind.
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
    // Both strings have the same length, so the nines are exactly three times the threes and the
    // first remainder of Euclid's steps is already 0.
    const std::string third(1'000'000, '3');
    const std::string nines(1'000'000, '9');
    EXPECT_EQ(FractionOfText(third + "/" + nines, U','),
              (FractionResult{.numerator = 1, .denominator = 3}));
    // 2 + 1/3 = 7/3, so the whole number has to be combined with a fraction whose terms are a
    // megabyte long.
    EXPECT_EQ(FractionOfText("2 " + third + "/" + nines, U','),
              (FractionResult{.numerator = 7, .denominator = 3}));
    // The appended 8 makes the denominator 30 times the numerator plus 8. The numerator is odd, so
    // the two share no factor and the terms stay a million digits long.
    ExpectError<reading::EInvalidOp>([&] { FractionOfText(third + "/" + nines + "8", U','); },
                                     kBeyond32Bits);
    // A million zeros followed by a period of 0 is still zero: 0/1 with the flag set.
    EXPECT_EQ(FractionOfText("0," + std::string(1'000'000, '0') + "(0) %", U','),
              (FractionResult{.zeroInput = true, .numerator = 0, .denominator = 1}));
}

}  // namespace
