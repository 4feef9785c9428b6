/*
 * Feeds typed texts to ClickAnswer::To and checks what a click gives back: the box, the summary,
 * the texts to copy, the steps in writing and in words, and the input hint. Two tables drive the
 * parameterised tests; a row holds the input and the results expected for it, and its name ends
 * the test's name. The tests beside them cover what a row cannot: long periods, shortened quotes,
 * the place of a named mistake, and copies that outlive their source. No state is shared, since a
 * test makes its own answers.
 */
#include "answer/click_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using answer::Box;
using answer::BoxContent;
using answer::ClickAnswer;

// What a window shows for one click, as a table.
struct Shown {
    // Must be unique in the table and made of letters, digits and underscores, since GoogleTest
    // accepts nothing else in a test's name.
    const char* name;
    const char* text;
    // Read in the text and written in the results: in the page rows a typed 0.75 comes back as
    // 0,75.
    char32_t separator;
    // Also decides what the test expects of the fraction, the steps and the decimal: kError means
    // none of the three, the other kinds mean all of them.
    Box box;
    const char* boxText;
    const char* summary;  // empty for a refusal, which keeps the window as it was
    // Both texts to copy are empty for a refusal. Otherwise they hold the result alone, so 12,5 %
    // gives 1/8 and 0,125 without the percentage.
    const char* fractionToCopy;
    const char* decimalToCopy;
    // The page's region's own separator, read as another way to write the separator.
    char32_t alsoSeparator = 0;
};

// GoogleTest finds this overload through the argument's namespace and prints the typed text when a
// row fails; without it the message would show the struct's bytes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.text << '"';
}

class ClickAnswerTest : public testing::TestWithParam<Shown> {};

// Runs once for each row. Three expectations are derived from the kind of box instead of being
// columns of their own, so a new row needs no flags for them.
TEST_P(ClickAnswerTest, ShowsWhatTheWindowShows) {
    const Shown& expected = GetParam();
    const ClickAnswer answer =
        ClickAnswer::To(expected.text, expected.separator, expected.alsoSeparator);
    EXPECT_EQ(answer.OpensBox(), expected.box);
    EXPECT_EQ(answer.BoxText(), expected.boxText);
    EXPECT_EQ(answer.HasFraction(), expected.box != Box::kError);
    // No quote in the table is long enough to be shortened.
    const BoxContent box = answer.ShownBox();
    EXPECT_EQ(box.box, expected.box);
    // The joined parts equal BoxText() only while the quote has at most 101 characters, since
    // ShownBox() keeps a longer one whole.
    EXPECT_EQ(box.before + box.quote + box.after, expected.boxText);
    EXPECT_EQ(answer.Summary(), expected.summary);
    EXPECT_EQ(answer.FractionToCopy(), expected.fractionToCopy);
    EXPECT_EQ(answer.DecimalToCopy(), expected.decimalToCopy);
    EXPECT_EQ(answer.RechenwegLines().empty(), expected.box == Box::kError);
    EXPECT_EQ(answer.OffersDecimal(), expected.box != Box::kError);
    // Empty for refusals too, although they offer no decimal: a false OffersDecimal() does not by
    // itself mean that there is a reason to show.
    EXPECT_EQ(answer.WhyNoDecimal(), "");
}

