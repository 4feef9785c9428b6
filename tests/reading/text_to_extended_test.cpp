/*
 * Runs TextToExtended over a table of accepted texts, which must give the correctly rounded value
 * down to the sign of a zero, and a table of refused ones, which must be quoted as they came.
 * Single tests then cover what a table row cannot show: views that end inside a longer buffer, the
 * process's locale, separators that are no characters, and where the quoted input lies in the
 * message. The expected values rest on a long double with a 64-bit significand and a largest power
 * of ten of 10^4932.
 */
#include "reading/text_to_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/expect_error.h"
#include "support/halfway_far_out.h"
#include "support/joined.h"
#include "support/scoped_german_locale.h"

namespace {

using reading::TextToExtended;

constexpr char32_t kComma = U',';
// Two bytes in UTF-8, D9 AB, which lets a refused row offer the first byte without the second.
constexpr char32_t kArabicDecimal = U'\u066B';

// The part that both tables share. The separator comes last and has a default, so rows read under
// a comma leave it out.
struct TextCase {
    std::string name;
    std::string text;
    char32_t separator = kComma;
};

// As an aggregate with a base, a row needs inner braces for the TextCase part: {{"name", "text"},
// value}.
struct AcceptedCase : TextCase {
    long double value = 0;
};

// Some rows are a megabyte long, so a failure shows the first 60 bytes and an ellipsis.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << '"' << c.text.substr(0, 60) << (c.text.size() > 60 ? "…" : "") << '"';
}

// The overload for TextCase does not serve here by itself: GoogleTest's own template matches
// AcceptedCase exactly and would win over a conversion to the base.
void PrintTo(const AcceptedCase& c, std::ostream* out) {
    // Without the cast this overload would call itself without end.
    PrintTo(static_cast<const TextCase&>(c), out);
}

// Shared by both tables. The case type is named at each use, as in NameOf<AcceptedCase>, because a
// bare template name gives the macro no type to deduce.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// 1 + 2^-64 lies halfway between 1 and the next extended value: ties go to even, 1. Any
// nonzero digit after it, however far out, tips it upwards.
constexpr char kHalfwayAboveOne[] =
    "1,0000000000000000000542101086242752217003726400434970855712890625";

