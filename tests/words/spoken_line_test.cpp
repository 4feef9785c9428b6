// The summary and the Rechenweg as a screen reader speaks them: every mark that a reader may
// skip, and that would then join two numbers into another, said in words.

#include "words/spoken_line.h"
#include "words/document.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_conversion.h"
#include "words/rechenweg.h"
#include "words/spoken_problems.h"

namespace {

using words::SpokenLine;

// Tests the spoken form of written lines in two ways. A table pairs each written line with the
// exact sentence SpokenLine must give for it, and every row runs as a test of its own. A second
// test starts from typed inputs instead: core::ConvertText converts each one, the lines of its
// Rechenweg and its summary are spoken, and spoken::ProblemsOf checks them against rules that hold
// whatever the wording. So the table notices a changed word or blank, and the second test a mark
// or a pair of numbers left over in a line that no row spells out.
struct SpokenCase {
    // Becomes the last part of the test's name through the lambda that closes the table.
    // GoogleTest wants it unique, not empty and made of ASCII letters, digits and underscores
    // only, or the suite does not run.
    const char* name;
    std::string shown;
    // Numbers stay in digits and only the marks turn into words. Words may bring digits of their
    // own: "1e-3" becomes "1 mal 10 hoch minus 3", where the 10 is new.
    std::string spoken;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of SpokenCase. Without it, a failing test would show the parameter as raw bytes.
void PrintTo(const SpokenCase& c, std::ostream* out) {
    *out << '"' << c.shown << '"';
}

// Needs no state of its own: GetParam hands each test its row of the table.
class SpokenLineTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenLineTest, SaysWhatTheLineWrites) {
    // Compares the whole string, so a doubled blank or a lost full stop fails as surely as a wrong
    // word.
    EXPECT_EQ(SpokenLine(GetParam().shown), GetParam().spoken);
}

// Lines as the Rechenweg and the summary write them.
INSTANTIATE_TEST_SUITE_P(
    Lines, SpokenLineTest,
    testing::Values(
        SpokenCase{"summary_of_a_mixed_number", "2 3/4 = 11/4 = 2,75",
                   "2 und 3 durch 4 gleich 11 durch 4 gleich 2,75"},
        SpokenCase{"negative_mixed_number", "Als gemischte Zahl: -7/6 = -1 1/6",
                   "Als gemischte Zahl: minus 7 durch 6 gleich minus 1 und 1 durch 6"},
        SpokenCase{"period_after_digits", "Ergebnis: 0,1(6) = 1/6",
                   "Ergebnis: 0,1 Periode 6 gleich 1 durch 6"},
        SpokenCase{"period_right_after_the_comma", "1/7 = 0,(142857) = 14,(285714) %",
                   "1 durch 7 gleich 0 Komma Periode 142857 gleich 14 Komma Periode 285714 "
                   "Prozent"},
        SpokenCase{"period_with_an_overline", "Umgeschrieben: 0,16\u0305 = 0,1(6)",
                   "Umgeschrieben: 0,1 Periode 6 gleich 0,1 Periode 6"},
        SpokenCase{"period_overlined_from_the_comma", "Ergebnis: 0,1\u03056\u0305 = 16/99",
                   "Ergebnis: 0 Komma Periode 16 gleich 16 durch 99"},
        SpokenCase{"digits_that_go_on", "x = 0,1(6) = 0,1666\u2026",
                   "x gleich 0,1 Periode 6 gleich 0,1666 und so weiter"},
        SpokenCase{"a_division_that_goes_on", "\u2026", "und so weiter"},
        SpokenCase{"unknowns_and_the_minus_sign", "100x \u2212 10x = 16 \u2212 1 = 15",
                   "100 x minus 10 x gleich 16 minus 1 gleich 15"},
        SpokenCase{"brackets_of_a_calculation", "0,1(6) = (16 \u2212 1)/90 = 15/90 = 1/6",
                   "0,1 Periode 6 gleich Klammer auf 16 minus 1 Klammer zu durch 90 gleich 15 "
                   "durch 90 gleich 1 durch 6"},
        SpokenCase{"per_mille_of_a_fraction",
                   "Promille heißt Tausendstel: 10/7 \u2030 = 10/(7 \u00B7 1000) = 10/7000",
                   "Promille heißt Tausendstel: 10 durch 7 Promille gleich 10 durch Klammer auf "
                   "7 mal 1000 Klammer zu gleich 10 durch 7000"},
        SpokenCase{"ggt", "ggT(275; 100) = 25", "ggT von 275 und 100 gleich 25"},
        SpokenCase{"written_division", "10 : 7 = 1 Rest 3", "10 geteilt durch 7 gleich 1 Rest 3"},
        SpokenCase{"colon_of_a_sentence", "Gekürzt mit 25: 275/100 = 11/4",
                   "Gekürzt mit 25: 275 durch 100 gleich 11 durch 4"},
        SpokenCase{"powers",
                   "Der gekürzte Nenner zerlegt in Primfaktoren: 2^2 \u00B7 5^2 \u00B7 7.",
                   "Der gekürzte Nenner zerlegt in Primfaktoren: 2 hoch 2 mal 5 hoch 2 mal 7."},
        SpokenCase{"power_of_a_letter",
                   "So viele Ziffern, wie die kleinste Zahl L angibt, für die 10^L \u2212 1 durch "
                   "7 teilbar ist.",
                   "So viele Ziffern, wie die kleinste Zahl L angibt, für die 10 hoch L minus 1 "
                   "durch 7 teilbar ist."},
        SpokenCase{"power_times_x", "Mal 10^32, damit die erste Periode vor dem Komma steht:",
                   "Mal 10 hoch 32, damit die erste Periode vor dem Komma steht:"},
        SpokenCase{"rounded", "Gerundet: 0,123456789 \u2248 0,12345679",
                   "Gerundet: 0,123456789 ungefähr gleich 0,12345679"},
        SpokenCase{"exponents", "Umgeschrieben: 1e-3 = 0,001 und 1,5E+3 = 1500",
                   "Umgeschrieben: 1 mal 10 hoch minus 3 gleich 0,001 und 1,5 mal 10 hoch 3 "
                   "gleich 1500"},
        SpokenCase{"exponent_without_digits", "Umgeschrieben: 1e = 1",
                   "Umgeschrieben: 1e gleich 1"},
        SpokenCase{"signs_typed", "Ergebnis: +3 = 3/1", "Ergebnis: plus 3 gleich 3 durch 1"},
        SpokenCase{"a_lone_comma", "Umgeschrieben: ,5 = 0,5 und , = 0",
                   "Umgeschrieben: Komma 5 gleich 0,5 und Komma gleich 0"},
        SpokenCase{"percentages", "12,5 % = 125/1000 = 1/8 = 0,125",
                   "12,5 Prozent gleich 125 durch 1000 gleich 1 durch 8 gleich 0,125"},
        SpokenCase{"shortened_period", "0,(0000\u20262857 (10006 Ziffern)) ist rein periodisch.",
                   "0 Komma Periode 0000 und so weiter bis 2857, insgesamt 10006 Ziffern, ist rein "
                   "periodisch."},
        SpokenCase{"shortened_terms",
                   "ggT(2099\u20261560 (38 Ziffern); 9999\u20260000 (32 Ziffern)) = 4",
                   "ggT von 2099 und so weiter bis 1560, insgesamt 38 Ziffern, und 9999 und so "
                   "weiter bis 0000, insgesamt 32 Ziffern, gleich 4"},
        SpokenCase{"shortened_whole_number_and_its_period",
                   "10^32\u00B7x = 2099\u20269999 (38 Ziffern),(99)",
                   "10 hoch 32 mal x gleich 2099 und so weiter bis 9999, insgesamt 38 Ziffern, "
                   "Komma Periode 99"},
        SpokenCase{"shortened_fixed_digits_and_their_period",
                   "x = 1,3944\u20264444 (51 Ziffern)(4)",
                   "x gleich 1,3944 und so weiter bis 4444, insgesamt 51 Ziffern, Periode 4"},
        SpokenCase{"shortened_mixed_number",
                   "5 3333\u20263333 (40 Ziffern)/9999\u20269999 (40 Ziffern)",
                   "5 und 3333 und so weiter bis 3333, insgesamt 40 Ziffern, durch 9999 und so "
                   "weiter bis 9999, insgesamt 40 Ziffern"},
        SpokenCase{"brackets_of_words",
                   "Der Rechner speichert nur etwa 7 gültige Ziffern (einfache Genauigkeit).",
                   "Der Rechner speichert nur etwa 7 gültige Ziffern (einfache Genauigkeit)."},
        SpokenCase{"words_alone",
                   "Gerechnet wird ohne das Minuszeichen; es kommt am Ende wieder davor.",
                   "Gerechnet wird ohne das Minuszeichen; es kommt am Ende wieder davor."},
        SpokenCase{"empty", "", ""}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return std::string(info.param.name); });

// Whole Rechenwege and their summaries, every line spoken, for the forms and the long runs.
TEST(SpokenRechenwegTest, LeavesNoMarkBetweenNumbers) {
    // Inputs as a user types them, not finished lines. Besides the common forms they hold borders
    // and oddities: a comma alone, the ends of the 32-bit signed range, and runs of digits long
    // enough to matter for shortening. The period of 1/10007, for one, has 10006 digits, the
    // length that the row "shortened_period" above expects in words.
    const std::vector<std::string> texts = {
        "2,75",
        "0,1(6)",
        "1/7",
        "0,75",
        "2 3/4",
        "12,5 %",
        "0,143",
        "-0,5",
        "1/10007",
        "2147483646/2147483647",
        "-1 3/7 \u2030",
        "0,16\u0305",
        "0,1\u03056\u0305",
        "1e-3",
        ",5",
        ",",
        "+3",
        "1,5e3 %",
        "2,(9)",
        "-2147483648,(0)",
        "1/3750",
        "0,333333333333",
        "71,47058824",
        "33,3 %",
        "14,29 %",
        "1/2 %",
        "+0209989,38439(" + std::string(27, '9') + ")",
        "-033,7" +
            [] {
                std::string overlined;
                for (int i = 0; i < 32; ++i) {
                    overlined += "9\u0305";
                }
                return overlined;
            }(),
        "5 " + std::string(40, '3') + "/" + std::string(40, '9'),
        "0,000002000000000046004999950000E+" + std::string(31, '0'),
        std::string(40, '0') + "7 1/22 %",
    };
    for (const std::string& text : texts) {
        // Adds the typed input to each failure reported in this round, since a line from the
        // middle of a Rechenweg need not show which input led to it.
        SCOPED_TRACE(text);
        // The comma is the decimal sign that the inputs above are written with.
        const core::Conversion conversion = core::ConvertText(text, U',');
        std::vector<std::string> lines = words::WrittenLines(words::RechenwegOf(conversion));
        // The summary goes to the end of the same list, so that one loop holds it to the same
        // rules as the Rechenweg.
        lines.push_back(words::SummaryOf(conversion));
        for (const std::string& line : lines) {
            const std::string spoken = SpokenLine(line);
            // Here spoken:: still names the namespace although a local string is called spoken
            // too: before "::" the language looks only for namespaces, types and templates. The
            // written line is passed along because its digits must all turn up in the spoken one
            // in the same order, with extra ones allowed: the digits 1 and 3 of "1e-3" are found
            // in order within 1, 1, 0, 3.
            for (const std::string& problem : spoken::ProblemsOf(line, spoken)) {
                // Not fatal, so a single run reports every problem of every line and input.
                ADD_FAILURE() << problem << ":\n  " << line << "\n  " << spoken;
            }
        }
    }
}

}  // namespace