// A row that leaves out the last value gets alsoSeparator 0. With the comma as separator and the
// point beside it, 12.5 % is read as 12,5 %, which is 125/1000 and reduces by 125 to 1/8. 0.1(6)
// becomes 0,1(6): 16 less the 1 before the period is 15, over 90, so 1/6. Refusals quote the text
// as typed instead, so '1.2.3' keeps its points.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickAnswerTest,
    testing::Values(
        Shown{"decimal", "0,75", U',', Box::kNone, "", "0,75 = 75/100 = 3/4", "3/4", "0,75"},
        Shown{"point", "0.75", U'.', Box::kNone, "", "0.75 = 75/100 = 3/4", "3/4", "0.75"},
        Shown{"period", "1/7", U',', Box::kNone, "", "1/7 = 0,(142857)", "1/7", "0,(142857)"},
        Shown{"mixed", "2 3/4", U',', Box::kNone, "", "2 3/4 = 11/4 = 2,75", "11/4", "2,75"},
        Shown{"zero", "0", U',', Box::kMessage, "0 ist nicht.", "0 = 0/1", "0/1", "0"},
        Shown{"no_number", "drei", U',', Box::kError, "'drei' ist kein gültiger Gleitkommawert.",
              "", "", ""},
        Shown{"zero_denominator", "4/0", U',', Box::kError, "Durch 0 kann man nicht teilen.", "",
              "", ""},
        Shown{"comma_under_a_point", "0,75", U'.', Box::kError,
              "'0,75' ist kein gültiger Gleitkommawert.", "", "", ""},
        // The page: the comma in every region, and the region's own separator as well,
        // written as the comma in what the page shows.
        Shown{"page_point", "0.75", U',', Box::kNone, "", "0,75 = 75/100 = 3/4", "3/4", "0,75",
              U'.'},
        Shown{"page_point_period", "0.1(6)", U',', Box::kNone, "", "0,1(6) = 15/90 = 1/6", "1/6",
              "0,1(6)", U'.'},
        Shown{"page_point_percent", "12.5 %", U',', Box::kNone, "",
              "12,5 % = 125/1000 = 1/8 = 0,125", "1/8", "0,125", U'.'},
        Shown{"page_arabic", "0\u066B75", U',', Box::kNone, "", "0,75 = 75/100 = 3/4", "3/4",
              "0,75", U'\u066B'},
        Shown{"page_arabic_percent", "12\u066B5 %", U',', Box::kNone, "",
              "12,5 % = 125/1000 = 1/8 = 0,125", "1/8", "0,125", U'\u066B'},
        Shown{"page_arabic_refusal", "1\u066B2\u066B3", U',', Box::kError,
              "'1\u066B2\u066B3' ist kein gültiger Gleitkommawert.", "", "", "", U'\u066B'},
        Shown{"page_comma_under_a_point_region", "0,75", U',', Box::kNone, "",
              "0,75 = 75/100 = 3/4", "3/4", "0,75", U'.'},
        Shown{"page_comma_period", "0,1(6)", U',', Box::kNone, "", "0,1(6) = 15/90 = 1/6", "1/6",
              "0,1(6)", U'.'},
        Shown{"page_comma_percent", "12,5 %", U',', Box::kNone, "",
              "12,5 % = 125/1000 = 1/8 = 0,125", "1/8", "0,125", U'.'},
        Shown{"page_refusal_quotes_the_points", "1.2.3", U',', Box::kError,
              "'1.2.3' ist kein gültiger Gleitkommawert.", "", "", "", U'.'},
        Shown{"page_points_beside_a_comma", "0.5,5", U',', Box::kError,
              "'0.5,5' ist kein gültiger Gleitkommawert.", "", "", "", U'.'},
        Shown{"page_point_groups_beside_a_comma", "1.000,5", U',', Box::kError,
              "'1.000,5': Die Ziffern einer Zahl werden ohne Punkte getippt, also 1000,5.", "", "",
              "", U'.'},
        Shown{"page_point_groups_under_a_point_region", "1.000.000", U',', Box::kError,
              "'1.000.000' ist kein gültiger Gleitkommawert.", "", "", "", U'.'},
        Shown{"page_point_groups_under_a_comma_region", "1.000.000", U',', Box::kError,
              "'1.000.000': Die Ziffern einer Zahl werden ohne Punkte getippt, also 1000000.", "",
              "", ""},
        Shown{"desktop_reads_its_separator_alone", "0.75", U',', Box::kError,
              "'0.75' ist kein gültiger Gleitkommawert.", "", "", ""},
        // A check: its verdict in an information box, the task's fraction in the boxes.
        Shown{"check_right", "0,75 = 3/4", U',', Box::kVerdict, "Richtig: 0,75 = 3/4.",
              "0,75 = 75/100 = 3/4", "3/4", "0,75"},
        Shown{"check_wrong", "0,75 = 4/3", U',', Box::kVerdict,
              "Leider falsch. Richtig ist: 0,75 = 3/4.\nDeine Antwort: 4/3 = 1,(3).\n"
              "Das ist der Kehrwert: Zähler und Nenner sind vertauscht.",
              "0,75 = 75/100 = 3/4", "3/4", "0,75"},
        Shown{"check_of_zero", "0 = 0/5", U',', Box::kVerdict,
              "Richtig, aber noch nicht gekürzt: 0/5 = 0/1.", "0 = 0/1", "0/1", "0"},
        // Exact, where a click alone holds the single 123456792: the summary too.
        Shown{"check_beyond_a_single", "123456789 = 123456789", U',', Box::kVerdict,
              "Richtig: 123456789 = 123456789.", "123456789 = 123456789/1", "123456789/1",
              "123456789"},
        Shown{"check_beyond_the_singles_road", "2147483647 = 2147483647", U',', Box::kVerdict,
              "Richtig: 2147483647 = 2147483647.", "2147483647 = 2147483647/1", "2147483647/1",
              "2147483647"},
        Shown{"page_check", "0.75 = 3/4", U',', Box::kVerdict, "Richtig: 0,75 = 3/4.",
              "0,75 = 75/100 = 3/4", "3/4", "0,75", U'.'},
        Shown{"check_without_answer", "0,75 =", U',', Box::kError,
              "'0,75 =': Nach dem Gleichheitszeichen fehlt deine Antwort.", "", "", ""},
        Shown{"check_side_no_number", "drei = 3/4", U',', Box::kError,
              "Die Aufgabe 'drei' ist keine Zahl.", "", "", ""},
        Shown{"page_check_refusal_quotes_as_typed", "0.75 = 3/0", U',', Box::kError,
              "Deine Antwort '3/0': Durch 0 kann man nicht teilen.", "", "", "", U'.'}),
    [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

// A period longer than the clipboard takes is not offered, and the answer says why.
TEST(ClickAnswerDecimalTest, APeriodTooLongIsNotOffered) {
    // 10007 gives a period of 10006 digits and 10009 one of 5004, so the two lie on either side of
    // the limit. The larger denominator has the shorter period: what counts is the length of the
    // period, not the size of the fraction.
    const ClickAnswer answer = ClickAnswer::To("1/10007", U',');
    EXPECT_FALSE(answer.OffersDecimal());
    EXPECT_EQ(answer.WhyNoDecimal(),
              "Die Periode hat 10006 Ziffern, zu viele für die Zwischenablage.");
    // The decimal is left empty rather than cut off, while the fraction, short and exact, can
    // still be copied.
    EXPECT_EQ(answer.DecimalToCopy(), "");
    EXPECT_EQ(answer.FractionToCopy(), "1/10007");

    const ClickAnswer longestOffered = ClickAnswer::To("1/10009", U',');  // 5004 digits
    EXPECT_TRUE(longestOffered.OffersDecimal());
    // The 0, the comma and the two brackets are 4 bytes, so 5008 in all. Each character here is a
    // single byte, which lets size() count digits.
    EXPECT_EQ(longestOffered.DecimalToCopy().size(), std::string("0,()").size() + 5004);
}

// The box in its parts: the typed text quoted whole, for a box that fits it to its own
// width, and the closing full stop after it.
struct Parts {
    const char* name;
    const char* text;
    // An empty initialiser stands for no box: the kind is then kNone and the three parts are
    // empty.
    BoxContent box;
};

void PrintTo(const Parts& parts, std::ostream* out) {
    *out << '"' << parts.text << '"';
}

class BoxContentTest : public testing::TestWithParam<Parts> {};

// Compares the parts one by one, since the joined text cannot show where one part ends and the
// next begins: the apostrophes belong to before and after, not to the quote.
TEST_P(BoxContentTest, QuotesTheTypedTextWhole) {
    const Parts& expected = GetParam();
    const BoxContent box = ClickAnswer::To(expected.text, U',').ShownBox();
    EXPECT_EQ(box.box, expected.box.box);
    EXPECT_EQ(box.before, expected.box.before);
    EXPECT_EQ(box.quote, expected.box.quote);
    EXPECT_EQ(box.after, expected.box.after);
}

// A box without a quote holds its whole text in one part: in before for a message or a verdict, in
// after for an error. In a refused check the quote is the refused side alone, so 0,75 = 3/0 quotes
// 3/0. The tab is already written out as the eight characters [U+0009] in the quote.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxContentTest,
    testing::Values(
        Parts{"no_box", "0,75", {}},
        Parts{"zero_message_whole_before", "0", {Box::kMessage, "0 ist nicht.", "", ""}},
        Parts{"refusal", "drei", {Box::kError, "'", "drei", "' ist kein gültiger Gleitkommawert."}},
        Parts{"invisible_character_written_out",
              "\t1",
              {Box::kError, "'", "[U+0009]1", "' ist kein gültiger Gleitkommawert."}},
        Parts{"full_stop_after_a_digit",
              "2 05/8",
              {Box::kError, "'", "2 05/8",
               "' ist keine gemischte Zahl: Der Zähler nach der ganzen Zahl beginnt mit einer "
               "Ziffer von 1 bis 9."}},
        Parts{"no_quote_whole_after", "1e39", {Box::kError, "", "", "Gleitkommaüberlauf."}},
        Parts{"verdict_whole_before",
              "0,75 = 4/3",
              {Box::kVerdict,
               "Leider falsch. Richtig ist: 0,75 = 3/4.\nDeine Antwort: 4/3 = 1,(3).\n"
               "Das ist der Kehrwert: Zähler und Nenner sind vertauscht.",
               "", ""}},
        Parts{"check_refusal_quotes_its_side",
              "0,75 = 3/0",
              {Box::kError, "Deine Antwort '", "3/0", "': Durch 0 kann man nicht teilen."}},
        Parts{
            "no_second_full_stop", "4/0", {Box::kError, "", "", "Durch 0 kann man nicht teilen."}}),
    [](const testing::TestParamInfo<Parts>& info) { return std::string(info.param.name); });

