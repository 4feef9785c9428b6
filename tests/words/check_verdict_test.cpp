/*
 * Pins the exact German wording of verdicts, and the order of the steps that explain them, for
 * hand-picked checks. Each table row's text goes through core::CheckText with a comma as the
 * decimal mark. One suite compares the slip and the verdict's lines; the others turn the checked
 * text into a list of steps with StepsOf and look up lines in it by their step. The cases share no
 * state, so rows can be added or reordered freely, but a change of wording in the program has to
 * be repeated in the tables here.
 */
#include "words/check_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/text_conversion.h"
#include "reference/check_check.h"
#include "words/document.h"

namespace {

using core::Slip;

// A checked text, the slip the core finds and the verdict's lines, joined by line feeds.
struct Verdict {
    // Becomes the end of the test's name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    // A slip other than kNone does not mean a wrong answer: kNotReduced and kImproperFraction come
    // with verdicts that begin with "Richtig".
    Slip slip;
    const char* lines;
};

// Joining the lines lets one comparison catch a missing, extra or reordered line, and a failure
// shows the whole verdict.
std::string LinesOf(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        // The separator goes in front of a line once some text is there, so the result neither
        // starts nor ends with a line feed.
        joined += joined.empty() ? "" : "\n";
        joined += line;
    }
    return joined;
}

// Shows the typed check in GoogleTest's output instead of the struct's bytes. It has to stay in
// the namespace of Verdict to be found by argument-dependent lookup.
void PrintTo(const Verdict& verdict, std::ostream* out) {
    *out << '"' << verdict.text << '"';
}

// An empty fixture that only ties the rows to the test; the name must match the one in TEST_P and
// in the instantiation.
class CheckVerdictTest : public testing::TestWithParam<Verdict> {};

TEST_P(CheckVerdictTest, NamesTheVerdictAndTheSlip) {
    const Verdict& expected = GetParam();
    const core::CheckedText checked = core::CheckText(expected.text, U',');
    // Compared apart from the wording, so a failure tells whether the core found another slip or
    // the words for it changed.
    EXPECT_EQ(checked.check.slip, expected.slip);
    EXPECT_EQ(LinesOf(words::VerdictLines(checked, ",")), expected.lines);
    // The reference checker goes over the same text and reports by a string, so an empty one is
    // the expected outcome.
    EXPECT_EQ(CheckCheckedText(expected.text, U','), "");
}

