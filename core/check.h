#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/fraction.h"
#include "reading/typed_check.h"

// A pupil's answer checked against the task, "0,1(6) = 16/99": both sides' exact values and,
// for a wrong answer, the one slip that redoing the task with it gives the answer. No words.
namespace core {

// How a side is written.
enum class Form { kDecimal, kFraction, kMixedNumber, kPercentage, kPerMille };

enum class Verdict { kRight, kWrong };

// For a right answer, what its form leaves to be done; for a wrong one, the mistake. Listed
// in the order a teacher names them where two explain the same answer.
enum class Slip {
    kNone,
    // right
    kNotReduced,        // 0,75 = 6/8
    kImproperFraction,  // 2,75 = 11/4, where a mixed number would do
    // wrong
    kPreperiodForgotten,  // 0,1(6) = 16/99; 1/6 = 0,(16)
    kPeriodIgnored,       // 0,(3) = 3/10
    kPeriodLeftOut,       // 1/7 = 0,142857
    kWrongNines,          // 0,(123) = 123/99
    kPowerOfTen,          // 0,75 = 75/10: not as many zeros as Nachkommastellen
    kPercentNotDivided,   // 12,5 % = 25/2; 1/8 = 1,25 %
    kPerMilleNotDivided,  // 2 ‰ = 1/50
    kSignLost,            // -0,5 = 1/2
    kSignAdded,           // 0,5 = -1/2
    kReciprocal,          // 0,75 = 4/3
    kRounded,             // 1/3 = 0,333; 0,333 = 1/3
};

struct Check {
    Verdict verdict = Verdict::kRight;
    Slip slip = Slip::kNone;
    // The side that the slip is in: the one read or written wrongly; for kRounded the one
    // that is rounded.
    reading::Side slipSide = reading::Side::kAnswer;
    FractionResult task;  // lowest terms, exact
    FractionResult answer;
    Form taskForm = Form::kDecimal;
    Form answerForm = Form::kFraction;
};

// The sides' exact values and the verdict. Throws reading::SideRefusal's error where a side's
// value is beyond 32 bits or divides by 0.
Check CheckOf(const reading::TypedCheck& typed);

// The exact value of a typed number in lowest terms, a plain decimal too (no single in
// between). Throws reading::EInvalidOp::FractionTooLarge() beyond 32 bits, EZeroDivide.
FractionResult ExactValueOf(const reading::TypedNumber& number);

// A check's text, read and checked: its pasted look-alikes replaced as in ConvertText.
struct CheckedText {
    std::shared_ptr<const std::string> text;  // which typed views
    std::string separator;                    // the decimal separator, UTF-8, as read
    reading::TypedCheck typed;
    Check check;
};
CheckedText CheckText(std::string_view utf8Text, char32_t decimalSeparator);

// The check with its text and sides moved onto the text written with separator (UTF-8)
// where it has the one it was read with (WrittenText). The check stays: its values and its
// slip depend on the digits read, never on how the separator is written.
CheckedText WrittenWith(CheckedText checked, std::string_view separator);

// Every slip that explains a wrong answer, with its side, in the order a teacher names them:
// the check's slip is the first. None for a right answer.
struct SlipFound {
    Slip slip;
    reading::Side side;
    bool operator==(const SlipFound&) const = default;
};
std::vector<SlipFound> SlipsExplaining(const CheckedText& checked);

}  // namespace core