// A page's box keeps 50 characters at each end of a long quote, never half of one.
TEST(ClickAnswerBoxTest, ALongQuoteIsShortenedInTheMiddle) {
    // 2 * 50 + 1 = 101 characters is the longest quote that stays whole: cutting it would trade
    // one character for one ellipsis and save nothing.
    const std::string longest(2 * answer::kQuoteEndLength + 1, 'x');
    EXPECT_EQ(ClickAnswer::To(longest, U',').BoxText(),
              "'" + longest + "' ist kein gültiger Gleitkommawert.");

    std::string umlauts;
    // 102 is the first length that is cut, and it comes out as 50 + 1 + 50 = 101 characters. The
    // umlaut takes two bytes in UTF-8, so a cut that counted bytes would keep 25 of them at each
    // end and fail here.
    for (int i = 0; i < 102; ++i) {
        umlauts += "ä";
    }
    std::string fifty;
    for (int i = 0; i < 50; ++i) {
        fifty += "ä";
    }
    EXPECT_EQ(ClickAnswer::To(umlauts, U',').BoxText(),
              "'" + fifty + "…" + fifty + "' ist kein gültiger Gleitkommawert.");
    // The helper makes the same cut as BoxText(), so it can be applied to the whole quote from
    // ShownBox() with the same result.
    EXPECT_EQ(answer::ShortenedInTheMiddle(umlauts), fifty + "…" + fifty);
    // The whole quote stays in the box's content, for a box that measures its own width.
    EXPECT_EQ(ClickAnswer::To(umlauts, U',').ShownBox().quote, umlauts);
}

