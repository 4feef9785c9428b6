// What a pupil reads for each input, word for word, against a file of its own in
// tests/expected/: a change of wording shows in review as a diff of those files.
// DEZIMALBRUCH_WRITE_EXPECTED=1 writes the files from the code instead of comparing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "answer/click_answer.h"

namespace {

using answer::Box;
using answer::ClickAnswer;

// The text is a std::string because some rows build theirs from repeated digits. The name serves
// twice, for the file and for the test.
struct Input {
    const char* name;  // the expected file's name, without ".txt"
    std::string text;
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << '"' << input.text << '"';
}

// Repeats bytes, so a block may be more than one character: a 9 with its combining overline is 3
// bytes, and 32 of them are 96 bytes but 32 digits. Zero times gives an empty text.
std::string Repeated(std::string_view block, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += block;
    }
    return text;
}

// These words go into the heading of the box's section, so changing one changes the expected files
// of the inputs with that box.
const char* BoxName(Box box) {
    switch (box) {
        case Box::kNone:
            return "none";
        case Box::kMessage:
            return "message";
        case Box::kError:
            return "error";
        case Box::kVerdict:
            return "verdict";
    }
    // Reached for a value outside the four kinds; running off the end of a function that returns a
    // value would be undefined behaviour.
    return "?";
}

// One heading line a section, so that a diff names the part whose wording changed.
void AppendSection(std::string& file, std::string_view heading, const std::string& text) {
    file += "=== ";
    file += heading;
    file += " ===\n";
    // An empty text leaves its heading alone, without a blank line. The section is still there, so
    // a text that disappears shows as lines removed under their own heading.
    if (!text.empty()) {
        file += text;
        file += '\n';
    }
}

// Takes all sections from a single answer. Their order is part of the files: swapping two would
// change each file.
std::string WrittenFor(const std::string& text) {
    const ClickAnswer answer = ClickAnswer::To(text, U',');
    std::string file;
    AppendSection(file, "input", text);
    // The kind stands in the heading, as in "=== box: verdict ===", so a change of kind shows even
    // where the wording stays.
    AppendSection(file, std::string("box: ") + BoxName(answer.OpensBox()), answer.BoxText());
    AppendSection(file, "summary", answer.Summary());
    AppendSection(file, "Rechenweg", answer.RechenwegText());
    AppendSection(file, "spoken Rechenweg", answer.SpokenRechenwegText());
    return file;
}

// The build must define the macro as the folder's path. A relative one would depend on the
// directory the tests are started from.
const std::filesystem::path kExpectedFolder = DEZIMALBRUCH_EXPECTED_DIR;

// ExpectedFilesTest adds the same ending by itself, so the two have to change together.
std::filesystem::path ExpectedFile(const Input& input) {
    return kExpectedFolder / (std::string(input.name) + ".txt");
}

bool WritesExpected() {
    const char* write = std::getenv("DEZIMALBRUCH_WRITE_EXPECTED");
    // An unset variable gives null, which must be ruled out before a string_view is made of it. A
    // value other than exactly 1, such as 0 or true, still compares.
    return write != nullptr && std::string_view(write) == "1";
}

// getline drops the line feed, so a text gives the same lines with or without one at its end. A
// carriage return stays in its line and counts as a difference.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Where the texts part, for the failure's message: the first line that differs.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = LinesOf(expected);
    const std::vector<std::string> got = LinesOf(actual);
    std::size_t line = 0;
    // Stops at the first unequal line or at the end of the shorter text; line is then the number
    // of equal lines before it.
    while (line < want.size() && line < got.size() && want[line] == got[line]) {
        ++line;
    }
    // Captures line by value, so it has to be made after the loop above. For a text that ended
    // early it says so instead of reading beyond the vector.
    const auto shown = [line](const std::vector<std::string>& lines) {
        return line < lines.size() ? "\"" + lines[line] + "\"" : std::string("(end of file)");
    };
    // All lines are equal although the texts are not: what is left is a line feed at the very end,
    // which LinesOf() does not show.
    if (line == want.size() && line == got.size()) {
        return "the end: the same lines, but not the same line ends";
    }
    std::string section = "before any heading";
    // The last heading before the differing line wins. The lines up to there are equal in both
    // texts, so one list is enough. If the differing line is itself a heading, the section before
    // it is named.
    for (std::size_t i = 0; i < line && i < got.size(); ++i) {
        if (got[i].starts_with("=== ")) {
            section = got[i];
        }
    }
    return "line " + std::to_string(line + 1) + ", under " + section +
           "\n  expected: " + shown(want) + "\n  written:  " + shown(got);
}

