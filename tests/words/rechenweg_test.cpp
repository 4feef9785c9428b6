/*
 * Fixed inputs are turned into a Rechenweg, the written-out steps of a conversion, and tested in
 * two ways. The parameterised test hands a typed text and its separator to CheckRechenwegOfText
 * and expects an accepted input with no problems reported. The tests below it run ConvertText,
 * RechenwegOf and WrittenLines in that order and compare the resulting lines with German text held
 * here, while SummaryOf works straight from the conversion. These comparisons are exact, so a
 * change in wording, spacing or the order of steps has to be made here too. The last test feeds in
 * texts of about a megabyte and bounds the size of what comes out.
 */
#include "words/rechenweg.h"
#include "words/document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "reference/rechenweg_check.h"
#include "reference/rechenweg_checker.h"

namespace {

using core::ConvertText;
using words::RechenwegOf;
using words::SummaryOf;
using words::WrittenLines;

// One input of the parameterised test. The name becomes part of the test's name, so it has to be
// unique in the list and made of ASCII letters, digits and underscores, as GoogleTest demands. The
// text may occur twice under different names, as "0,333" does.
struct RechenwegCase {
    const char* name;
    std::string text;
    // Only the cases typed with a full stop set this; the others rely on the comma.
    char separator = ',';
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RechenwegCase. Without it a failing case would be shown as the raw bytes of the struct
// instead of the typed text.
void PrintTo(const RechenwegCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

// Joins lines for a failure message. The line break comes before each line, not after it, so that
// the list starts below whatever the message already says; no lines give an empty string.
std::string Shown(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

// Holds no state of its own; it only ties the parameter type to the test below.
class RechenwegTest : public testing::TestWithParam<RechenwegCase> {};

// Every Rechenweg is read back by a checker that shares no code with the tool, and so is
// its summary.
TEST_P(RechenwegTest, HoldsWhenReadBack) {
    // The list holds only texts that must be accepted, odd ones such as "," and "1e" included, so
    // a refused input fails here even if no problem is reported. Both checks are EXPECT, so one
    // run shows the refusal and the problems together.
    const RechenwegCase& c = GetParam();
    const RechenwegCheck check = CheckRechenwegOfText(c.text, c.separator);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.problems, "");
}

std::string Repeated(std::string_view block, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += block;
    }
    return text;
}

// The 96 digits of the period of 1/97, in two literals that the compiler joins. It is text and not
// a number because the leading 0 belongs to the period: without it the period would have 95 digits
// and stand for another fraction.
constexpr char kNinetySeventh[] =
    "0103092783505154639175257731958762886597938144329896907216494845360824742268041237113402"
    "06185567";

INSTANTIATE_TEST_SUITE_P(
    Inputs, RechenwegTest,
    testing::Values(
        RechenwegCase{"three_quarters", "0,75"}, RechenwegCase{"lowest_terms_already", "0,7"},
        RechenwegCase{"whole_number", "12"}, RechenwegCase{"negative", "-0,5"},
        RechenwegCase{"mixed_number", "2,75"}, RechenwegCase{"negative_mixed_number", "-2,75"},
        RechenwegCase{"blanks_around", " 2,5 "}, RechenwegCase{"full_stop", "0.75", '.'},
        // Another notation of the same number.
        RechenwegCase{"exponent", "1e-3"}, RechenwegCase{"trailing_zero", "0,50"},
        RechenwegCase{"plus_sign", "+3"}, RechenwegCase{"separator_first", ",5"},
        RechenwegCase{"exponent_letter_alone", "1e"}, RechenwegCase{"large_exponent", "1,5e3"},
        // Held as a single: about seven digits.
        RechenwegCase{"rounded_whole_number", "123456789"},
        RechenwegCase{"rounded_fraction", "0,123456789"}, RechenwegCase{"rounded_to_zero", "1e-46"},
        RechenwegCase{"rounded_with_a_hint", "0,333333333333"}, RechenwegCase{"zero", "0"},
        RechenwegCase{"negative_zero", "-0"}, RechenwegCase{"lone_separator", ","},
        // Periods.
        RechenwegCase{"sixth", "0,1(6)"}, RechenwegCase{"third", "0,(3)"},
        RechenwegCase{"nines_after_two", "2,(9)"}, RechenwegCase{"nines_are_one", "0,(9)"},
        RechenwegCase{"nines_after_a_digit", "0,1(9)"}, RechenwegCase{"negative_period", "-1,1(6)"},
        RechenwegCase{"whole_part", "1,2(34)"}, RechenwegCase{"overline", "0,16\u0305"},
        RechenwegCase{"overline_on_two", "0,1\u03056\u0305"},
        RechenwegCase{"leading_zeros_and_plus", "+00,(142857)"},
        RechenwegCase{"period_of_zeros", "0,(0)"}, RechenwegCase{"full_stop_period", "0.1(6)", '.'},
        RechenwegCase{"most_negative", "-2147483648,(0)"},
        RechenwegCase{"ninety_seventh", "0,(" + std::string(kNinetySeventh) + ")"},
        RechenwegCase{"long_period_after_digits", "0,25(" + std::string(kNinetySeventh) + ")"},
        // Numbers of 30 digits and more: lines that go on in the next, ends kept long enough
        // to tell two numbers apart, typed runs shortened with their overlines.
        RechenwegCase{"long_lines", "+0209989,38439(" + std::string(27, '9') + ")"},
        RechenwegCase{"alike_ends", "070800000,(" + std::string(36, '9') + ")"},
        RechenwegCase{"typed_run_alike_the_denominator",
                      "33,9000002" + std::string(24, '0') + "\u0305"},
        RechenwegCase{"typed_runs_alike_at_their_ends",
                      "0,000002000000000046004999950000E+" + std::string(31, '0')},
        RechenwegCase{"long_overlined_period", "-033,7" + Repeated("9\u0305", 32)},
        RechenwegCase{"long_exponent", "0e" + std::string(35, '0')},
        RechenwegCase{"long_fixed_digits", "1,39" + std::string(50, '4') + "\u0305"},
        // Hints, and texts that just miss one.
        RechenwegCase{"hint_one_digit", "0,333"}, RechenwegCase{"hint_after_a_digit", "0,1666"},
        RechenwegCase{"hint_two_digits", "0,4545"}, RechenwegCase{"hint_three_digits", "0,123123"},
        RechenwegCase{"hint_nines", "0,9999"}, RechenwegCase{"hint_negative", "-3,1666"},
        RechenwegCase{"hint_two_digits_ending_in_zero", "0,1010"},
        RechenwegCase{"hint_fifty", "0,5050"},
        RechenwegCase{"hint_three_digits_ending_in_zero", "0,120120"},
        RechenwegCase{"no_hint_twice", "0,33"}, RechenwegCase{"no_hint_zeros", "0,3000"},
        RechenwegCase{"no_hint_block_once", "0,121"},
        RechenwegCase{"no_hint_with_exponent", "0,333e0"},
        // Hints at a fraction that the typed digits round, and texts that just miss one.
        RechenwegCase{"rounded_seventh", "0,143"}, RechenwegCase{"rounded_four_places", "0,1429"},
        RechenwegCase{"rounded_and_typed_out", "0,667"},
        RechenwegCase{"rounded_by_a_calculator", "71,47058824"},
        RechenwegCase{"rounded_negative", "-2,143"}, RechenwegCase{"too_few_places", "0,7"},
        RechenwegCase{"above_the_bound", "0,123"}, RechenwegCase{"pi", "3,14159"},
        RechenwegCase{"root_of_two", "1,414"}, RechenwegCase{"rounds_to_itself", "0,125"},
        RechenwegCase{"both_hints_alike", "0,333"},
        RechenwegCase{"eighteen_digits", "0,14285714285714286"},
        RechenwegCase{"rounded_by_the_single", "052534335,625"},
        // Fractions, mixed numbers and percentages, divided out in writing.
        RechenwegCase{"fraction", "6/8"}, RechenwegCase{"fraction_with_blanks", " 7 / 8 "},
        RechenwegCase{"fraction_in_lowest_terms", "1/7"},
        RechenwegCase{"fraction_of_large_terms", "6000000000/4000000000"},
        RechenwegCase{"fraction_zero", "0/5"}, RechenwegCase{"fraction_whole", "-8/4"},
        RechenwegCase{"typed_mixed_number", "2 3/4"}, RechenwegCase{"mixed_negative", "-2 1/4"},
        RechenwegCase{"mixed_blanks", "2   3 /4"}, RechenwegCase{"period_of_96", "1/97"},
        RechenwegCase{"longest_period", "1/2147483629"},
        RechenwegCase{"long_period_and_preperiod", "7/1073741789"},
        RechenwegCase{"preperiod_from_five", "1/3750"},
        RechenwegCase{"largest_negative", "-2147483648/1"},
        RechenwegCase{"long_terms", std::string(40, '3') + "/" + std::string(40, '6')},
        RechenwegCase{"long_mixed", "5 " + std::string(40, '3') + "/" + std::string(40, '9')},
        RechenwegCase{"percent", "12,5 %"}, RechenwegCase{"percent_unspaced", "150%"},
        RechenwegCase{"percent_negative", "-40 %"}, RechenwegCase{"percent_zero", "0 %"},
        RechenwegCase{"percent_repeating", "33,(3) %"}, RechenwegCase{"per_mille", "2 ‰"},
        RechenwegCase{"percent_exponent", "1,5e3 %"},
        RechenwegCase{"percent_long", "12," + std::string(40, '0') + " %"},
        RechenwegCase{"per_mille_repeating", "-0,1(6) ‰"},
        // Percentages of fractions and mixed numbers, the hints of a percentage, pasted
        // look-alikes, and a mixed number whose whole number is long only by its zeros.
        RechenwegCase{"percent_of_a_fraction", "1/2 %"},
        RechenwegCase{"percent_of_a_mixed_number", "2 1/2 %"},
        RechenwegCase{"per_mille_of_a_negative_mixed_number", "-1 3/7 ‰"},
        RechenwegCase{"percent_of_long_terms",
                      "3 " + std::string(40, '3') + "/" + std::string(40, '9') + " %"},
        RechenwegCase{"percent_of_a_fraction_zero", "-0/5 %"},
        RechenwegCase{"percent_hint_at_a_period", "33,3 %"},
        RechenwegCase{"percent_hint_at_a_rounded_fraction", "14,29 %"},
        RechenwegCase{"per_mille_hint_in_whole_per_mille", "143 ‰"},
        RechenwegCase{"halfway_rounds_up", "0,01563"},
        RechenwegCase{"halfway_truncated", "0,01562"},
        RechenwegCase{"halfway_negative", "-0,01563"},
        RechenwegCase{"pasted_minus_and_no_break_space", "\u22122\u00A01/2\u202F%"},
        RechenwegCase{"pasted_minus_before_a_decimal", "\u22120,75"},
        RechenwegCase{"zero_led_whole_number", "0000000000000000000000000001000167 1/22"},
        RechenwegCase{"percent_of_a_long_overlined_period",
                      "33,900002" + std::string(36, '0') + "0\u0305 %"},
        RechenwegCase{"zero_led_whole_number_of_a_percentage", std::string(40, '0') + "7 1/22 %"}),
    [](const testing::TestParamInfo<RechenwegCase>& info) { return std::string(info.param.name); });

// The school's wording, line by line, for the two examples pupils meet first.
TEST(RechenwegTextTest, ReadsAsAtSchool) {
    // Comparing the whole vector also catches a line that is missing, added or moved. Two decimal
    // places give the denominator 10^2 = 100, and 75/100 divided by the ggT 25 is 3/4.
    EXPECT_EQ(WrittenLines(RechenwegOf(ConvertText("0,75", U','))),
              (std::vector<std::string>{
                  "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:", "0,75 = 75/100",
                  "ggT(75; 100) = 25", "Gekürzt mit 25: 75/100 = 3/4", "Ergebnis: 0,75 = 3/4",
                  "Als Dezimalzahl und in Prozent: 3/4 = 0,75 = 75 %"}));
    // A single line of the expected text. For 0,1(6) the rule gives one 9 for the 6 and one 0 for
    // the 1, hence the denominator 90.
    const std::string shortRule =
        "Kurzform: eine 9 für jede Ziffer der Periode, eine 0 für jede Ziffer zwischen Komma "
        "und Periode:";
    // The subtraction and the short form have to arrive at the same 15/90. The comparison is byte
    // by byte: the minus between two terms is U+2212 and "…" is one character, whereas the sign of
    // a negative number, as in the next test, is the plain hyphen.
    EXPECT_EQ(
        WrittenLines(RechenwegOf(ConvertText("0,1(6)", U','))),
        (std::vector<std::string>{
            "x = 0,1(6) = 0,1666…",
            "Mal 10, damit die Periode direkt hinter dem Komma beginnt:", "10x = 1,666…",
            "Mal 100, damit die erste Periode vor dem Komma steht:", "100x = 16,666…",
            "Subtrahieren: Die Perioden hinter dem Komma fallen weg.", "100x − 10x = 16 − 1 = 15",
            "90x = 15", "Geteilt durch 90: x = 15/90", "ggT(15; 90) = 15",
            "Gekürzt mit 15: 15/90 = 1/6", shortRule, "0,1(6) = (16 − 1)/90 = 15/90 = 1/6",
            "Ergebnis: 0,1(6) = 1/6", "Als Dezimalzahl und in Prozent: 1/6 = 0,1(6) = 16,(6) %"}));
}

// The other direction: a mixed number made improper, reduced, then divided out in writing
// until a remainder comes back.
TEST(RechenwegTextTest, DividesAsAtSchool) {
    // The reduced denominator matters here, not the typed one. 12 becomes 6 = 2 · 3, and the 3
    // that is left keeps the division from ending.
    const std::string rule =
        "Die Division endet genau dann, wenn der gekürzte Nenner keine anderen Primfaktoren als "
        "2 und 5 hat.";
    // In 6 = 2 · 3 the exponent of 2 is 1 and that of 5 is 0; the larger one, 1, is the length of
    // the part before the period.
    const std::string preperiodReason =
        "So viele Ziffern, wie der größere Exponent von 2 und 5 im gekürzten Nenner angibt.";
    // The 3 is what remains of 6 once its factors 2 and 5 are taken out. 10^1 − 1 = 9 is already
    // divisible by 3, so L is 1.
    const std::string periodReason =
        "So viele Ziffern, wie die kleinste Zahl L angibt, für die 10^L − 1 durch 3 teilbar "
        "ist.";
    // The remainders are 1, 4 and 4. The first 4 is left after the first decimal place, so its
    // return means that the digits repeat from the second place on: 1,1(6). The sign is set aside
    // in the first line and comes back only from the "Ergebnis" line on.
    EXPECT_EQ(
        WrittenLines(RechenwegOf(ConvertText("-1 2/12", U','))),
        (std::vector<std::string>{
            "Gerechnet wird ohne das Minuszeichen; es kommt am Ende wieder davor.",
            "Ganze mal Nenner plus Zähler: 1 · 12 + 2 = 14",
            "Als Bruch: 1 2/12 = 14/12",
            "ggT(14; 12) = 2",
            "Gekürzt mit 2: 14/12 = 7/6",
            "Schriftlich dividieren, 7 durch 6:",
            "7 : 6 = 1 Rest 1",
            "10 : 6 = 1 Rest 4",
            "40 : 6 = 6 Rest 4",
            "Den Rest 4 gab es schon: Die Ziffern ab der 2. Nachkommastelle wiederholen sich.",
            "7/6 = 1,1(6)",
            "Der gekürzte Nenner zerlegt in Primfaktoren: 2 · 3.",
            rule,
            "1,1(6) ist gemischt periodisch.",
            "Die Vorperiode hat 1 Ziffer.",
            preperiodReason,
            "Die Periode hat 1 Ziffer.",
            periodReason,
            "Ergebnis: -1 2/12 = -7/6",
            "Als gemischte Zahl: -7/6 = -1 1/6",
            "Als Dezimalzahl und in Prozent: -7/6 = -1,1(6) = -116,(6) %"}));
    // A typed fraction is its own unreduced form, so the summary goes straight to 3/4. The
    // percentage below has a step more, 12,5/100 written as 125/1000.
    EXPECT_EQ(SummaryOf(ConvertText("6/8", U',')), "6/8 = 3/4 = 0,75");
    EXPECT_EQ(SummaryOf(ConvertText("12,5 %", U',')), "12,5 % = 125/1000 = 1/8 = 0,125");
}

// The steps quote what was typed with its blanks folded to one, and say nothing of a sign
// that a zero does not have.
TEST(RechenwegTextTest, QuotesTheTypedTextTidily) {
    // Far more blanks than a person would type, so that a quote that kept them would be plain to
    // see in the lines and in the summary.
    const std::string blanks = "12,5" + std::string(10'000, ' ') + "%";
    const std::vector<std::string> lines = WrittenLines(RechenwegOf(ConvertText(blanks, U',')));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Ergebnis: 12,5 % = 1/8"), lines.end())
        << Shown(lines);
    EXPECT_EQ(SummaryOf(ConvertText(blanks, U',')), "12,5 % = 125/1000 = 1/8 = 0,125");
    // The leading blank goes and the inner runs shrink to one. 2 1/2 is 5/2, and a hundredth of
    // that is 5/200 = 1/40.
    EXPECT_EQ(SummaryOf(ConvertText(" 2   1/2  %", U',')), "2 1/2 % = 5/200 = 1/40 = 0,025");
    // Zero as a percentage, a fraction, a period and a per mille of a fraction.
    for (const char* zero : {"-0 %", "-0/5", "-0,(0)", "-0/5 ‰"}) {
        const std::vector<std::string> zeroLines =
            WrittenLines(RechenwegOf(ConvertText(zero, U',')));
        // The word comes from the opening line that DividesAsAtSchool expects for a negative
        // input. If that line is reworded, this search has to follow it, or it would no longer
        // look for the right thing.
        EXPECT_EQ(std::count_if(zeroLines.begin(), zeroLines.end(),
                                [](const std::string& line) {
                                    return line.find("Minuszeichen") != std::string::npos;
                                }),
                  0)
            << zero << Shown(zeroLines);
    }
}

// A percentage's hints are a plain decimal's, written in percent.
TEST(RechenwegTextTest, HintsAtAPercentageInPercent) {
    // Matches a complete line, not a part of one, so the expected hints must be given in full.
    const auto has = [](const std::string& text, const std::vector<std::string>& lines) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    // 33,3 % is 0,333, where the 3 stands three times, enough for the hint at a period; 0,33 in
    // the list above gets none.
    const std::vector<std::string> third = WrittenLines(RechenwegOf(ConvertText("33,3 %", U',')));
    EXPECT_TRUE(has("33,(3) % = 1/3", third)) << Shown(third);
    EXPECT_TRUE(has("Eingabe dafür: 33,(3) %", third)) << Shown(third);
    // 14,29 % is 0,1429. 1/7 is 14,2857… %, which rounds to 14,29 at two places, so the hint
    // counts the places of the percentage, 2, and not the 4 of the decimal.
    const std::vector<std::string> seventh =
        WrittenLines(RechenwegOf(ConvertText("14,29 %", U',')));
    EXPECT_TRUE(
        has("Hinweis: Auf 2 Nachkommastellen gerundet ergibt auch 1/7 die getippten "
            "Ziffern.",
            seventh))
        << Shown(seventh);
    EXPECT_TRUE(has("1/7 = 14,(285714) % ≈ 14,29 %", seventh)) << Shown(seventh);
}

// A megabyte still gives a Rechenweg of a few lines, its long numbers shortened: the
// numbers of a period of a million digits come from one pass of long division.
TEST(RechenwegLengthTest, AMegabyteGivesAShortText) {
    // 166667 blocks of six digits make 1000002 digits, the count that the shortened numbers quote
    // further down.
    const std::string sevenths = Repeated("142857", 166'667);
    // The length sits in a different place from text to text: in the period, in plain or overlined
    // decimals, in leading zeros, in both terms of a fraction, in zeros after the comma, or in
    // blanks before the percent sign.
    const std::string texts[] = {
        "0,(" + sevenths + ")",
        "0,1(" + sevenths + ")",
        "0," + std::string(1'000'000, '3'),
        "0," + Repeated("3\u0305", 1'000'000),
        std::string(1'000'000, '0') + "1,(0)",
        std::string(500'000, '3') + "/" + std::string(500'000, '6'),
        "1 " + std::string(500'000, '3') + "/" + std::string(500'000, '9'),
        "5," + std::string(1'000'000, '0') + " %",
        "1 " + std::string(500'000, '3') + "/" + std::string(500'000, '9') + " %",
        "12,5" + std::string(1'000'000, ' ') + "%",
    };
    for (const std::string& text : texts) {
        // Only the start of the text goes into the trace, since a failure would otherwise print
        // the whole megabyte.
        SCOPED_TRACE(text.substr(0, 12));
        const std::vector<std::string> lines = WrittenLines(RechenwegOf(ConvertText(text, U',')));
        for (const std::string& problem : CheckSize(lines)) {
            ADD_FAILURE() << problem;
        }
        // size() counts bytes, so "…" takes three of the 200.
        EXPECT_LE(SummaryOf(ConvertText(text, U',')).size(), 200U);
    }
    // 999999 = 7 · 142857, and the same holds for the repeated blocks, so the nines are 7 times
    // the digits. The ggT is therefore the digits themselves, and the fraction reduces to 1/7.
    // Shortened numbers show four digits at either end and the full count.
    const std::vector<std::string> lines = WrittenLines(RechenwegOf(ConvertText(texts[0], U',')));
    const std::string digits = "1428…2857 (1000002 Ziffern)";
    const std::string nines = "9999…9999 (1000002 Ziffern)";
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "ggT(" + digits + "; " + nines + ") = " + digits),
        lines.end())
        << Shown(lines);
    // The result is the last line but one because the line with the decimal and the percentage
    // follows it, as in the texts above.
    EXPECT_EQ(lines[lines.size() - 2], "Ergebnis: 0,(" + digits + ") = 1/7");
}

}  // namespace