TEST(ClickAnswerBoxTest, AMessageEndsWithAFullStop) {
    // A full stop is added after a letter or a digit, and also after ß and U+1D11E, whose last
    // bytes in UTF-8 are not ASCII. A message that ends with a full stop, a bracket, an apostrophe
    // or an exclamation mark stays as it is, and an empty one stays empty.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"abc", "abc."},  {"Fehler 12", "Fehler 12."},
        {"abc.", "abc."}, {"0,(3)", "0,(3)"},  // ")" sorts before "."
        {"'x'", "'x'"},   {"Halt!", "Halt!"},
        {"Maß", "Maß."},  {"Note \U0001D11E", "Note \U0001D11E."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(answer::WithClosingFullStop(message), shown) << message;
    }
}

TEST(ClickAnswerStepsTest, TheRechenwegEndsWithTheDecimalAndThePercentage) {
    const std::vector<std::string> lines = ClickAnswer::To("2 3/4", U',').RechenwegLines();
    // Stops the test here if there are no lines, since back() and front() of an empty vector are
    // undefined behaviour.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Als Dezimalzahl und in Prozent: 11/4 = 2,75 = 275 %");
    // Joined for the windows: a line feed between two lines, none at the end.
    const std::string text = ClickAnswer::To("2 3/4", U',').RechenwegText();
    // Line feeds stand between lines only, so there is one fewer than there are lines. std::count
    // returns a signed number, hence the cast of size().
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1,
              static_cast<std::ptrdiff_t>(lines.size()));
    EXPECT_TRUE(text.starts_with(lines.front() + '\n'));
    EXPECT_TRUE(text.ends_with('\n' + lines.back()));
}

