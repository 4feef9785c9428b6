// Numbers typed in digit groups, as print writes them: refused with the way to type them
// wherever a plain or repeating decimal is read, and only where the groups are certain.

#include "reading/digit_groups.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/text_conversion.h"
#include "support/expect_error.h"

namespace {

// Each tail starts with the mark that closes the quoted input, so a row builds its message as an
// opening mark, the text and a tail. "1 000" gives '1 000': Die Ziffern einer Zahl werden ohne
// Leerzeichen getippt, and the row then adds ", also 1000".
const std::string kBlanks = "': Die Ziffern einer Zahl werden ohne Leerzeichen getippt";
const std::string kPoints = "': Die Ziffern einer Zahl werden ohne Punkte getippt";
const std::string kNoPercentage = "': Vor dem Prozentzeichen steht keine Zahl";
// 40 digits and a decimal part: too long to be written out again as the way to type it.
const std::string kLongPointGroups = "1.000.000.000.000.000.000.000.000.000.000.000.000.000,5";

// One text with the separator it is read under. The name becomes part of the test's name, so it
// has to be unique within the table and made of letters, digits and underscores.
struct GroupsCase {
    const char* name;
    std::string text;
    char32_t separator;
    std::string message;  // empty for the plain decimal's refusal
};

// GoogleTest finds this overload by the argument's type and shows the text in quotes, so that
// blanks at its ends stand out in a failure.
void PrintTo(const GroupsCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DigitGroupsTest : public testing::TestWithParam<GroupsCase> {};

// The texts go in through core::FractionOfText and not through the functions of digit_groups.h, so
// a row also fails if the reading code stops asking about groups.
TEST_P(DigitGroupsTest, RefusesWithTheWayToTypeIt) {
    const GroupsCase& c = GetParam();
    // An empty message selects the check for the plain refusal, which needs just the text. A
    // percentage without groups is refused in words of its own, so those rows carry a message even
    // though they name no way to type the number.
    if (c.message.empty()) {
        ExpectRefused([&] { core::FractionOfText(c.text, c.separator); }, c.text);
    } else {
        ExpectError<reading::EConvertError>([&] { core::FractionOfText(c.text, c.separator); },
                                            c.message);
    }
}

// Rows come in near pairs that mark where groups become certain. Under a comma, "1.000,5" has a
// group point followed by the separator and "1.000.000" has two points, so both are named as
// groups; "1.500" might be a decimal typed with a point and gets the plain refusal. A blank
// separates no decimals, so "1 000" is enough by itself. The lead has at most three digits and
// each later group exactly three: "1000.000,5" and "1 0000" fall outside.
INSTANTIATE_TEST_SUITE_P(
    Texts, DigitGroupsTest,
    testing::Values(
        // Blanks between groups, under any separator.
        GroupsCase{"blank_groups", "1 000", U',', "'1 000" + kBlanks + ", also 1000"},
        GroupsCase{"blank_groups_signed_among_blanks", " -12 345 678 ", U',',
                   "' -12 345 678 " + kBlanks + ", also -12345678"},
        GroupsCase{"blank_groups_with_a_decimal_part", "1 000,5", U',',
                   "'1 000,5" + kBlanks + ", also 1000,5"},
        GroupsCase{"blank_groups_with_a_period", "1 000,(3)", U',',
                   "'1 000,(3)" + kBlanks + ", also 1000,(3)"},
        GroupsCase{"blank_groups_with_an_exponent", "1 000e3", U',',
                   "'1 000e3" + kBlanks + ", also 1000e3"},
        GroupsCase{"blank_groups_under_a_point", "1 000.5", U'.',
                   "'1 000.5" + kBlanks + ", also 1000.5"},
        GroupsCase{"pasted_blank_groups", "1\u202F000", U',', "'1 000" + kBlanks + ", also 1000"},
        GroupsCase{"blank_groups_of_a_percentage", "1 000 %", U',',
                   "'1 000 %" + kBlanks + ", also 1000 %"},
        // Points between groups, where the separator is the comma: before it, or twice.
        GroupsCase{"point_groups", "1.000,5", U',', "'1.000,5" + kPoints + ", also 1000,5"},
        GroupsCase{"point_groups_twice", "1.000.000", U',',
                   "'1.000.000" + kPoints + ", also 1000000"},
        GroupsCase{"point_groups_signed", "-12.345.678,25", U',',
                   "'-12.345.678,25" + kPoints + ", also -12345678,25"},
        GroupsCase{"point_groups_with_a_period", "12.345,6(7)", U',',
                   "'12.345,6(7)" + kPoints + ", also 12345,6(7)"},
        GroupsCase{"point_groups_of_a_percentage", "1.000,5 %", U',',
                   "'1.000,5 %" + kPoints + ", also 1000,5 %"},
        GroupsCase{"point_groups_of_a_per_mille", "1.000.000 \u2030", U',',
                   "'1.000.000 \u2030" + kPoints + ", also 1000000 \u2030"},
        GroupsCase{"point_groups_too_long_to_repeat", kLongPointGroups, U',',
                   "'" + kLongPointGroups + kPoints},
        // What may be meant otherwise is the plain refusal.
        GroupsCase{"point_as_a_separator", "1.5", U',', ""},
        GroupsCase{"one_point_group_alone", "1.500", U',', ""},
        GroupsCase{"point_group_of_four", "1.0000,5", U',', ""},
        GroupsCase{"point_group_of_two", "1.00,5", U',', ""},
        GroupsCase{"lead_of_four", "1000.000,5", U',', ""},
        GroupsCase{"point_after_the_separator", "1.000,5.5", U',', ""},
        GroupsCase{"point_groups_then_digits", "1.000.0000", U',', ""},
        GroupsCase{"point_groups_under_a_point", "1.000,5", U'.', ""},
        GroupsCase{"point_groups_twice_under_a_point", "1.000.000", U'.', ""},
        GroupsCase{"comma_groups_under_a_point", "1,000.5", U'.', ""},
        GroupsCase{"blank_group_of_four", "1 0000", U',', ""},
        GroupsCase{"blank_groups_then_a_letter", "1 000x", U',', ""},
        GroupsCase{"blank_groups_then_another_separator", "1 000.5", U',', ""},
        GroupsCase{"blank_groups_then_a_blank", "1 000 x", U',', ""},
        GroupsCase{"point_as_a_separator_of_a_percentage", "1.5 %", U',', "'1.5 %" + kNoPercentage},
        GroupsCase{"blank_groups_then_a_letter_in_a_percentage", "1 000x %", U',',
                   "'1 000x %" + kNoPercentage}),
    [](const testing::TestParamInfo<GroupsCase>& info) { return std::string(info.param.name); });

// The table's runs are registered as Texts/DigitGroupsTest, so this plain test can share the suite
// name without mixing two fixtures in one suite.
TEST(DigitGroupsTest, TakesOutOnlyMarksBetweenDigits) {
    // The blank before the percent sign has no digit after it and stays.
    EXPECT_EQ(reading::WithoutDigitGroups("-1 000 %"), "-1000 %");
    EXPECT_EQ(reading::WithoutGroupPoints("1.000.000,5 %"), "1000000,5 %");
    // Neither point has a digit on both sides: one opens the text, the other ends it.
    EXPECT_EQ(reading::WithoutGroupPoints(".5."), ".5.");
    // The second point stands between digits as well, yet it stays because it comes after the
    // comma.
    EXPECT_EQ(reading::WithoutGroupPoints("1.000,5.5"), "1000,5.5");
}

}  // namespace
