#include "core/check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/decimal_expansion.h"
#include "core/exact_forms.h"
#include "core/fraction_bounds.h"
#include "core/repeating_fraction.h"
#include "core/shifted_decimal.h"
#include "core/text_conversion.h"
#include "reading/exact_integers.h"
#include "reading/exceptions.h"
#include "reading/utf8.h"

namespace core {
namespace {

using reading::RepeatingDecimal;
using reading::Side;

// A slip is looked for in periods and Nachkommastellen of up to this many digits, as a pupil
// writes them, so that a long typed number costs no more than a short one; and nines and
// roundings within 128 bits.
constexpr std::size_t kLongestSlipPeriod = 30;
constexpr std::size_t kLongestNinesDigits = 18;
constexpr long kMostRoundedPlaces = 27;
// How far a power of ten may miss the Nachkommastellen, and the nines the period's length.
constexpr long kPowerMissedBy = 3;
constexpr std::size_t kNinesMissedBy = 2;

bool SameValue(const std::optional<FractionResult>& a, const FractionResult& b) {
    return a && SameValue(*a, b);
}

Form FormOf(const reading::TypedNumber& number) {
    if (const auto* fraction = std::get_if<reading::TypedFraction>(&number)) {
        return fraction->IsMixedNumber() ? Form::kMixedNumber : Form::kFraction;
    }
    if (const auto* percentage = std::get_if<reading::Percentage>(&number)) {
        return percentage->perMille ? Form::kPerMille : Form::kPercentage;
    }
    return Form::kDecimal;
}

FractionResult SideValue(Side side, std::string_view text, const reading::TypedNumber& number) {
    try {
        return ExactValueOf(number);
    } catch (const reading::Exception& error) {
        throw reading::SideRefusal(side, text, error);
    }
}

// The value, or nothing beyond 32 bits (where it cannot be the answer's).
std::optional<FractionResult> ValueOf(const RepeatingDecimal& number) {
    return ExactFraction(number);
}

bool Repeats(const RepeatingDecimal& number) {
    return number.periodDigits.find_first_not_of('0') != std::string::npos;
}

// The task as the pupil could have read it: a decimal, plain or repeating, as typed.
std::optional<RepeatingDecimal> TypedDecimal(const reading::TypedNumber& number) {
    if (const auto* plain = std::get_if<reading::PlainDecimal>(&number)) {
        return DecimalOf(*plain);
    }
    if (const auto* repeating = std::get_if<RepeatingDecimal>(&number)) {
        return *repeating;
    }
    return std::nullopt;
}

// The decimal that long division gives, where its period is short enough to be written.
std::optional<RepeatingDecimal> DivisionDecimal(const FractionResult& value) {
    const std::optional<DecimalExpansion> expansion =
        CompleteExpansionOf(value, kLongestSlipPeriod);
    if (!expansion) {
        return std::nullopt;
    }
    return RepeatingDecimal{.negative = expansion->negative,
                            .integerDigits = std::to_string(expansion->integer),
                            .fixedDigits = expansion->preperiod,
                            .periodDigits = expansion->Ends() ? "0" : expansion->periodHead};
}

// 0,1(6) read as 0,(16): the Vorperiode taken into the period.
std::optional<FractionResult> PreperiodForgotten(const RepeatingDecimal& number) {
    if (number.fixedDigits.empty() || !Repeats(number)) {
        return std::nullopt;
    }
    return ValueOf({.negative = number.negative,
                    .integerDigits = number.integerDigits,
                    .fixedDigits = {},
                    .periodDigits = number.fixedDigits + number.periodDigits});
}

// 0,(3) read as 0,3.
std::optional<FractionResult> PeriodIgnored(const RepeatingDecimal& number) {
    if (!Repeats(number)) {
        return std::nullopt;
    }
    return ValueOf({.negative = number.negative,
                    .integerDigits = number.integerDigits,
                    .fixedDigits = number.fixedDigits + number.periodDigits,
                    .periodDigits = "0"});
}

std::optional<FractionResult> Reduced(bool negative, u128 numerator, u128 denominator) {
    const u128 divisor = reading::Gcd(numerator, denominator);
    return SignedFraction(negative, numerator / divisor, denominator / divisor);
}

// The period over `nines` nines in place of as many as it has digits.
std::optional<FractionResult> OverNines(const RepeatingDecimal& number, std::size_t nines) {
    const auto value = [](std::string_view digits) {
        return reading::ValueOf(digits, kLongestNinesDigits).value_or(0);
    };
    const u128 ninesValue = reading::PowerOfTen(nines) - 1;
    const u128 shift = reading::PowerOfTen(number.fixedDigits.size());
    return Reduced(
        number.negative,
        ((u128{value(number.integerDigits)} * shift + value(number.fixedDigits)) * ninesValue) +
            value(number.periodDigits),
        shift * ninesValue);
}

bool FitsNines(const RepeatingDecimal& number) {
    return Repeats(number) &&
           number.integerDigits.size() + number.fixedDigits.size() + number.periodDigits.size() <=
               kLongestNinesDigits;
}

// The typed decimal's Nachkommastellen, the exponent counted.
long PlacesOf(const reading::PlainDecimal& number) {
    return static_cast<long>(number.fractionDigits.size()) - number.exponent;
}

// A percentage's number divided by 10^places.
std::optional<FractionResult> PercentageOver(const reading::Percentage& percentage, long places) {
    return std::visit(
        [places]<typename Number>(const Number& number) -> std::optional<FractionResult> {
            if constexpr (std::is_same_v<Number, reading::TypedFraction>) {
                try {
                    return DividedByPowerOfTen(number, static_cast<int>(places));
                } catch (const reading::Exception&) {
                    return std::nullopt;
                }
            } else {
                return ValueOf(DecimalOf(number, places));
            }
        },
        percentage.number);
}

// Whether the percentage's number over another power of ten than its own is the value.
bool NotDivided(const reading::Percentage& percentage, const FractionResult& value) {
    for (long places = 0; places <= 3; ++places) {
        if (places != percentage.Places() && SameValue(PercentageOver(percentage, places), value)) {
            return true;
        }
    }
    return false;
}

// Whether the typed finite decimal is the value rounded, or cut off, to its places.
bool RoundedTo(const reading::TypedNumber& typed, const FractionResult& decimal,
               const FractionResult& value) {
    const auto* plain = std::get_if<reading::PlainDecimal>(&typed);
    if (plain == nullptr) {
        return false;
    }
    const long places = PlacesOf(*plain);
    if (places < 1 || places > kMostRoundedPlaces) {
        return false;
    }
    const u128 power = reading::PowerOfTen(static_cast<std::size_t>(places));
    const auto magnitude = [](std::int32_t numerator) {
        return u128{static_cast<std::uint64_t>(numerator < 0 ? -std::int64_t{numerator}
                                                             : std::int64_t{numerator})};
    };
    const u128 typed10 =
        magnitude(decimal.numerator) * power / static_cast<std::uint64_t>(decimal.denominator);
    const auto denominator = u128{static_cast<std::uint64_t>(value.denominator)};
    const u128 scaled = magnitude(value.numerator) * power;
    const u128 cut = scaled / denominator;
    const bool up = 2 * (scaled % denominator) >= denominator;
    const bool sameSign = typed10 == 0 || (decimal.numerator < 0) == (value.numerator < 0);
    return sameSign && (typed10 == cut || (up && typed10 == cut + 1));
}

// A wrong answer beside its task, and the decimals that a slip in the task is made in.
struct WrongAnswer {
    const reading::TypedCheck& typed;
    const Check& check;
    std::optional<RepeatingDecimal> typedTask;  // the task as typed, where it is a decimal
    std::optional<RepeatingDecimal> divided;    // the task's long division, for a decimal answer
};

WrongAnswer WrongAnswerOf(const reading::TypedCheck& typed, const Check& check) {
    return {
        .typed = typed,
        .check = check,
        .typedTask = TypedDecimal(typed.task),
        .divided = check.answerForm == Form::kDecimal ? DivisionDecimal(check.task) : std::nullopt};
}

// How each slip is found: the task redone with that one slip, compared with the answer. The
// side the slip is in where it gives the answer's value; nothing where it does not.
using Found = std::optional<Side>;

Found PreperiodForgottenIn(const WrongAnswer& wrong) {
    const FractionResult& answer = wrong.check.answer;
    if (wrong.typedTask && SameValue(PreperiodForgotten(*wrong.typedTask), answer)) {
        return Side::kTask;
    }
    if (wrong.divided && SameValue(PreperiodForgotten(*wrong.divided), answer)) {
        return Side::kAnswer;
    }
    return std::nullopt;
}

Found PeriodIgnoredIn(const WrongAnswer& wrong) {
    if (wrong.typedTask && SameValue(PeriodIgnored(*wrong.typedTask), wrong.check.answer)) {
        return Side::kTask;
    }
    return std::nullopt;
}

// Left out as typed: one period's digits after the Vorperiode, not a rounding to more.
Found PeriodLeftOutIn(const WrongAnswer& wrong) {
    const auto* plainAnswer = std::get_if<reading::PlainDecimal>(&wrong.typed.answer);
    if (wrong.divided && plainAnswer != nullptr &&
        PlacesOf(*plainAnswer) == static_cast<long>(wrong.divided->fixedDigits.size() +
                                                    wrong.divided->periodDigits.size()) &&
        SameValue(PeriodIgnored(*wrong.divided), wrong.check.answer)) {
        return Side::kAnswer;
    }
    return std::nullopt;
}

Found WrongNinesIn(const WrongAnswer& wrong) {
    if (!wrong.typedTask || !FitsNines(*wrong.typedTask)) {
        return std::nullopt;
    }
    const std::size_t length = wrong.typedTask->periodDigits.size();
    for (std::size_t nines = 1; nines <= length + kNinesMissedBy; ++nines) {
        if (nines != length && SameValue(OverNines(*wrong.typedTask, nines), wrong.check.answer)) {
            return Side::kTask;
        }
    }
    return std::nullopt;
}

Found PowerOfTenIn(const WrongAnswer& wrong) {
    const auto* plain = std::get_if<reading::PlainDecimal>(&wrong.typed.task);
    if (plain == nullptr) {
        return std::nullopt;
    }
    const long places = PlacesOf(*plain);
    const bool fits = places >= 1 && places <= static_cast<long>(kLongestSlipPeriod);
    for (long zeros = 0; fits && zeros <= places + kPowerMissedBy; ++zeros) {
        if (zeros != places &&
            SameValue(ValueOf(DecimalOf(*plain, zeros - places)), wrong.check.answer)) {
            return Side::kTask;
        }
    }
    return std::nullopt;
}

// A percentage, or a per mille, on the side, over another power of ten than its own, gives
// the other side's value.
template <Side side, bool perMille>
Found NotDividedIn(const WrongAnswer& wrong) {
    const bool inTask = side == Side::kTask;
    const auto* percentage =
        std::get_if<reading::Percentage>(inTask ? &wrong.typed.task : &wrong.typed.answer);
    if (percentage != nullptr && percentage->perMille == perMille &&
        NotDivided(*percentage, inTask ? wrong.check.answer : wrong.check.task)) {
        return side;
    }
    return std::nullopt;
}

// The task's value with the other sign, as negative as the task is (kSignLost) or not.
template <bool taskNegative>
Found SignIn(const WrongAnswer& wrong) {
    const FractionResult& task = wrong.check.task;
    if (!task.zeroInput && (task.numerator < 0) == taskNegative &&
        SameValue(FractionResult{.numerator = -task.numerator, .denominator = task.denominator},
                  wrong.check.answer)) {
        return Side::kAnswer;
    }
    return std::nullopt;
}

Found ReciprocalIn(const WrongAnswer& wrong) {
    const FractionResult& task = wrong.check.task;
    const FractionResult& answer = wrong.check.answer;
    if (!task.zeroInput && std::int64_t{answer.numerator} * task.numerator ==
                               std::int64_t{answer.denominator} * task.denominator) {
        return Side::kAnswer;
    }
    return std::nullopt;
}

Found RoundedIn(const WrongAnswer& wrong) {
    const Check& check = wrong.check;
    if (RoundedTo(wrong.typed.answer, check.answer, check.task)) {
        return Side::kAnswer;
    }
    if (RoundedTo(wrong.typed.task, check.task, check.answer)) {
        return Side::kTask;
    }
    return std::nullopt;
}

struct SlipRow {
    Slip slip;
    Found (*foundIn)(const WrongAnswer& wrong);
};

// The slips in the order a teacher names them where two explain the same answer: the first
// row that gives the answer's value names it. A percentage's side ranks before its kind: in
// "5 ‰ = 5 %" the task's per mille is named, not the answer's percent.
constexpr std::array kSlipsInOrder{
    SlipRow{Slip::kPreperiodForgotten, &PreperiodForgottenIn},
    SlipRow{Slip::kPeriodIgnored, &PeriodIgnoredIn},
    SlipRow{Slip::kPeriodLeftOut, &PeriodLeftOutIn},
    SlipRow{Slip::kWrongNines, &WrongNinesIn},
    SlipRow{Slip::kPowerOfTen, &PowerOfTenIn},
    SlipRow{Slip::kPercentNotDivided, &NotDividedIn<Side::kTask, false>},
    SlipRow{Slip::kPerMilleNotDivided, &NotDividedIn<Side::kTask, true>},
    SlipRow{Slip::kPercentNotDivided, &NotDividedIn<Side::kAnswer, false>},
    SlipRow{Slip::kPerMilleNotDivided, &NotDividedIn<Side::kAnswer, true>},
    SlipRow{Slip::kSignLost, &SignIn<true>},
    SlipRow{Slip::kSignAdded, &SignIn<false>},
    SlipRow{Slip::kReciprocal, &ReciprocalIn},
    SlipRow{Slip::kRounded, &RoundedIn},
};

// Each of a wrong answer's slips, kPreperiodForgotten to kRounded, is looked for.
constexpr bool EachSlipIsLookedFor() {
    for (auto slip = static_cast<int>(Slip::kPreperiodForgotten);
         slip <= static_cast<int>(Slip::kRounded); ++slip) {
        if (std::none_of(kSlipsInOrder.begin(), kSlipsInOrder.end(), [slip](const SlipRow& row) {
                return row.slip == static_cast<Slip>(slip);
            })) {
            return false;
        }
    }
    return true;
}
static_assert(EachSlipIsLookedFor());

// What a right answer's form leaves to be done.
Slip RemarkOf(const reading::TypedCheck& typed, const Check& check) {
    const auto* fraction = std::get_if<reading::TypedFraction>(&typed.answer);
    if (fraction == nullptr) {
        return Slip::kNone;
    }
    if (reading::WithoutLeadingZeros(fraction->denominatorDigits) !=
        std::to_string(check.answer.denominator)) {
        return Slip::kNotReduced;
    }
    const bool taskIsFraction =
        check.taskForm == Form::kFraction || check.taskForm == Form::kMixedNumber;
    if (!fraction->IsMixedNumber() && !taskIsFraction && check.answer.denominator != 1 &&
        std::int64_t{check.answer.numerator} * check.answer.numerator >
            std::int64_t{check.answer.denominator} * check.answer.denominator) {
        return Slip::kImproperFraction;
    }
    return Slip::kNone;
}

}  // namespace

FractionResult ExactValueOf(const reading::TypedNumber& number) {
    // A decimal's result beyond 32 bits is refused as a fraction's is: a check holds no
    // floating point to speak of.
    const auto exactly = [](const RepeatingDecimal& decimal) {
        const std::optional<FractionResult> fraction = ExactFraction(decimal);
        if (!fraction) {
            throw reading::EInvalidOp::FractionTooLarge();
        }
        return *fraction;
    };
    return std::visit(
        [&exactly]<typename Number>(const Number& typed) {
            if constexpr (std::is_same_v<Number, reading::PlainDecimal>) {
                return exactly(DecimalOf(typed));
            } else if constexpr (std::is_same_v<Number, RepeatingDecimal>) {
                return exactly(typed);
            } else {
                return ComputeFraction(typed);
            }
        },
        number);
}

Check CheckOf(const reading::TypedCheck& typed) {
    Check check{.verdict = Verdict::kRight,
                .slip = Slip::kNone,
                .slipSide = Side::kAnswer,
                .task = SideValue(Side::kTask, typed.taskText, typed.task),
                .answer = SideValue(Side::kAnswer, typed.answerText, typed.answer),
                .taskForm = FormOf(typed.task),
                .answerForm = FormOf(typed.answer)};
    if (SameValue(check.task, check.answer)) {
        check.verdict = Verdict::kRight;
        check.slip = RemarkOf(typed, check);
    } else {
        check.verdict = Verdict::kWrong;
        const WrongAnswer wrong = WrongAnswerOf(typed, check);
        for (const SlipRow& row : kSlipsInOrder) {
            if (const Found side = row.foundIn(wrong)) {
                check.slip = row.slip;
                check.slipSide = *side;
                break;
            }
        }
    }
    return check;
}

std::vector<SlipFound> SlipsExplaining(const CheckedText& checked) {
    std::vector<SlipFound> slips;
    if (checked.check.verdict == Verdict::kRight) {
        return slips;
    }
    const WrongAnswer wrong = WrongAnswerOf(checked.typed, checked.check);
    for (const SlipRow& row : kSlipsInOrder) {
        if (const Found side = row.foundIn(wrong)) {
            slips.push_back({.slip = row.slip, .side = *side});
        }
    }
    return slips;
}

CheckedText CheckText(std::string_view utf8Text, char32_t decimalSeparator) {
    const reading::Utf8Character character(decimalSeparator);
    const std::string_view separator = character.View();
    ReadableText readable = ReadableTextOf(utf8Text, separator);
    auto text = readable.replaced ? std::move(readable.replaced)
                                  : std::make_shared<const std::string>(utf8Text);
    reading::TypedCheck typed = reading::ReadCheck(*text, separator);
    Check check = CheckOf(typed);
    return CheckedText{.text = std::move(text),
                       .separator = std::string(separator),
                       .typed = std::move(typed),
                       .check = check};
}

CheckedText WrittenWith(CheckedText checked, std::string_view separator) {
    if (checked.separator == separator) {
        return checked;
    }
    const WrittenText written(*checked.text, checked.separator, separator);
    checked.typed.taskText = written.Moved(checked.typed.taskText);
    checked.typed.answerText = written.Moved(checked.typed.answerText);
    checked.typed.task = written.Moved(std::move(checked.typed.task));
    checked.typed.answer = written.Moved(std::move(checked.typed.answer));
    checked.text = written.Text();
    checked.separator = std::string(separator);
    return checked;
}

}  // namespace core