// A screen reader gets the summary and the steps in words, line for line as they are shown.
TEST(ClickAnswerSpokenTest, SaysTheSummaryAndEveryStep) {
    // The same blank and slash are told apart by their place: the blank of a mixed number is
    // spoken as "und", the slash as "durch".
    EXPECT_EQ(ClickAnswer::To("2 3/4", U',').SpokenSummary(),
              "2 und 3 durch 4 gleich 11 durch 4 gleich 2,75");
    EXPECT_EQ(ClickAnswer::To("0.75", U',', U'.').SpokenSummary(),
              "0,75 gleich 75 durch 100 gleich 3 durch 4");
    // 1/10007 is among the texts because its decimal is not offered for copying: its steps are
    // there all the same and end with a percentage.
    for (const char* text : {"2,75", "0,1(6)", "1/7", "12,5 %", "1/10007"}) {
        SCOPED_TRACE(text);
        const ClickAnswer answer = ClickAnswer::To(text, U',');
        const std::vector<std::string> lines = answer.RechenwegLines();
        const std::vector<std::string> spoken = answer.SpokenRechenwegLines();
        // A spoken line belongs to the shown line of the same index; the lookup for 1/7 below
        // relies on this.
        ASSERT_EQ(spoken.size(), lines.size());
        const std::string shownText = answer.RechenwegText();
        const std::string spokenText = answer.SpokenRechenwegText();
        EXPECT_EQ(std::count(spokenText.begin(), spokenText.end(), '\n'),
                  std::count(shownText.begin(), shownText.end(), '\n'));
        // Without a line feed rfind gives npos, and npos + 1 wraps to 0, so a single line would be
        // taken whole.
        EXPECT_EQ(spoken.back(), spokenText.substr(spokenText.rfind('\n') + 1));
        // The last line, with the percentage, in words; the shown line as it was.
        EXPECT_TRUE(spoken.back().ends_with(" Prozent")) << spoken.back();
        EXPECT_TRUE(lines.back().ends_with(" %")) << lines.back();
    }
    const ClickAnswer seventh = ClickAnswer::To("1/7", U',');
    const std::vector<std::string> lines = seventh.RechenwegLines();
    // The step is looked up by its shown text rather than a fixed index, so steps added before it
    // do not break the test. Its index then picks the same step in words.
    const auto division = std::find(lines.begin(), lines.end(), "1/7 = 0,(142857)");
    ASSERT_NE(division, lines.end());
    EXPECT_EQ(seventh.SpokenRechenwegLines()[static_cast<std::size_t>(division - lines.begin())],
              "1 durch 7 gleich 0 Komma Periode 142857");
    // A refusal keeps the window as it was: nothing to speak.
    const ClickAnswer refused = ClickAnswer::To("drei", U',');
    EXPECT_EQ(refused.SpokenSummary(), "");
    EXPECT_TRUE(refused.SpokenRechenwegLines().empty());
}

// The page's steps write the separator where the text was typed with its region's.
TEST(ClickAnswerStepsTest, WriteTheSeparatorForTheRegionsOwn) {
    const std::vector<std::string> lines = ClickAnswer::To("0.75", U',', U'.').RechenwegLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:");
    // The whole list must equal that of a typed 0,75, so no later step may keep the typed point.
    EXPECT_EQ(lines, ClickAnswer::To("0,75", U',').RechenwegLines());
}

TEST(ClickAnswerCheckTest, TheRechenwegBeginsWithTheAnswerAndNamesTheMistakeAfterItsStep) {
    // 16/99 comes out when the 1 before the period is taken as part of it. The right way is (16 -
    // 1)/90 = 15/90 = 1/6.
    const ClickAnswer answer = ClickAnswer::To("0,1(6) = 16/99", U',');
    const std::vector<std::string> lines = answer.RechenwegLines();
    EXPECT_EQ(lines.front(), "Deine Antwort: 16/99 = 0,(16).");
    EXPECT_EQ(lines.back(), "Leider falsch. Richtig ist: 0,1(6) = 1/6.");
    const auto mistake =
        std::find(lines.begin(), lines.end(),
                  "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
                  "wiederholen sich nicht.");
    ASSERT_NE(mistake, lines.end());
    // The mistake follows the step it concerns and that step's equation: 10 times 0,1666… is
    // 1,666…, which moves the digit before the period to the left of the comma.
    EXPECT_EQ(*(mistake - 2), "Mal 10, damit die Periode direkt hinter dem Komma beginnt:");
    EXPECT_EQ(*(mistake - 1), "10x = 1,666…");
    // The index counts from 0 through the whole list, the line with the answer included.
    EXPECT_EQ(answer.MistakeLine(), static_cast<std::size_t>(mistake - lines.begin()));
}

