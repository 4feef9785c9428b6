/*
 * Feeds wrongly written texts to the readers in core and holds each refusal to an exact German
 * message and to a kind that code can branch on. Two tables drive two parameterised tests: the
 * first gives its texts to core::CheckText alone, the second picks core::CheckText or
 * core::FractionOfText by whether the text has a "=". A row passes when reading::Exception is
 * thrown with the expected content. A normal return is recorded as a failure, and another
 * exception type escapes to gtest, which fails the test.
 */
#include "core/check.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/text_conversion.h"
#include "reading/exceptions.h"
#include "reference/check_check.h"

namespace {

// A refused check: the message that names the wrong side and quotes it.
struct Refused {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // just letters, digits and underscores.
    const char* name;
    const char* text;
    const char* message;
};

// gtest finds this by argument-dependent lookup and shows the text in a failure. Without it the
// struct would be printed as raw bytes.
void PrintTo(const Refused& refused, std::ostream* out) {
    *out << '"' << refused.text << '"';
}

class CheckRefusalTest : public testing::TestWithParam<Refused> {};

TEST_P(CheckRefusalTest, SaysWhichSideIsWrong) {
    const Refused& expected = GetParam();
    try {
        (void)core::CheckText(expected.text, U',');
        // Reached when CheckText returns normally. Without this line an accepted text would skip
        // the catch block and both of its comparisons.
        ADD_FAILURE() << "not refused";
    } catch (const reading::Exception& error) {
        EXPECT_EQ(error.message(), expected.message);
        // "0,0000000001" is 1/10000000000, and ComputeFraction reports such a fraction as
        // "Ungültige Gleitkommaoperation". A check has to name the bounds instead, and this line
        // holds the table's own messages to that as well.
        EXPECT_EQ(error.message().find("Gleitkomma"), std::string::npos);
    }
    // Runs whether or not the block above recorded a failure, so the reference's verdict on the
    // text is reported too.
    EXPECT_EQ(CheckCheckedText(expected.text, U','), "");
}

// The period row 0,(0000000001) equals 1/9999999999, whose denominator exceeds 2147483647. The
// lower bound in these messages is written with U+2212, not with a hyphen, and the comparison is
// exact.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckRefusalTest,
    testing::Values(
        Refused{"no_answer", "0,75 =", "'0,75 =': Nach dem Gleichheitszeichen fehlt deine Antwort"},
        Refused{"no_task", "= 3/4", "'= 3/4': Vor dem Gleichheitszeichen fehlt die Aufgabe"},
        Refused{"two_equals", "0,75 = 3/4 = 6/8",
                "'0,75 = 3/4 = 6/8': Zum Prüfen steht genau ein Gleichheitszeichen zwischen "
                "Aufgabe und Antwort"},
        Refused{"answer_no_number", "0,75 = drei", "Deine Antwort 'drei' ist keine Zahl"},
        Refused{"task_no_number", "drei = 3/4", "Die Aufgabe 'drei' ist keine Zahl"},
        Refused{"answer_divides_by_zero", "0,75 = 3/0",
                "Deine Antwort '3/0': Durch 0 kann man nicht teilen."},
        Refused{"task_divides_by_zero", "3/0 = 0,75",
                "Die Aufgabe '3/0': Durch 0 kann man nicht teilen."},
        Refused{"answer_form_refused", "0,75 = 3/-4",
                "Deine Antwort '3/-4': Das Vorzeichen steht vor dem ganzen Bruch, z. B. -5/3"},
        Refused{"task_beyond_32_bits", "0,0000000001 = 0",
                "Die Aufgabe '0,0000000001': Zähler und Nenner des gekürzten Bruchs müssen "
                "zwischen \u22122147483648 und 2147483647 liegen"},
        Refused{"period_beyond_32_bits", "0 = 0,(0000000001)",
                "Deine Antwort '0,(0000000001)': Zähler und Nenner des gekürzten Bruchs müssen "
                "zwischen \u22122147483648 und 2147483647 liegen"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// A refusal's kind, which code tells refusals apart by: its code, and the side of a check.
struct Kind {
    const char* name;
    const char* text;
    reading::ErrorCode code;
    // Empty for a text read as a number, and also for a check whose "=" is itself at fault, where
    // neither side can be blamed.
    std::optional<reading::Side> side;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << '"' << kind.text << '"';
}

class RefusalKindTest : public testing::TestWithParam<Kind> {};

// A text with "=" is read as a check, any other as a number, as a click reads it.
TEST_P(RefusalKindTest, NamesItsCodeAndSide) {
    const Kind& expected = GetParam();
    const std::string text = expected.text;
    try {
        if (text.find('=') != std::string::npos) {
            (void)core::CheckText(text, U',');
        } else {
            (void)core::FractionOfText(text, U',');
        }
        ADD_FAILURE() << "not refused";
    } catch (const reading::Exception& error) {
        EXPECT_EQ(error.kind().code, expected.code);
        EXPECT_EQ(error.kind().side, expected.side);
    }
}

using reading::ErrorCode;
using reading::Side;

// The same digits can give different codes: "0,0000000001" alone is kInvalidOp, but as the task of
// a check it is kFractionTooLarge. 1e39 overflows because the largest single is about 3.4e38,
// while 1e5000 is not accepted as a number in the first place.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalKindTest,
    testing::Values(
        Kind{"no_number", "drei", ErrorCode::kNotANumber, std::nullopt},
        Kind{"exponent_too_large", "1e5000", ErrorCode::kNotANumber, std::nullopt},
        Kind{"slashes", "1/3/4", ErrorCode::kFormFault, std::nullopt},
        Kind{"digit_groups", "1 000", ErrorCode::kFormFault, std::nullopt},
        Kind{"no_percentage", "abc %", ErrorCode::kFormFault, std::nullopt},
        Kind{"divides_by_zero", "3/0", ErrorCode::kZeroDivide, std::nullopt},
        Kind{"beyond_the_singles", "1e39", ErrorCode::kOverflow, std::nullopt},
        Kind{"single_beyond_32_bits", "0,0000000001", ErrorCode::kInvalidOp, std::nullopt},
        Kind{"fraction_beyond_32_bits", "1/4294967296", ErrorCode::kFractionTooLarge, std::nullopt},
        Kind{"no_answer", "0,75 =", ErrorCode::kCheckForm, std::nullopt},
        Kind{"no_task", "= 3/4", ErrorCode::kCheckForm, std::nullopt},
        Kind{"two_equals", "0,75 = 3/4 = 6/8", ErrorCode::kCheckForm, std::nullopt},
        Kind{"task_no_number", "drei = 3/4", ErrorCode::kNotANumber, Side::kTask},
        Kind{"answer_no_number", "0,75 = drei", ErrorCode::kNotANumber, Side::kAnswer},
        Kind{"answer_form_refused", "0,75 = 3/-4", ErrorCode::kFormFault, Side::kAnswer},
        Kind{"task_divides_by_zero", "3/0 = 0,75", ErrorCode::kZeroDivide, Side::kTask},
        Kind{"task_beyond_32_bits", "0,0000000001 = 0", ErrorCode::kFractionTooLarge, Side::kTask},
        Kind{"answer_beyond_32_bits", "0 = 1/4294967296", ErrorCode::kFractionTooLarge,
             Side::kAnswer}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