// Several rows guard a border between two slips. "1/7 = 0,142857" stops after exactly one period
// and counts as a period left out, while "1/37 = 0,0270" has one digit more than the period 027
// and counts as rounded. "0,333 = 1/3" is wrong although 1/3 looks like the better number: the
// task is exactly 333/1000. In "0,(123) = 123/99" two nines stand under three digits, so the
// answer is 1,(24). The row with pasted blanks shows that special spaces and minus signs are read,
// and that the verdict writes plain ones.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckVerdictTest,
    testing::Values(
        Verdict{"decimal_to_fraction", "0,75 = 3/4", Slip::kNone, "Richtig: 0,75 = 3/4."},
        Verdict{"period_to_fraction", "0,1(6) = 1/6", Slip::kNone, "Richtig: 0,1(6) = 1/6."},
        Verdict{"percentage_to_fraction", "12,5 % = 1/8", Slip::kNone, "Richtig: 12,5 % = 1/8."},
        Verdict{"decimal_to_mixed_number", "2,75 = 2 3/4", Slip::kNone, "Richtig: 2,75 = 2 3/4."},
        Verdict{"fraction_to_decimal", "3/8 = 0,375", Slip::kNone, "Richtig: 3/8 = 0,375."},
        Verdict{"fraction_to_period", "1/7 = 0,(142857)", Slip::kNone,
                "Richtig: 1/7 = 0,(142857)."},
        Verdict{"fraction_to_percentage", "1/8 = 12,5 %", Slip::kNone, "Richtig: 1/8 = 12,5 %."},
        Verdict{"beyond_a_single_exactly", "123456789 = 123456789", Slip::kNone,
                "Richtig: 123456789 = 123456789."},
        Verdict{"pasted_blanks_and_minus", "\u00a0\u22120,5\u202f=\u2009\u22121/2", Slip::kNone,
                "Richtig: -0,5 = -1/2."},
        Verdict{"not_reduced", "0,75 = 6/8", Slip::kNotReduced,
                "Richtig, aber noch nicht gekürzt: 6/8 = 3/4."},
        Verdict{"mixed_number_not_reduced", "2,75 = 2 6/8", Slip::kNotReduced,
                "Richtig, aber noch nicht gekürzt: 2 6/8 = 2 3/4."},
        Verdict{"mixed_number_not_reduced_with_a_pupils_hundredths", "2,75 = 2 75/100",
                Slip::kNotReduced, "Richtig, aber noch nicht gekürzt: 2 75/100 = 2 3/4."},
        Verdict{"improper_for_mixed", "2,75 = 11/4", Slip::kImproperFraction,
                "Richtig. Als gemischte Zahl: 11/4 = 2 3/4."},
        Verdict{"improper_fraction_task", "11/4 = 11/4", Slip::kNone, "Richtig: 11/4 = 11/4."},
        Verdict{"preperiod_forgotten", "0,1(6) = 16/99", Slip::kPreperiodForgotten,
                "Leider falsch. Richtig ist: 0,1(6) = 1/6.\n"
                "Deine Antwort: 16/99 = 0,(16).\n"
                "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                "wiederholen sich nicht."},
        Verdict{"preperiod_forgotten_again", "0,2(7) = 27/99", Slip::kPreperiodForgotten,
                "Leider falsch. Richtig ist: 0,2(7) = 5/18.\n"
                "Deine Antwort: 27/99 = 0,(27).\n"
                "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                "wiederholen sich nicht."},
        Verdict{"preperiod_forgotten_in_the_answer", "1/6 = 0,(16)", Slip::kPreperiodForgotten,
                "Leider falsch. Richtig ist: 1/6 = 0,1(6).\n"
                "Deine Antwort: 0,(16) = 16/99.\n"
                "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                "wiederholen sich nicht."},
        Verdict{"period_ignored", "0,(3) = 3/10", Slip::kPeriodIgnored,
                "Leider falsch. Richtig ist: 0,(3) = 1/3.\n"
                "Deine Antwort: 3/10 = 0,3.\n"
                "Du hast die Periode übersehen: Ihre Ziffern wiederholen sich unendlich oft, "
                "die Zahl endet nie."},
        Verdict{"period_of_two_ignored", "0,(45) = 45/100", Slip::kPeriodIgnored,
                "Leider falsch. Richtig ist: 0,(45) = 5/11.\n"
                "Deine Antwort: 45/100 = 0,45.\n"
                "Du hast die Periode übersehen: Ihre Ziffern wiederholen sich unendlich oft, "
                "die Zahl endet nie."},
        // Cut off after one period it is rounded too: the period is named first.
        Verdict{"period_left_out_before_rounded", "1/7 = 0,142857", Slip::kPeriodLeftOut,
                "Leider falsch. Richtig ist: 1/7 = 0,(142857).\n"
                "Deine Antwort: 0,142857 = 142857/1000000.\n"
                "Du hast die Periode weggelassen: Die Ziffern wiederholen sich unendlich oft, "
                "das zeigt die Klammer."},
        // One period typed with a further digit is a rounding, not a period left out.
        Verdict{"rounded_beyond_one_period", "1/37 = 0,0270", Slip::kRounded,
                "Leider falsch. Richtig ist: 1/37 = 0,(027).\n"
                "Deine Antwort: 0,0270 = 27/1000.\n"
                "Das ist gerundet, aber nicht gleich: 1/37 = 0,(027) ≈ 0,0270."},
        Verdict{"wrong_nines", "0,(123) = 123/99", Slip::kWrongNines,
                "Leider falsch. Richtig ist: 0,(123) = 41/333.\n"
                "Deine Antwort: 123/99 = 1,(24).\n"
                "Die Anzahl der Neunen stimmt nicht: Unter die Periode gehören so viele Neunen, "
                "wie sie Ziffern hat."},
        Verdict{"power_of_ten_too_small", "0,75 = 75/10", Slip::kPowerOfTen,
                "Leider falsch. Richtig ist: 0,75 = 3/4.\n"
                "Deine Antwort: 75/10 = 7,5.\n"
                "Die Zehnerpotenz passt nicht zu den Nachkommastellen: So viele "
                "Nachkommastellen, so viele Nullen."},
        Verdict{"power_of_ten_one_short", "0,125 = 125/100", Slip::kPowerOfTen,
                "Leider falsch. Richtig ist: 0,125 = 1/8.\n"
                "Deine Antwort: 125/100 = 1,25.\n"
                "Die Zehnerpotenz passt nicht zu den Nachkommastellen: So viele "
                "Nachkommastellen, so viele Nullen."},
        Verdict{"percent_not_divided", "12,5 % = 25/2", Slip::kPercentNotDivided,
                "Leider falsch. Richtig ist: 12,5 % = 1/8.\n"
                "Deine Antwort: 25/2 = 12,5.\n"
                "Prozent heißt durch 100: 12,5 % = 12,5/100 = 1/8."},
        Verdict{"percent_answer_by_ten", "1/8 = 1,25 %", Slip::kPercentNotDivided,
                "Leider falsch. Richtig ist: 1/8 = 12,5 %.\n"
                "Deine Antwort: 1,25 % = 1/80.\n"
                "Prozent heißt durch 100: 12,5 % = 12,5/100 = 1/8."},
        Verdict{"per_mille_by_hundred", "2 ‰ = 1/50", Slip::kPerMilleNotDivided,
                "Leider falsch. Richtig ist: 2 ‰ = 1/500.\n"
                "Deine Antwort: 1/50 = 0,02.\n"
                "Promille heißt durch 1000: 2 ‰ = 2/1000 = 1/500."},
        Verdict{"sign_lost", "-0,5 = 1/2", Slip::kSignLost,
                "Leider falsch. Richtig ist: -0,5 = -1/2.\n"
                "Deine Antwort: 1/2 = 0,5.\n"
                "Du hast das Vorzeichen vergessen: Eine negative Zahl bleibt beim Umwandeln "
                "negativ."},
        Verdict{"sign_added", "0,5 = -1/2", Slip::kSignAdded,
                "Leider falsch. Richtig ist: 0,5 = 1/2.\n"
                "Deine Antwort: -1/2 = -0,5.\n"
                "Das Vorzeichen stimmt nicht: Eine positive Zahl bleibt beim Umwandeln "
                "positiv."},
        Verdict{"reciprocal", "0,75 = 4/3", Slip::kReciprocal,
                "Leider falsch. Richtig ist: 0,75 = 3/4.\n"
                "Deine Antwort: 4/3 = 1,(3).\n"
                "Das ist der Kehrwert: Zähler und Nenner sind vertauscht."},
        Verdict{"rounded_answer", "1/3 = 0,333", Slip::kRounded,
                "Leider falsch. Richtig ist: 1/3 = 0,(3).\n"
                "Deine Antwort: 0,333 = 333/1000.\n"
                "Das ist gerundet, aber nicht gleich: 1/3 = 0,(3) ≈ 0,333."},
        Verdict{"rounded_task", "0,333 = 1/3", Slip::kRounded,
                "Leider falsch. Richtig ist: 0,333 = 333/1000.\n"
                "Deine Antwort: 1/3 = 0,(3).\n"
                "Das ist gerundet, aber nicht gleich: 1/3 = 0,(3) ≈ 0,333."},
        Verdict{"rounded_up", "2/3 = 0,67", Slip::kRounded,
                "Leider falsch. Richtig ist: 2/3 = 0,(6).\n"
                "Deine Antwort: 0,67 = 67/100.\n"
                "Das ist gerundet, aber nicht gleich: 2/3 = 0,(6) ≈ 0,67."},
        Verdict{"no_slip_explains", "0,75 = 3/5", Slip::kNone,
                "Leider falsch. Richtig ist: 0,75 = 3/4.\n"
                "Deine Antwort: 3/5 = 0,6."},
        Verdict{"no_slip_explains_mixed", "2,75 = 2 3/5", Slip::kNone,
                "Leider falsch. Richtig ist: 2,75 = 2 3/4.\n"
                "Deine Antwort: 2 3/5 = 2,6."}),
    [](const testing::TestParamInfo<Verdict>& info) { return std::string(info.param.name); });

// The steps of a check, as Strg+R shows them.
words::Document StepsOf(const char* text) {
    // Follows the program's own order: check the whole text, convert the task's part of it, then
    // build the steps from both.
    const core::CheckedText checked = core::CheckText(text, U',');
    // Converts the task as the check split it off from the input, so both results speak of the
    // same task.
    const core::Conversion task = core::ConvertText(checked.typed.taskText, U',');
    return words::CheckRechenwegOf(&task, checked, ",");
}

// Returns end() when no line has the step, so callers assert that before they read through the
// iterator. It points into the document passed in, which therefore has to be a named variable and
// not a temporary.
words::Document::const_iterator FirstOf(const words::Document& steps, words::Step step) {
    return std::find_if(steps.begin(), steps.end(),
                        [step](const words::Line& line) { return line.step == step; });
}

// Where a check's steps put the pupil's mistake: right after the step where the pupil's way
// parts from the task's, after its heading and its equations alike. The line before the
// mistake is given, or nothing where the mistake follows the task's last step.
struct MistakeAt {
    const char* name;
    const char* text;
    // The step that the line directly before the mistake belongs to. A step can have several
    // lines, such as a heading and equations, which all carry the same value.
    words::Step step;
    // The exact text of that line, which tells the last line of a step from an earlier one.
    const char* lineBefore;
};

// Rows print as the typed check, which names a failing case better than its bytes would.
void PrintTo(const MistakeAt& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class CheckStepsTest : public testing::TestWithParam<MistakeAt> {};

// Finds the first line marked as the mistake and looks at its two neighbours: the one before must
// be the expected last line of the step, and the one after must belong to another step.
TEST_P(CheckStepsTest, PutTheMistakeAfterTheWholeStepWhereTheWaysPart) {
    const MistakeAt& row = GetParam();
    const words::Document steps = StepsOf(row.text);
    const auto mistake = FirstOf(steps, words::Step::kMistake);
    // Both assertions end the test at once, because going on would read past the end or step back
    // before the first line.
    ASSERT_NE(mistake, steps.end());
    ASSERT_NE(mistake, steps.begin());
    EXPECT_EQ(std::prev(mistake)->step, row.step);
    EXPECT_EQ(std::prev(mistake)->text, row.lineBefore);
    // With the mistake between a heading and its equations, the same step would stand on both
    // sides. The line before would still match the step, so only this check proves that the step
    // was complete.
    EXPECT_NE(std::next(mistake)->step, row.step) << std::next(mistake)->text;
}

// The step in each row is the one the pupil's way leaves out or gets wrong. For "0,1(6) = 16/99"
// it is the shift to 10x = 1,666…, which moves the preperiod in front of the comma; the same slip
// in an answer, "1/6 = 0,(16)", belongs to the long division. "0,(123) = 123/99" parts at the
// short rule, where 999 is needed. "0,7 = 7 %" parts only at the result, as 7/10 is still right
// and the percentage should be 70.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckStepsTest,
    testing::Values(
        MistakeAt{"preperiod_in_the_task", "0,1(6) = 16/99", words::Step::kShiftToPeriod,
                  "10x = 1,666…"},
        MistakeAt{"preperiod_in_the_answer", "1/6 = 0,(16)", words::Step::kDivision,
                  "1/6 = 0,1(6)"},
        MistakeAt{"period_ignored", "0,(3) = 3/10", words::Step::kX, "x = 0,(3) = 0,333…"},
        MistakeAt{"period_left_out", "1/7 = 0,142857", words::Step::kDivision, "1/7 = 0,(142857)"},
        MistakeAt{"wrong_nines", "0,(123) = 123/99", words::Step::kShortRule,
                  "0,(123) = 123/999 = 41/333"},
        MistakeAt{"power_of_ten", "0,143 = 143/100", words::Step::kDenominator, "0,143 = 143/1000"},
        MistakeAt{"power_of_ten_in_a_percentage", "0,7 = 7 %", words::Step::kResult,
                  "Als Dezimalzahl und in Prozent: 7/10 = 0,7 = 70 %"},
        MistakeAt{"percent_not_divided_in_the_task", "12,5 % = 25/2", words::Step::kPercent,
                  "Prozent heißt Hundertstel: 12,5 % = 12,5/100 = 125/1000"},
        MistakeAt{"sign_lost", "-0,5 = 1/2", words::Step::kResult,
                  "Als Dezimalzahl und in Prozent: -1/2 = -0,5 = -50 %"}),
    [](const testing::TestParamInfo<MistakeAt>& info) { return info.param.name; });

// A check's steps begin with the pupil's answer and end with the verdict; the task's result
// goes on to the form the pupil was asked for.
struct FirstAndLast {
    const char* name;
    const char* text;
    // The answer as typed, with its value in another form: a fraction is followed by its decimal,
    // a decimal or a percentage by its fraction.
    const char* first;
    // The task's result, independent of whether the answer was right.
    const char* outcome;
    // Only the verdict's first line. For a wrong answer, the reason is not repeated here, since it
    // already stands in the steps as the mistake.
    const char* last;
};

// Without this overload a failing row would be printed as bytes.
void PrintTo(const FirstAndLast& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class CheckStepsEndsTest : public testing::TestWithParam<FirstAndLast> {};

// Looks at the two ends by position and at the result by its step, so the number of lines between
// them may change without breaking the rows.
TEST_P(CheckStepsEndsTest, BeginWithTheAnswerAndEndWithTheVerdict) {
    const FirstAndLast& row = GetParam();
    const words::Document steps = StepsOf(row.text);
    // The answer, the result and the verdict are the least a list can hold. The assertion also
    // keeps front() and back() from being called on an empty document.
    ASSERT_GE(steps.size(), 3U);
    EXPECT_EQ(steps.front().step, words::Step::kAnswer);
    EXPECT_EQ(steps.front().text, row.first);
    EXPECT_EQ(steps.back().step, words::Step::kVerdict);
    EXPECT_EQ(steps.back().text, row.last);
    const auto outcome = FirstOf(steps, words::Step::kOutcome);
    // Stops here when there is no result line, as the next line reads through the iterator.
    ASSERT_NE(outcome, steps.end());
    EXPECT_EQ(outcome->text, row.outcome);
}

// The result line grows with the form asked for. "11/4 = 2 3/4" needs one equals sign, while "2,75
// = 2 3/4" goes through the fraction first: 2,75 = 11/4 = 2 3/4. For "2 = 1 1/2" the pupil gives a
// mixed number, but 2 has none, so the result stays 2/1. "0,5 = 0,50" keeps 1/2 as its result, and
// the verdict repeats 0,50 just as it was typed, with its last zero.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckStepsEndsTest,
    testing::Values(
        FirstAndLast{"right", "0,75 = 3/4", "Deine Antwort: 3/4 = 0,75.", "Ergebnis: 0,75 = 3/4",
                     "Richtig: 0,75 = 3/4."},
        FirstAndLast{"wrong", "0,1(6) = 16/99", "Deine Antwort: 16/99 = 0,(16).",
                     "Ergebnis: 0,1(6) = 1/6", "Leider falsch. Richtig ist: 0,1(6) = 1/6."},
        FirstAndLast{"fraction_to_decimal", "1/3 = 0,(3)", "Deine Antwort: 0,(3) = 1/3.",
                     "Ergebnis: 1/3 = 0,(3)", "Richtig: 1/3 = 0,(3)."},
        FirstAndLast{"fraction_to_a_wrong_decimal", "1/3 = 0,333",
                     "Deine Antwort: 0,333 = 333/1000.", "Ergebnis: 1/3 = 0,(3)",
                     "Leider falsch. Richtig ist: 1/3 = 0,(3)."},
        FirstAndLast{"fraction_to_percentage", "1/8 = 12,5 %", "Deine Antwort: 12,5 % = 1/8.",
                     "Ergebnis: 1/8 = 12,5 %", "Richtig: 1/8 = 12,5 %."},
        FirstAndLast{"percentage_to_decimal", "12 % = 0,12", "Deine Antwort: 0,12 = 3/25.",
                     "Ergebnis: 12 % = 3/25 = 0,12", "Richtig: 12 % = 0,12."},
        FirstAndLast{"fraction_to_mixed_number", "11/4 = 2 3/4", "Deine Antwort: 2 3/4 = 2,75.",
                     "Ergebnis: 11/4 = 2 3/4", "Richtig: 11/4 = 2 3/4."},
        FirstAndLast{"decimal_to_mixed_number", "2,75 = 2 3/4", "Deine Antwort: 2 3/4 = 2,75.",
                     "Ergebnis: 2,75 = 11/4 = 2 3/4", "Richtig: 2,75 = 2 3/4."},
        FirstAndLast{"whole_number_to_mixed_number", "2 = 1 1/2", "Deine Antwort: 1 1/2 = 1,5.",
                     "Ergebnis: 2 = 2/1", "Leider falsch. Richtig ist: 2 = 2/1."},
        FirstAndLast{"decimal_to_decimal", "0,5 = 0,50", "Deine Antwort: 0,50 = 1/2.",
                     "Ergebnis: 0,5 = 1/2", "Richtig: 0,5 = 0,50."}),
    [](const testing::TestParamInfo<FirstAndLast>& info) { return info.param.name; });

// A mixed number whose whole number is a long run, as the fuzzer typed it: the steps shorten
// it, and the checker still reads them back.
TEST(CheckStepsReadBackTest, ALongWholeNumberOfAMixedNumber) {
    // The leading zeros leave the whole number at 1, so the length of the text is tested and not a
    // large value. The answer 1 7/99 is wrong, as 0,0(1) is 1/90, so the long run has to pass
    // through the steps of a wrong answer as well.
    EXPECT_EQ(CheckCheckedText("0,0(1) = 00000000000000000000000000000001 7/99", U','), "");
}

}  // namespace