class WrittenTextTest : public testing::TestWithParam<Input> {};

TEST_P(WrittenTextTest, ReadsAsItsExpectedFile) {
    const Input& input = GetParam();
    const std::filesystem::path path = ExpectedFile(input);
    const std::string written = WrittenFor(input.text);
    // Binary here and when writing, so line ends are not translated on Windows and the comparison
    // is byte for byte.
    std::ifstream in(path, std::ios::binary);
    // The extra brackets keep this from being parsed as the declaration of a function.
    const std::string expected((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // A failed open leaves the stream in a failed state, and the iterators read its buffer without
    // changing that state. So an existing but empty file counts as found and is reported as
    // different, not as missing.
    const bool found = static_cast<bool>(in) || !expected.empty();
    if (WritesExpected()) {
        std::filesystem::create_directories(kExpectedFolder);
        // Files that already match are left alone and keep their time of modification.
        if (!found || expected != written) {
            std::ofstream(path, std::ios::binary) << written;
        }
        return;
    }
    const std::string rewrite =
        "\n(DEZIMALBRUCH_WRITE_EXPECTED=1 tests/written_text_tests in the build folder writes "
        "the expected files from the code; review their diff)";
    if (!found) {
        // FAIL leaves the test, so a missing file is not reported a second time as a difference.
        FAIL() << path.string() << " is missing" << rewrite;
    }
    if (expected != written) {
        ADD_FAILURE() << path.string() << " differs from what the tool writes, first at "
                      << FirstDifference(expected, written) << rewrite;
    }
}

// Several rows stand on both sides of a limit. 524288 is 2 to the 19th, so 1/524288 ends at place
// 19; the next two denominators double it and end at places 20 and 21. 16777217 is 2 to the 24th
// plus 1, the first whole number a single cannot hold. Without the blank, 1000/ is 5 characters,
// so 35 and 36 digits after it give 40 and 41. A new row also needs its file, which the writing
// mode creates.
const Input kInputs[] = {
    // Plain decimals, held as a single: exact where the single is, rounded where not.
    {"decimal_three_quarters", "0,75"},
    {"decimal_twelve_and_a_half", "12,5"},
    {"decimal_negative_half", "-0,5"},
    {"decimal_in_lowest_terms", "0,53"},
    {"decimal_blanks_and_plus", " +2,50 "},
    {"decimal_exponent", "1,5e3"},
    {"decimal_rounded_fraction", "0,1234567891"},
    {"decimal_rounded_four_places", "1234,5678"},
    {"decimal_rounded_whole", "16777217"},
    {"decimal_rounded_to_zero", "1e-46"},
    {"decimal_zero", "0"},
    {"decimal_negative_zero", "-0"},
    {"whole_number", "12"},
    {"whole_number_below_ten_million", "9999999"},
    {"whole_number_ten_million", "10000000"},
    {"whole_number_from_ten_million", "12345678"},
    {"whole_number_negative_from_ten_million", "-87654321"},
    {"decimal_exponent_of_31_zeros", "0e" + std::string(31, '0')},
    // Repeating decimals.
    {"period_sixth", "0,1(6)"},
    {"period_third", "0,(3)"},
    {"period_nines", "0,(9)"},
    {"period_nines_after_a_digit", "0,1(9)"},
    {"period_seventh", "0,(142857)"},
    {"period_after_a_whole_number", "2,(36)"},
    {"period_negative_sixth", "-0,1(6)"},
    {"period_negative_zero", "-0,(0)"},
    {"period_overlined", "0,16\u0305"},
    {"period_expanded_to_30_digits", "12,(00418410041841)"},
    {"period_of_30_digits", "0,(004739336492890995260663507109)"},
    {"period_of_31_digits", "0,(0003582945180938731637405947689)"},
    {"period_of_96_digits",
     "0,(010309278350515463917525773195876288659793814432989690721649484536082474226804123711"
     "340206185567)"},
    {"period_overlined_long", "-033,7" + Repeated("9\u0305", 32)},
    {"period_too_long_for_32_bits", "0,(0000000001)"},
    // Fractions and mixed numbers, divided out in writing.
    {"fraction_six_eighths", "6/8"},
    {"fraction_sixth", "1/6"},
    {"fraction_seventh", "1/7"},
    {"fraction_three_eighths", "3/8"},
    {"fraction_zero", "0/5"},
    {"fraction_negative_zero", "-0/5"},
    {"fraction_whole", "-8/4"},
    {"fraction_ends_at_place_19", "1/524288"},
    {"fraction_ends_at_place_20", "1/1048576"},
    {"fraction_goes_on_after_place_20", "1/2097152"},
    {"fraction_repeats_at_place_20", "1/3541"},
    {"fraction_repeats_after_place_20", "1/43"},
    {"fraction_repeats_after_a_preperiod", "1/3750"},
    {"fraction_near_two_to_the_31", "1/2147483647"},
    {"fraction_largest", "2147483647/2147483646"},
    {"fraction_most_negative", "-2147483648/1"},
    {"fraction_longest_period", "1/2147483629"},
    {"fraction_terms_of_30_digits", std::string(30, '3') + "/" + std::string(30, '6')},
    {"fraction_terms_of_31_digits", std::string(31, '3') + "/" + std::string(31, '6')},
    {"mixed_number", "2 3/4"},
    {"mixed_number_negative", "-2 3/4"},
    {"mixed_number_of_long_terms", "5 " + std::string(40, '3') + "/" + std::string(40, '9')},
    // Percentages and per mille.
    {"percent_twelve_and_a_half", "12,5 %"},
    {"percent_of_a_mixed_number", "2 1/2 %"},
    {"percent_of_a_fraction", "1/3 %"},
    {"percent_repeating", "33,(3) %"},
    {"percent_negative", "-40 %"},
    {"percent_negative_zero", "-0 %"},
    {"percent_of_a_negative_zero_fraction", "-0/5 %"},
    {"mixed_number_negative_zero", "-0 1/5"},
    {"per_mille", "2 ‰"},
    {"per_mille_repeating", "-0,1(6) ‰"},
    // Hints: a period the digits suggest, a fraction they round.
    {"hint_rounded_seventh", "0,143"},
    {"hint_third", "0,333"},
    {"hint_sixth", "0,1666"},
    {"hint_two_digits", "0,4545"},
    {"hint_percent", "33,3 %"},
    {"hint_percent_rounded", "14,29 %"},
    // Checks with "=": right, and each kind of wrong answer.
    {"check_right", "0,75 = 3/4"},
    {"check_not_reduced", "0,75 = 6/8"},
    {"check_improper", "2,75 = 11/4"},
    {"check_right_decimal", "1/2 = 0,5"},
    {"check_preperiod_forgotten", "0,1(6) = 16/99"},
    {"check_preperiod_forgotten_as_decimal", "1/6 = 0,(16)"},
    {"check_period_ignored", "0,(3) = 3/10"},
    {"check_period_left_out", "1/7 = 0,142857"},
    {"check_nines_wrong", "0,(123) = 123/99"},
    {"check_power_of_ten_wrong", "0,75 = 75/10"},
    {"check_percent_not_divided", "12,5 % = 25/2"},
    {"check_percent_not_divided_as_percent", "1/8 = 1,25 %"},
    {"check_per_mille_not_divided", "2 ‰ = 1/50"},
    {"check_sign_lost", "-0,5 = 1/2"},
    {"check_sign_added", "0,5 = -1/2"},
    {"check_reciprocal", "0,75 = 4/3"},
    {"check_rounded", "1/3 = 0,333"},
    {"check_rounded_task", "0,333 = 1/3"},
    {"check_wrong_without_a_reason", "0,75 = 3/5"},
    {"check_of_zero", "0 = 0/5"},
    // Refusals.
    {"refused_word", "drei"},
    {"refused_zero_denominator", "1/0"},
    {"refused_blank_groups", "1 000/3"},
    {"refused_blank_groups_suggestion_of_40", "1 000/" + std::string(35, '3')},
    {"refused_blank_groups_suggestion_of_41", "1 000/" + std::string(36, '3')},
    {"refused_point_groups", "1.000,5"},
    {"refused_improper_mixed_number", "2 5/4"},
    {"refused_mixed_numerator", "2 05/8"},
    {"refused_fraction_of_decimals", "1,5/3"},
    {"refused_sign_inside", "5/-3"},
    {"refused_two_slashes", "1/3/4"},
    {"refused_no_fraction", "a/b"},
    {"refused_no_percentage", "abc %"},
    {"refused_no_per_mille", "abc ‰"},
    {"refused_overflow", "1e39"},
    {"refused_beyond_32_bits", "3000000000/1"},
    {"refused_check_without_answer", "0,75 ="},
    {"refused_check_without_task", "= 3/4"},
    {"refused_check_twice", "0,75 = 3/4 = 6/8"},
    {"refused_check_answer_no_number", "0,75 = drei"},
    {"refused_check_answer_form", "0,75 = 3/0"},
    {"refused_check_task_beyond_32_bits", "0,0000000001 = 1"},
    {"refused_quote_of_101", std::string(101, 'x')},
    {"refused_quote_of_102", std::string(102, 'x')},
    // Counted in characters, not bytes: 101 of two bytes each stay whole.
    {"refused_quote_of_101_umlauts", Repeated("ä", 101)},
    {"refused_quote_of_102_umlauts", Repeated("ä", 102)},
};

INSTANTIATE_TEST_SUITE_P(Inputs, WrittenTextTest, testing::ValuesIn(kInputs),
                         [](const testing::TestParamInfo<Input>& info) {
                             // Lets one input be run alone, with a filter such as *decimal_zero.
                             return std::string(info.param.name);
                         });

// Each row has a file of its own, and each file a row: a renamed row leaves no file behind.
TEST(ExpectedFilesTest, BelongOneToEachInput) {
    // Holds the names with their ending, as the folder lists them, for the second loop.
    std::set<std::string> names;
    for (const Input& input : kInputs) {
        const std::string_view name = input.name;
        // With small letters only, no two names can differ just in case, which would be one file
        // on a file system that ignores it.
        EXPECT_TRUE(std::all_of(
            name.begin(), name.end(),
            [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }))
            << name << ": a file name of small letters, digits and underscores";
        // insert reports false for a name already there. Two rows of one name would share a file,
        // and in writing mode one would overwrite the other's text.
        EXPECT_TRUE(names.insert(std::string(name) + ".txt").second) << name << " twice";
    }
    // Goes from file to row; a row without a file fails in WrittenTextTest. Writing mode deletes
    // nothing, so a leftover has to be removed by hand. If the folder does not exist, the iterator
    // throws, which fails the test too.
    for (const auto& entry : std::filesystem::directory_iterator(kExpectedFolder)) {
        const std::string file = entry.path().filename().string();
        if (!names.contains(file)) {
            ADD_FAILURE() << entry.path().string()
                          << " belongs to no input of the table: remove it";
        }
    }
}

}  // namespace
