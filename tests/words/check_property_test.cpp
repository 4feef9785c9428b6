// Random tasks in every form, answered rightly in the other forms and wrongly by each slip
// that the check names: the verdict begins with "Richtig" exactly when the answer's value,
// worked out here with the test's own exact arithmetic, is the task's; and a wrong answer
// made by a slip is named as that slip.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text_conversion.h"
#include "reading/utf8.h"
#include "reference/check_check.h"
#include "words/check_verdict.h"
#include "words/document.h"
#include "words/fitted_lines.h"

namespace {

using core::Slip;

// An exact rational, in lowest terms with a positive denominator.
struct Rational {
    // GoogleTest finds this overload by argument-dependent lookup, so a failed comparison prints
    // "1/6" instead of the raw bytes.
    friend void PrintTo(const Rational& value, std::ostream* out) {
        *out << value.n << '/' << value.d;
    }

    // The default is 0/1, a valid value. Brace initialisation skips the reduction in Of, so use it
    // only for numbers already in lowest terms.
    std::int64_t n = 0;
    std::int64_t d = 1;

    // d must not be 0. The sign moves to the numerator, so Of(75, -100) becomes -75/100 and, with
    // the divisor 25, -3/4.
    static Rational Of(std::int64_t n, std::int64_t d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        // std::gcd is never negative, so dividing by it keeps both signs. For n = 0 it returns d,
        // which makes every zero 0/1.
        const std::int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
    // Memberwise comparison is equality of values only because both sides are in lowest terms: {2,
    // 4} and {1, 2} would differ.
    friend bool operator==(const Rational&, const Rational&) = default;
};

// An exponent up to 18 fits the 64 bits.
std::int64_t PowerOfTen(std::size_t exponent) {
    std::int64_t power = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// A decimal as long division gives it, its digits as text.
struct Digits {
    // Kept apart because the integer part of -0,5 is "0", which cannot carry a sign.
    bool negative = false;
    std::string integer;
    std::string preperiod;
    std::string period;  // empty when the division ends
};

// Digits come one by one until the remainder is 0 or one returns. For 1/6 the remainders are 1, 4,
// 4 and the digits "16"; 4 was first seen at index 1, so "1" is the preperiod and "6" the period.
Digits DivisionOf(Rational value) {
    Digits digits{.negative = value.n < 0,
                  .integer = std::to_string(std::llabs(value.n) / value.d),
                  .preperiod = {},
                  .period = {}};
    std::int64_t remainder = std::llabs(value.n) % value.d;
    // seen[i] is the remainder from which digit i of after was made, so an index here is also the
    // place to split the digits.
    std::vector<std::int64_t> seen;
    std::string after;
    // Remainders stay below value.d, so one of them must repeat or reach 0 and the loop ends.
    while (remainder != 0) {
        for (std::size_t at = 0; at < seen.size(); ++at) {
            if (seen[at] == remainder) {
                digits.preperiod = after.substr(0, at);
                digits.period = after.substr(at);
                return digits;
            }
        }
        seen.push_back(remainder);
        // The remainder is smaller than value.d, so the quotient is a single digit from 0 to 9.
        after += static_cast<char>('0' + remainder * 10 / value.d);
        remainder = remainder * 10 % value.d;
    }
    digits.preperiod = after;
    return digits;
}

// Gives "0,1(6)" for 1/6 and "3" for a whole number, which gets no comma.
std::string Written(const Digits& digits) {
    std::string text = digits.negative ? "-" : "";
    text += digits.integer;
    if (!digits.preperiod.empty() || !digits.period.empty()) {
        text += ',';
        text += digits.preperiod;
        if (!digits.period.empty()) {
            text += '(';
            text += digits.period;
            text += ')';
        }
    }
    return text;
}

// The factor expands the fraction without changing its value: 3/4 with factor 3 is "9/12".
std::string Fraction(Rational value, std::int64_t factor = 1) {
    return std::to_string(value.n * factor) + "/" + std::to_string(value.d * factor);
}

// Splits the magnitude and puts the sign in front once: -11/4 gives "-2 3/4". Callers pass only
// values beyond 1 in magnitude that are not whole, or a part would be 0.
std::string Mixed(Rational value) {
    const std::int64_t magnitude = std::llabs(value.n);
    const std::string sign = value.n < 0 ? "-" : "";
    return sign + std::to_string(magnitude / value.d) + " " + std::to_string(magnitude % value.d) +
           "/" + std::to_string(value.d);
}

// The value of digits, the period left out or taken in place of the Vorperiode.
std::int64_t ValueOfDigits(const std::string& digits) {
    // std::stoll throws on an empty string, and a decimal such as 0,(3) has an empty preperiod.
    // Leading zeros drop out: "027" is 27.
    return digits.empty() ? 0 : std::stoll(digits);
}

Rational Signed(bool negative, Rational value) {
    return negative ? Rational{-value.n, value.d} : value;
}

// A task's every form, each with the value it has.
struct InForm {
    std::string text;
    Rational value;
};

class Tasks {
  public:
    // A fixed seed repeats the same tasks on each run with the same standard library, so a failure
    // can be reproduced.
    explicit Tasks(std::uint32_t seed) : random_(seed) {}

    // Numerators run from -300 to 300 and 0 is replaced by 1, because SlipsOf later divides by the
    // numerator for the reciprocal.
    Rational Next() {
        const std::size_t d = Upto(kDenominators.size() - 1);
        const std::int64_t n = static_cast<std::int64_t>(Upto(600)) - 300;
        return Rational::Of(n == 0 ? 1 : n, kDenominators[d]);
    }

    // Both ends are included, which is why Next passes the size less one.
    std::size_t Upto(std::size_t last) {
        return std::uniform_int_distribution<std::size_t>(0, last)(random_);
    }

  private:
    // The mix covers decimals that end (8, 125), pure periods (7, 37) and periods after a
    // preperiod (6, 60). Together the digits of preperiod and period stay few enough for the
    // powers of ten in SlipsOf.
    static constexpr std::array<std::int64_t, 30> kDenominators = {
        1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 15, 16, 20,
        24, 25, 27, 30, 37, 40, 41, 44, 45, 48, 50, 60, 74, 80, 125};
    std::mt19937 random_;
};

// Every form the value is written in: decimal, fraction (also not reduced), mixed number,
// percentage, per mille.
std::vector<InForm> FormsOf(Rational value) {
    std::vector<InForm> forms{
        {Written(DivisionOf(value)), value}, {Fraction(value), value}, {Fraction(value, 3), value}};
    // A whole number or a value below 1 in magnitude has no mixed form.
    if (value.d != 1 && std::llabs(value.n) > value.d) {
        forms.push_back({Mixed(value), value});
    }
    // The number in front of the sign is a hundred times the value: 1/8 becomes 25/2, written
    // "12,5 %". The value stored beside it stays 1/8.
    forms.push_back({Written(DivisionOf(Rational::Of(value.n * 100, value.d))) + " %", value});
    forms.push_back(
        {Written(DivisionOf(Rational::Of(value.n * 1000, value.d))) + " \u2030", value});
    return forms;
}

// A wrong answer and the slip that made it.
struct Slipped {
    std::string task;
    std::string answer;
    Slip slip;
};

// The slips a task in its forms invites, each answer worked out from the task's digits.
std::vector<Slipped> SlipsOf(Rational value) {
    std::vector<Slipped> slips;
    const Digits digits = DivisionOf(value);
    const std::string decimal = Written(digits);
    const std::string fraction = Fraction(value);
    const std::string sign = digits.negative ? "-" : "";
    const std::int64_t integer = ValueOfDigits(digits.integer);
    // The digits after the comma with the brackets dropped, "16" for 1/6, which is what most slips
    // on a period start from.
    const std::string after = digits.preperiod + digits.period;
    const std::int64_t shift = PowerOfTen(digits.preperiod.size());
    // The limit keeps the powers of ten and their products below within 64 bits.
    if (!digits.period.empty() && after.size() <= 9) {
        const std::int64_t nines = PowerOfTen(after.size()) - 1;
        // Treats all digits after the comma as the period: 7/6 = 1,1(6) gives (1 * 99 + 16)/99 =
        // 115/99.
        const std::string forgotten =
            std::to_string(integer * nines + ValueOfDigits(after)) + "/" + std::to_string(nines);
        // Without a preperiod the same formula yields the right answer, 3/9 for 0,(3), so there is
        // no slip to expect.
        if (!digits.preperiod.empty()) {
            slips.push_back({decimal, sign + forgotten, Slip::kPreperiodForgotten});
            slips.push_back(
                {fraction, sign + digits.integer + ",(" + after + ")", Slip::kPreperiodForgotten});
        }
        const std::int64_t tens = PowerOfTen(after.size());
        slips.push_back({decimal,
                         sign + std::to_string(integer * tens + ValueOfDigits(after)) + "/" +
                             std::to_string(tens),
                         Slip::kPeriodIgnored});
        slips.push_back({fraction, sign + digits.integer + "," + after, Slip::kPeriodLeftOut});
        const std::size_t length = digits.period.size();
        for (const std::size_t count : {length + 1, length - 1}) {
            // A period of one digit less one nine would leave a denominator of 0.
            if (count == 0) {
                continue;
            }
            const std::int64_t wrong = PowerOfTen(count) - 1;
            // The right formula with the wrong number of nines. For 0,1(6) and two nines it is 1 *
            // 99 + 6 = 105 over 10 * 99 = 990.
            const std::int64_t numerator =
                (integer * shift + ValueOfDigits(digits.preperiod)) * wrong +
                ValueOfDigits(digits.period);
            slips.push_back({decimal,
                             sign + std::to_string(numerator) + "/" + std::to_string(shift * wrong),
                             Slip::kWrongNines});
        }
        // Rounded to one place more than the Vorperiode and the period.
        const std::size_t places = after.size() + 1;
        const std::int64_t scaled = std::llabs(value.n) * PowerOfTen(places);
        // Rounds half up in integers. For 1/6 with three places, (2 * 1000 + 6) / 12 = 167. The
        // extra place keeps the text apart from the one for the period left out.
        const std::int64_t rounded = (2 * scaled + value.d) / (2 * value.d);
        std::string roundedDigits = std::to_string(rounded);
        // Pads with zeros until one digit stands before the comma: "167" becomes "0167" and then
        // "0,167".
        roundedDigits.insert(0, places + 1 - std::min(places + 1, roundedDigits.size()), '0');
        const std::string roundedText = sign +
                                        roundedDigits.substr(0, roundedDigits.size() - places) +
                                        "," + roundedDigits.substr(roundedDigits.size() - places);
        slips.push_back({fraction, roundedText, Slip::kRounded});
        slips.push_back({roundedText, fraction, Slip::kRounded});
    } else if (digits.period.empty() && !digits.preperiod.empty()) {
        const std::int64_t digitsValue = integer * shift + ValueOfDigits(digits.preperiod);
        // One zero too many and one too few: 0,75 gives 75/1000 and 75/10.
        for (const std::size_t zeros : {digits.preperiod.size() + 1, digits.preperiod.size() - 1}) {
            slips.push_back(
                {decimal,
                 sign + std::to_string(digitsValue) + "/" + std::to_string(PowerOfTen(zeros)),
                 Slip::kPowerOfTen});
        }
    }
    const std::string percent = Written(DivisionOf(Rational::Of(value.n * 100, value.d)));
    slips.push_back(
        {percent + " %", Fraction(Rational::Of(value.n * 100, value.d)), Slip::kPercentNotDivided});
    // The answer's percentage is ten times too small: 1/8 as "1,25 %" instead of "12,5 %".
    slips.push_back({fraction, Written(DivisionOf(Rational::Of(value.n * 10, value.d))) + " %",
                     Slip::kPercentNotDivided});
    const std::string perMille = Written(DivisionOf(Rational::Of(value.n * 1000, value.d)));
    slips.push_back({perMille + " \u2030", Fraction(Rational::Of(value.n * 10, value.d)),
                     Slip::kPerMilleNotDivided});
    slips.push_back(
        {decimal, Fraction({-value.n, value.d}), value.n < 0 ? Slip::kSignLost : Slip::kSignAdded});
    // For 1 and -1 the reciprocal is the value itself, so this answer can be right; the test
    // decides by comparing values.
    slips.push_back({decimal, Fraction(Rational::Of(value.d, value.n)), Slip::kReciprocal});
    return slips;
}

// A side's value, worked out here from the way the test wrote it.
Rational ValueOfText(const std::string& text);

// The prefix also covers a right answer that is not reduced or is left improper. A wrong one
// starts with "Leider falsch".
bool IsRight(const std::vector<std::string>& lines) {
    return !lines.empty() && lines.front().starts_with("Richtig");
}

// The check's Rechenweg holds the pupil's answer and the named mistake, each line short, and
// the Rechenweg's checker reads it back.
void ExpectInTheSteps(const core::CheckedText& checked, const std::string& text) {
    EXPECT_EQ(CheckCheckedText(text, U','), "") << text;
    const core::Conversion task = core::ConvertText(checked.typed.taskText, U',');
    const std::vector<std::string> steps =
        words::WrittenLines(words::CheckRechenwegOf(&task, checked, ","));
    const auto holds = [&steps](const std::string& line) {
        return std::find(steps.begin(), steps.end(), line) != steps.end();
    };
    EXPECT_TRUE(holds(words::AnswerLine(checked, ","))) << text;
    // An empty slip line means no mistake is named, so there is nothing to look for.
    if (const std::string slip = words::SlipLine(checked, ","); !slip.empty()) {
        EXPECT_TRUE(holds(slip)) << text;
    }
    for (const std::string& step : steps) {
        // Counts characters, not bytes, since umlauts and the per mille sign take several bytes in
        // UTF-8.
        EXPECT_LE(reading::CharacterCount(step), words::kLongestLine) << step;
    }
}

TEST(CheckPropertyTest, RightAnswersInEveryFormAreRight) {
    Tasks tasks(20261217);
    for (int i = 0; i < 400; ++i) {
        const Rational value = tasks.Next();
        const std::vector<InForm> forms = FormsOf(value);
        for (const InForm& task : forms) {
            // Pairs each form with itself too, so "0,75 = 0,75" is among the checks.
            for (const InForm& answer : forms) {
                const std::string text = task.text + " = " + answer.text;
                const core::CheckedText checked = core::CheckText(text, U',');
                EXPECT_TRUE(IsRight(words::VerdictLines(checked, ","))) << text;
                EXPECT_EQ(checked.check.verdict, core::Verdict::kRight) << text;
                ExpectInTheSteps(checked, text);
            }
        }
    }
}

TEST(CheckPropertyTest, EachSlipIsNamedAsTheSlipThatMadeIt) {
    Tasks tasks(39);
    for (int i = 0; i < 400; ++i) {
        const Rational value = tasks.Next();
        for (const Slipped& slipped : SlipsOf(value)) {
            const std::string text = slipped.task + " = " + slipped.answer;
            const core::CheckedText checked = core::CheckText(text, U',');
            const std::vector<std::string> lines = words::VerdictLines(checked, ",");
            // Built without Of, so the comparison below also demands that the core's fraction is
            // in lowest terms with a positive denominator.
            const Rational checkedTask{checked.check.task.numerator,
                                       checked.check.task.denominator};
            // Read back from the text, not taken from value, because a rounded task has a value of
            // its own: "0,167 = 1/6" asks for 167/1000.
            const Rational task = ValueOfText(slipped.task);
            const Rational answer = ValueOfText(slipped.answer);
            EXPECT_EQ(checkedTask, task) << text;
            EXPECT_EQ(IsRight(lines), answer == task) << text;
            if (answer != task) {
                EXPECT_EQ(checked.check.slip, slipped.slip) << text;
                EXPECT_FALSE(words::SlipLine(checked, ",").empty()) << text;
            }
            ExpectInTheSteps(checked, text);
        }
    }
}

Rational ValueOfText(const std::string& text) {
    // Only the forms the slips write: "n/d", "-1,2(34)", "1,25 %", "2 ‰".
    std::string number = text;
    std::int64_t scale = 1;
    // The sign is cut off and its factor goes into the denominator: "12,5 %" is read as 125/10,
    // then divided by 100.
    for (const auto& [sign, scaleOfSign] : {std::pair{" %", 100}, std::pair{" \u2030", 1000}}) {
        if (number.ends_with(sign)) {
            number.resize(number.size() - std::string_view(sign).size());
            scale = scaleOfSign;
        }
    }
    if (const std::size_t slash = number.find('/'); slash != std::string::npos) {
        return Rational::Of(std::stoll(number.substr(0, slash)),
                            std::stoll(number.substr(slash + 1)) * scale);
    }
    // The sign is taken off first, as "-0" before the comma would be read as plain 0.
    const bool negative = number.starts_with('-');
    const std::string magnitude = number.substr(negative ? 1 : 0);
    const std::size_t comma = magnitude.find(',');
    if (comma == std::string::npos) {
        return Signed(negative, Rational::Of(std::stoll(magnitude), scale));
    }
    const std::string integer = magnitude.substr(0, comma);
    const std::size_t open = magnitude.find('(');
    const std::string fixed = magnitude.substr(
        comma + 1, open == std::string::npos ? std::string::npos : open - comma - 1);
    const std::int64_t shift = PowerOfTen(fixed.size());
    std::int64_t numerator = ValueOfDigits(integer) * shift + ValueOfDigits(fixed);
    std::int64_t denominator = shift;
    if (open != std::string::npos) {
        // Drops both brackets. For "0,1(6)" the numerator becomes 1 * 9 + 6 = 15 and the
        // denominator 10 * 9 = 90, which reduces to 1/6.
        const std::string period = magnitude.substr(open + 1, magnitude.size() - open - 2);
        const std::int64_t nines = PowerOfTen(period.size()) - 1;
        numerator = numerator * nines + ValueOfDigits(period);
        denominator *= nines;
    }
    return Signed(negative, Rational::Of(numerator, denominator * scale));
}

}  // namespace