// Both windows mark the line that names the mistake; where no line does, none is marked.
TEST(ClickAnswerCheckTest, MarksNoLineWhereNoneNamesAMistake) {
    // No check, a right answer, a right but unreduced one, a wrong one without a named mistake,
    // and a refusal. The result is nullopt rather than 0, since 0 would mark the first line.
    for (const char* text : {"0,75", "0,75 = 3/4", "0,75 = 6/8", "0,75 = 3/5", "0,75 = drei"}) {
        EXPECT_EQ(ClickAnswer::To(text, U',').MistakeLine(), std::nullopt) << text;
    }
}

// The text is read once, on the click: the answer keeps what was read, so that a copy, and
// an answer moved on when the one it came from is gone, give the summary and the steps of
// that text, written with the decimal separator where it was typed with the region's.
TEST(ClickAnswerKeptTest, ACopiedOrMovedAnswerKeepsWhatWasRead) {
    struct Kept {
        const char* name;
        const char* text;
        char32_t alsoSeparator;
        const char* summary;
        // nullptr where the row does not compare the first step.
        const char* firstStep;
    };
    // The escape takes exactly four hex digits, so the pasted slash is U+2044 between a 3 and a 4.
    // The summary writes it as a plain slash.
    const Kept rows[] = {
        {"decimal", "0,75", 0, "0,75 = 75/100 = 3/4",
         "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:"},
        {"page_point", "0.75", U'.', "0,75 = 75/100 = 3/4",
         "0,75 hat 2 Nachkommastellen, also ist der Nenner 100:"},
        {"page_arabic_period", "0\u066B1(6)", U'\u066B', "0,1(6) = 15/90 = 1/6", nullptr},
        {"pasted_slash", "3\u20444", 0, "3/4 = 0,75", nullptr},
        {"check", "0,75 = 3/4", 0, "0,75 = 75/100 = 3/4", "Deine Antwort: 3/4 = 0,75."},
        {"page_check", "0.75 = 3/4", U'.', "0,75 = 75/100 = 3/4", "Deine Antwort: 3/4 = 0,75."},
        {"page_arabic_check", "12\u066B5 % = 1/8", U'\u066B', "12,5 % = 125/1000 = 1/8 = 0,125",
         nullptr},
    };
    for (const Kept& row : rows) {
        SCOPED_TRACE(row.name);
        // Held in an optional so that this answer can be destroyed while its copy and the one
        // moved from it live on.
        std::optional<ClickAnswer> original = ClickAnswer::To(row.text, U',', row.alsoSeparator);
        const ClickAnswer copied = *original;
        const ClickAnswer moved = std::move(*original);
        // Destroys the old answer and builds another in the same storage, before anything is
        // checked. A kept answer that still pointed into the old one would now show 999999,875 or
        // read freed memory.
        original.emplace(ClickAnswer::To("999999,875", U','));
        for (const ClickAnswer* kept : {&copied, &moved}) {
            EXPECT_EQ(kept->Summary(), row.summary);
            const std::vector<std::string> lines = kept->RechenwegLines();
            ASSERT_FALSE(lines.empty());
            if (row.firstStep != nullptr) {
                EXPECT_EQ(lines.front(), row.firstStep);
            }
            // The expected words come from a fresh reading of the same text, so the rows need no
            // column for them.
            EXPECT_EQ(kept->SpokenSummary(),
                      ClickAnswer::To(row.text, U',', row.alsoSeparator).SpokenSummary());
        }
    }
}

TEST(InputHintTest, WritesItsExamplesWithTheSeparator) {
    EXPECT_EQ(answer::InputHint(U','),
              "Dezimalzahl, z. B. 0,75 – eine Periode in Klammern: 0,1(6). Auch ein Bruch (3/8), "
              "eine gemischte Zahl (2 3/4) oder Prozent (12,5 %, 2 1/2 %). "
              "Zum Prüfen: 0,75 = 3/4.");
    // The hint with commas above fixes the wording in full; here the examples are searched for one
    // at a time, as the separator inside them is what changes.
    const std::string withPoints = answer::InputHint(U'.');
    for (const char* example : {"0.75", "0.1(6)", "12.5 %", "0.75 = 3/4"}) {
        EXPECT_NE(withPoints.find(example), std::string::npos) << example;
    }
}

}  // namespace