// Builds the rows at run time, since many texts are put together from long runs of digits.
// Exponents reach 4999 because a further digit is read while the value so far is below 500: 499
// takes one more 9. A result too small for the format is accepted as zero, as with "1e-4999",
// whereas one too large belongs in the refused table.
std::vector<AcceptedCase> AcceptedCases() {
    const long double aboveOne = std::nextafter(1.0L, 2.0L);
    const std::string farOut = HalfwayFarOut();
    // A view into farOut, which therefore has to stay a named local until the rows are built. The
    // e-4999 row cuts it after 4999 digits, and its exponent moves the separator back to the
    // front.
    const std::string_view farDigits = farOut;
    // The 16 hexadecimal digits fill the 64-bit significand, and the final 2 leaves its lowest bit
    // clear: this is the even neighbour of the tie.
    const long double tieToEven = 0x8.000000000000002p-11896L;
    return {
        {{"three_quarters", "0,75"}, 0.75L},
        {{"blanks_around", "  2,5  "}, 2.5L},
        {{"negative", "-0,5"}, -0.5L},
        {{"plus_sign", "+3"}, 3.0L},
        {{"one_tenth", "0,1"}, 0.1L},
        {{"four_decimals", "1,3427"}, 1.3427L},
        {{"separator_first", ",5"}, 0.5L},
        {{"separator_last", "5,"}, 5.0L},
        {{"lone_separator", ","}, 0.0L},
        {{"negative_lone_separator", "-,"}, -0.0L},
        {{"zero", "0"}, 0.0L},
        {{"negative_zero", "-0"}, -0.0L},
        {{"exponent_letter_alone", "1e"}, 1.0L},
        {{"exponent_sign_alone", "1E+"}, 1.0L},
        {{"exponent", "1,5e3"}, 1500.0L},
        {{"negative_exponent", "2,5E-1"}, 0.25L},
        {{"exponent_of_zero", ",e7"}, 0.0L},
        {{"leading_zeros", "007"}, 7.0L},
        {{"exponent_with_leading_zeros", "1e0000000000002"}, 100.0L},
        {{"exponent_499", "1e499"}, 1e499L},
        {{"exponent_minus_499", "1e-499"}, 1e-499L},
        {{"exponent_500", "1e500"}, 1e500L},
        {{"exponent_0500", "1e0500"}, 1e500L},
        {{"exponent_999", "1e999"}, 1e999L},
        {{"exponent_minus_999", "1e-999"}, 1e-999L},
        {{"exponent_1000", "1e1000"}, 1e1000L},
        {{"smallest_normal_power", "1e-4932"}, 1e-4932L},
        {{"largest_power", "1e4932"}, 1e4932L},
        {{"near_the_largest", "1,18e4932"}, 1.18e4932L},
        {{"denormal", "1e-4940"}, 1e-4940L},
        {{"below_the_denormals", "1e-4999"}, 0.0L},
        {{"far_below_the_denormals", "0," + std::string(6000, '0') + "1"}, 0.0L},
        // Up to 19 significant digits and powers of ten up to 10^27, exact in 64 bits, take
        // one rounding step; 10^28 is not exact, and rounding it first misreads 9e28 and 6e-28.
        {{"most_digits_in_one_step", "9999999999999999999"}, 9999999999999999999.0L},
        {{"most_digits_with_leading_zeros", "000,0009999999999999999999"},
         0.0009999999999999999999L},
        {{"one_digit_more", "99999999999999999999"}, 99999999999999999999.0L},
        {{"one_digit_more_after_the_separator", "9999999999,9999999999"}, 9999999999.9999999999L},
        {{"largest_power_in_one_step", "9e27"}, 9e27L},
        {{"smallest_power_in_one_step", "6e-27"}, 6e-27L},
        {{"most_digits_and_largest_power", "9999999999999999999e27"}, 9999999999999999999e27L},
        {{"most_digits_and_smallest_power", "9999999999999999999e-27"}, 9999999999999999999e-27L},
        {{"power_beyond_one_step", "9e28"}, 9e28L},
        {{"negative_power_beyond_one_step", "6e-28"}, 6e-28L},
        {{"fraction_digits_beyond_one_step", "0,6e-27"}, 6e-28L},
        // 2^64 + 1 lies halfway between two extended values: ties go to even.
        {{"tie_to_even", "18446744073709551617"}, 18446744073709551616.0L},
        {{"just_above_a_tie", "18446744073709551617,000000000000000000000001"},
         18446744073709551618.0L},
        {{"halfway_above_one", kHalfwayAboveOne}, 1.0L},
        {{"halfway_with_zeros", kHalfwayAboveOne + std::string(30'000, '0')}, 1.0L},
        {{"halfway_then_a_one", kHalfwayAboveOne + std::string("1")}, aboveOne},
        {{"halfway_then_zeros_and_a_one",
          Joined({kHalfwayAboveOne, std::string(30'000, '0'), "1"})},
         aboveOne},
        // A tie far out, typed as it is and with the largest exponents: all digits count.
        {{"tie_far_out", Joined({"0,", farDigits})}, tieToEven},
        {{"tie_far_out_with_e4999", Joined({"0,", std::string(4999, '0'), farDigits, "e4999"})},
         tieToEven},
        {{"tie_far_out_with_e_minus_4999",
          Joined({farDigits.substr(0, 4999), ",", farDigits.substr(4999), "e-4999"})},
         tieToEven},
        {{"megabyte_of_threes", "0," + std::string(1'000'000, '3')}, 1.0L / 3},
        {{"megabyte_of_zeros", Joined({"0,", std::string(1'000'000, '0'), "1e999"})}, 0.0L},
        // Separators of every length in UTF-8.
        {{"full_stop", "0.75", U'.'}, 0.75L},
        {{"arabic_separator", "0\u066B75", kArabicDecimal}, 0.75L},
        {{"arabic_separator_alone", "\u066B", kArabicDecimal}, 0.0L},
        {{"euro_sign", "1\u20AC5", U'\u20AC'}, 1.5L},
        {{"emoji",
          "1\U0001F600"
          "5",
          U'\U0001F600'},
         1.5L},
    };
}

class AcceptedTextTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedTextTest, GivesTheCorrectlyRoundedValue) {
    const AcceptedCase& c = GetParam();
    const long double value = TextToExtended(c.text, c.separator);
    // Compared without a tolerance: one unit in the last place is the very error that the tie rows
    // look for.
    EXPECT_EQ(value, c.value);
    // -0.0 equals 0.0, so the check above cannot tell "-0" from "0".
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
}

INSTANTIATE_TEST_SUITE_P(Texts, AcceptedTextTest, testing::ValuesIn(AcceptedCases()),
                         NameOf<AcceptedCase>);

// Several rows sit just past an accepted one. "1e4999" is read whole, but in "1e5000" the value
// reaches 500 after three digits, so the last 0 is left over and the text is refused. "1,18e4932"
// still fits the format and "1,2e4932" does not. The row with a NUL gives its length, since the
// literal would otherwise end at that byte.
std::vector<TextCase> RefusedCases() {
    return {
        {"empty", ""},
        {"blank", " "},
        {"letters", "abc"},
        {"tab_before", "\t1"},
        {"tab_after", "1\t"},
        {"grouping_dot", "1.000,5"},
        {"grouping_blank", "1 000"},
        {"blank_after_the_sign", "- 1"},
        {"two_signs", "--1"},
        {"plus_and_minus", "+-1"},
        {"exponent_alone", "e5"},
        {"sign_alone", "+"},
        {"two_exponents", "1e5e"},
        {"two_separators", "1,5,"},
        {"two_exponent_signs", "1e+-5"},
        {"hexadecimal", "0x10"},
        {"infinity", "inf"},
        {"not_a_number", "nan"},
        {"nul_inside", std::string("1\0", 2)},
        {"blank_before_the_separator", "1 ,5"},
        {"letter_among_blanks", " 1,5x "},
        {"umlaut", "\xC3\xA4"},
        // Exponent digits are read while the exponent stays below 500.
        {"exponent_5000", "1e5000"},
        {"exponent_minus_5000", "1e-5000"},
        {"exponent_9999", "1e9999"},
        {"exponent_a_million", "1e1000000"},
        // Beyond the extended range.
        {"beyond_the_range", "1e4933"},
        {"beyond_the_range_in_digits", "-1" + std::string(4933, '0')},
        {"beyond_the_range_with_exponent", "1,2e4932"},
        {"megabyte_then_a_letter", std::string(1'000'000, '7') + "x"},
        // Only the given separator, and only the whole of it.
        {"full_stop_under_a_comma", "0.75"},
        {"comma_under_a_full_stop", "0,75", U'.'},
        {"first_byte_of_the_separator",
         "0\xD9"
         "75",
         kArabicDecimal},
    };
}

class RefusedTextTest : public testing::TestWithParam<TextCase> {};

// The expected quotation is the text with its blanks: " 1,5x " has to come back with both,
// although blanks around a number are accepted.
TEST_P(RefusedTextTest, IsRefusedQuotedUntrimmed) {
    const TextCase& c = GetParam();
    ExpectRefused([&] { TextToExtended(c.text, c.separator); }, c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedTextTest, testing::ValuesIn(RefusedCases()),
                         NameOf<TextCase>);

// A view has no terminating NUL, so a scanner that looks for one would run on into the rest of the
// buffer. Cut after one character, "1,5e3x" has to give 1, and after five 1500.
TEST(TextToExtendedTest, ReadsOnlyTheCharactersOfTheViewItIsGiven) {
    const std::string_view text = "1,5e3x";
    EXPECT_EQ(TextToExtended(text.substr(0, 1), kComma), 1.0L);
    EXPECT_EQ(TextToExtended(text.substr(0, 4), kComma), 1.5L);
    EXPECT_EQ(TextToExtended(text.substr(0, 5), kComma), 1500.0L);
    ExpectRefused([&] { TextToExtended(text.substr(0, 0), kComma); }, "");
    // Bytes right after the view that the scanner would take: an exponent, a sign, a blank.
    for (const std::string_view longer : {"1e5", "1-", "1 ", "1e-5", "1e+5"}) {
        SCOPED_TRACE(longer);
        // Keeps the exponent letter where there is one: "1e5" becomes "1e", which reads as 1,
        // while reading one byte too many would give 100000.
        const std::string_view view = longer.substr(0, longer[1] == 'e' ? 2 : 1);
        EXPECT_EQ(TextToExtended(view, kComma), 1.0L);
    }
}

// A GUI application takes the process's locale from the user's environment; the
// conversion must read the same values under it.
TEST(TextToExtendedTest, DoesNotDependOnTheProcessLocale) {
    // Declared before the checks so that it lives through all of them. A machine without such a
    // locale skips the test, as the checks would prove nothing there.
    ScopedGermanLocale german;
    if (!german.active()) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    EXPECT_EQ(TextToExtended("0,75", kComma), 0.75L);
    EXPECT_EQ(TextToExtended("-1,5e3", kComma), -1500.0L);
    // German formatting uses the point for grouping, so this would go wrong if the locale and not
    // the argument chose the separator.
    EXPECT_EQ(TextToExtended("0.75", U'.'), 0.75L);
    // Two ways to the same value: 31 digits without an exponent, and one digit with a power beyond
    // the 10^27 of the single rounding step.
    EXPECT_EQ(TextToExtended("1" + std::string(30, '0'), kComma), TextToExtended("1e30", kComma));
    ExpectRefused([] { TextToExtended("1.000,5", kComma); }, "1.000,5");
}

// A surrogate and the first value past U+10FFFF. The text "1" is readable, so the separator alone
// can cause the exception, and its type differs from the EConvertError for unreadable text.
TEST(TextToExtendedTest, RejectsSeparatorsThatAreNoCharacters) {
    EXPECT_THROW(TextToExtended("1", char32_t{0xD800}), std::invalid_argument);
    EXPECT_THROW(TextToExtended("1", char32_t{0x110000}), std::invalid_argument);
}

// The error gives the place of the input in its message as offset and length. The samples make
// guessing that place from the message hard: one holds quotation marks itself, and one has 40,000
// blanks that must neither be trimmed nor shortened.
TEST(TextToExtendedTest, MarksTheQuotedInputInItsMessage) {
    for (const std::string& text : {std::string(), std::string("'x'"), std::string(40'000, ' ')}) {
        try {
            // The added x makes each text unreadable, the empty one included.
            TextToExtended(text + "x", kComma);
            // Without this line a text that was accepted would pass the test unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const reading::EConvertError& error) {
            const reading::QuotedPart quoted = error.quoted();
            // The opening quotation mark takes offset 0.
            EXPECT_EQ(quoted.offset, 1u);
            EXPECT_EQ(error.message().substr(quoted.offset, quoted.length), text + "x");
        }
    }
}

}  // namespace
