/*
 * Words the outcome of checking a pupil's answer, as short verdict lines and as a full Rechenweg.
 * The table kSlipWords ties each wrong answer's slip to its sentence and to the step where the
 * pupil's way parts from the right one. VerdictLines puts the verdict first, then for a wrong
 * answer the answer's value and the slip's sentence. CheckRechenwegOf takes the task's steps, ends
 * them in the answer's form, inserts the slip's sentence after the parting step, and frames the
 * whole with the answer line and the verdict. Values are written from the check's fractions, while
 * the pupil's own texts are echoed.
 */
#include "words/check_verdict.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <variant>

#include "core/decimal_expansion.h"
#include "words/echoed_text.h"
#include "words/fitted_lines.h"
#include "words/joined.h"
#include "words/mixed_number.h"
#include "words/rechenweg.h"
#include "words/result_lines.h"
#include "words/written_decimal.h"
#include "words/written_fraction.h"

namespace words {
namespace {

using core::Form;
using core::FractionResult;
using core::Slip;

// The qualified call reaches the function of namespace words. Unqualified, the name would find
// this local one first, which takes a fraction and not an expansion.
std::string WrittenDecimal(const FractionResult& value, std::string_view separator) {
    return words::WrittenDecimal(core::ExpansionOf(value, kPeriodShown), separator);
}

// The last argument is the power of ten the unit stands for, 2 for per cent and 3 for per mille:
// 3/4 becomes "75 %" or "750 ‰".
std::string WrittenPercentage(const FractionResult& value, Form form, std::string_view separator) {
    const bool perMille = form == Form::kPerMille;
    return Joined({words::WrittenDecimal(
                       core::PercentExpansionOf(value, kPeriodShown, perMille ? 3 : 2), separator),
                   perMille ? " ‰" : " %"});
}

// The value as the form writes it: the right answer in the pupil's form.
std::string WrittenIn(Form form, const FractionResult& value, std::string_view separator) {
    // A mixed number is written only where the value has one, as 11/4 = 2 3/4 does. Otherwise the
    // case leaves the switch and the value is written as a plain fraction, like kFraction itself.
    switch (form) {
        case Form::kDecimal:
            return WrittenDecimal(value, separator);
        case Form::kMixedNumber:
            if (HasMixedNumber(value)) {
                return WrittenMixedNumber(value);
            }
            break;
        case Form::kPercentage:
        case Form::kPerMille:
            return WrittenPercentage(value, form, separator);
        case Form::kFraction:
            break;
    }
    return WrittenFraction(value);
}

// The value in the form that tells it best beside one written otherwise: a fraction's
// decimal, a decimal's or a percentage's fraction.
std::string OtherForm(Form form, const FractionResult& value, std::string_view separator) {
    return form == Form::kFraction || form == Form::kMixedNumber ? WrittenDecimal(value, separator)
                                                                 : WrittenFraction(value);
}

std::string Task(const core::CheckedText& checked) {
    return EchoedText(checked.typed.taskText);
}

std::string Answer(const core::CheckedText& checked) {
    return EchoedText(checked.typed.answerText);
}

// The rounded side's exact partner, written as fraction and decimal, beside the rounded one.
std::string RoundedLine(const core::CheckedText& checked, std::string_view separator) {
    const core::Check& check = checked.check;
    // slipSide names the rounded side, so the exact value is the other side's. For the task 1/3
    // and the answer 0,33 the line ends "1/3 = 0,(3) ≈ 0,33.", with the rounded side as it was
    // typed.
    const bool answerRounded = check.slipSide == reading::Side::kAnswer;
    const FractionResult& exact = answerRounded ? check.task : check.answer;
    return Joined({"Das ist gerundet, aber nicht gleich: ", WrittenFraction(exact), " = ",
                   WrittenDecimal(exact, separator), " ≈ ",
                   answerRounded ? Answer(checked) : Task(checked), "."});
}

// Serves two rows of kSlipWords, so the slip itself decides between per cent and per mille. For a
// task worth 3/4 it gives "75 % = 75/100 = 3/4" or "750 ‰ = 750/1000 = 3/4".
std::string PercentLine(const core::CheckedText& checked, std::string_view separator) {
    const core::Check& check = checked.check;
    const bool perMille = check.slip == Slip::kPerMilleNotDivided;
    const Form form = perMille ? Form::kPerMille : Form::kPercentage;
    // The same number as in WrittenPercentage but without its sign, so that the divisor can follow
    // it directly.
    const std::string number = words::WrittenDecimal(
        core::PercentExpansionOf(check.task, kPeriodShown, perMille ? 3 : 2), separator);
    return Joined({perMille ? "Promille heißt durch 1000: " : "Prozent heißt durch 100: ",
                   WrittenPercentage(check.task, form, separator), " = ", number,
                   perMille ? "/1000 = " : "/100 = ", WrittenFraction(check.task), "."});
}

// A slip's sentence: its words, or the function that writes them where they carry numbers.
using SlipWriter = std::string (*)(const core::CheckedText& checked, std::string_view separator);
using Sentence = std::variant<const char*, SlipWriter>;

// The step where the pupil's way parts from the task's: the step the slip skips or changes,
// by the side the slip is in; none where the slip is in the result itself.
struct Parting {
    std::optional<Step> inTask;
    std::optional<Step> inAnswer;
    // Where the answer is a percentage: it is written in the result's last step, which gives it.
    std::optional<Step> inPercentAnswer;
};

// An empty Parting is a valid entry: PartingStep then yields no step, and CheckRechenwegOf puts
// the sentence after the last step.
struct SlipWords {
    Slip slip;
    Sentence sentence;
    Parting parting;
};

// Each wrong answer's slip: its sentence, then the step where the ways part in the task, in
// the answer, and in any side where the answer is a percentage.
constexpr std::array kSlipWords{
    SlipWords{Slip::kPreperiodForgotten,
              "Du hast die Vorperiode vergessen: Die Ziffern zwischen Komma und Periode "
              "wiederholen sich nicht.",
              {Step::kShiftToPeriod, Step::kDivision, {}}},
    SlipWords{Slip::kPeriodIgnored,
              "Du hast die Periode übersehen: Ihre Ziffern wiederholen sich unendlich oft, "
              "die Zahl endet nie.",
              {Step::kX, Step::kX, {}}},
    SlipWords{Slip::kPeriodLeftOut,
              "Du hast die Periode weggelassen: Die Ziffern wiederholen sich unendlich oft, "
              "das zeigt die Klammer.",
              {Step::kDivision, Step::kDivision, {}}},
    SlipWords{Slip::kWrongNines,
              "Die Anzahl der Neunen stimmt nicht: Unter die Periode gehören so viele "
              "Neunen, wie sie Ziffern hat.",
              {Step::kShortRule, Step::kShortRule, {}}},
    SlipWords{Slip::kPowerOfTen,
              "Die Zehnerpotenz passt nicht zu den Nachkommastellen: So viele "
              "Nachkommastellen, so viele Nullen.",
              {Step::kDenominator, Step::kDenominator, Step::kResult}},
    SlipWords{Slip::kPercentNotDivided, &PercentLine, {Step::kPercent, Step::kResult, {}}},
    SlipWords{Slip::kPerMilleNotDivided, &PercentLine, {Step::kPercent, {}, {}}},
    SlipWords{Slip::kSignLost,
              "Du hast das Vorzeichen vergessen: Eine negative Zahl bleibt beim Umwandeln "
              "negativ.",
              {}},
    SlipWords{Slip::kSignAdded,
              "Das Vorzeichen stimmt nicht: Eine positive Zahl bleibt beim Umwandeln positiv.",
              {}},
    SlipWords{Slip::kReciprocal, "Das ist der Kehrwert: Zähler und Nenner sind vertauscht.", {}},
    SlipWords{Slip::kRounded, &RoundedLine, {}},
};

// A wrong answer's slips, kPreperiodForgotten to kRounded, each have their words once.
constexpr bool EachSlipHasOneRow() {
    // Walks the enum by number, so the slips of wrong answers must stay consecutive from
    // kPreperiodForgotten to kRounded. A new one placed between them needs a row in the table.
    for (auto slip = static_cast<int>(Slip::kPreperiodForgotten);
         slip <= static_cast<int>(Slip::kRounded); ++slip) {
        if (std::count_if(kSlipWords.begin(), kSlipWords.end(), [slip](const SlipWords& words) {
                return words.slip == static_cast<Slip>(slip);
            }) != 1) {
            return false;
        }
    }
    // The loop finds missing and doubled rows; the size also rules out a row for a slip outside
    // the range. With both ends counted, the difference needs the + 1: eleven slips, eleven rows.
    return kSlipWords.size() == static_cast<std::size_t>(Slip::kRounded) -
                                    static_cast<std::size_t>(Slip::kPreperiodForgotten) + 1;
}
// Checked while compiling, so a slip without its words stops the build and never reaches WordsOf
// as an unnamed mistake.
static_assert(EachSlipHasOneRow());

// The named mistake's words, nothing for a slip that names none (kNone, a right answer's).
const SlipWords* WordsOf(Slip slip) {
    // The table has no rows for kNotReduced and kImproperFraction either, so they give null as
    // kNone does. A pointer that is returned points into the constant table and stays valid.
    const auto* row = std::find_if(kSlipWords.begin(), kSlipWords.end(),
                                   [slip](const SlipWords& words) { return words.slip == slip; });
    return row == kSlipWords.end() ? nullptr : row;
}

std::optional<Step> PartingStep(const core::Check& check) {
    const SlipWords* words = WordsOf(check.slip);
    if (words == nullptr) {
        return std::nullopt;
    }
    const Parting& parting = words->parting;
    // Comes before the choice by side, and applies only where the row fills this field. For a
    // percentage answer, kPowerOfTen thus parts at kResult instead of kDenominator; the other rows
    // fall through to the side.
    if (check.answerForm == Form::kPercentage && parting.inPercentAnswer) {
        return parting.inPercentAnswer;
    }
    return check.slipSide == reading::Side::kTask ? parting.inTask : parting.inAnswer;
}

// "Ergebnis: 1/3" goes on to the form the pupil was asked for: "Ergebnis: 1/3 = 0,(3)",
// "Ergebnis: 11/4 = 2 3/4".
void EndInTheAnswersForm(Document& steps, const core::Check& check, std::string_view separator) {
    // A plain fraction is not asked for, as the outcome already gives one. A mixed number counts
    // only where the value has one, or WrittenIn would fall back to the fraction and repeat it.
    const bool asked = check.answerForm == Form::kDecimal ||
                       check.answerForm == Form::kPercentage ||
                       check.answerForm == Form::kPerMille ||
                       (check.answerForm == Form::kMixedNumber && HasMixedNumber(check.task));
    const auto outcome = EndOfStep(steps, Step::kOutcome);
    // Nothing is added where the task was already typed in the answer's form, or where the steps
    // have no outcome line to extend.
    if (check.taskForm == check.answerForm || !asked || outcome == steps.end()) {
        return;
    }
    const std::string term = WrittenIn(check.answerForm, check.task, separator);
    // The outcome may already end in this form, as "Ergebnis: 11/4 = 2 3/4" does. The leading
    // space makes the term match as a whole: without it, "2 3/4" would also match the end of "12
    // 3/4".
    if (!outcome->text.ends_with(Joined({" ", term}))) {
        outcome->text += Joined({" = ", term});
    }
}

}  // namespace

// task may be null: the steps are then only the result lines, built from the typed task and its
// value. With a conversion, they are its full Rechenweg.
Document CheckRechenwegOf(const core::Conversion* task, const core::CheckedText& checked,
                          std::string_view separator) {
    Document steps;
    if (task != nullptr) {
        steps = RechenwegOf(*task);
    } else {
        AppendResultLines(steps, Task(checked), false, checked.check.task, separator);
    }
    EndInTheAnswersForm(steps, checked.check, separator);
    if (const std::string slip = SlipLine(checked, separator); !slip.empty()) {
        const std::optional<Step> step = PartingStep(checked.check);
        // Looked up right before the insertion, which may invalidate iterators into steps.
        const auto parting = step ? EndOfStep(steps, *step) : steps.end();
        // The sentence goes after the parting step's last line. Without such a step parting is the
        // end, which must not be advanced, and the sentence is appended.
        steps.insert(parting == steps.end() ? parting : std::next(parting), {Step::kMistake, slip});
    }
    Document lines{{Step::kAnswer, AnswerLine(checked, separator)}};
    lines.insert(lines.end(), std::make_move_iterator(steps.begin()),
                 std::make_move_iterator(steps.end()));
    // Only the first of the verdict's lines is taken, since the answer line and the slip's
    // sentence already stand above. VerdictLines returns at least one line on every path, so
    // front() has something to read.
    lines.push_back({Step::kVerdict, VerdictLines(checked, separator).front()});
    // Fitted last, so that the added answer, mistake and verdict lines are fitted along with the
    // steps.
    return FittedLines(lines);
}

// Shows the typed answer beside its value in the other form, so that the pupil sees what was
// written: 4/3 gives "Deine Antwort: 4/3 = 1,(3).", and 0,33 gives "Deine Antwort: 0,33 = 33/100."
std::string AnswerLine(const core::CheckedText& checked, std::string_view separator) {
    return Joined({"Deine Antwort: ", Answer(checked), " = ",
                   OtherForm(checked.check.answerForm, checked.check.answer, separator), "."});
}

// Empty for a right answer and for a slip without a row in the table; both callers test for that
// before they add a line.
std::string SlipLine(const core::CheckedText& checked, std::string_view separator) {
    if (checked.check.verdict == core::Verdict::kRight) {
        return {};
    }
    const SlipWords* words = WordsOf(checked.check.slip);
    if (words == nullptr) {
        return {};
    }
    // A fixed sentence is returned as it stands. If the variant holds no text it holds a writer,
    // which puts the numbers of this check into the sentence.
    if (const auto* text = std::get_if<const char*>(&words->sentence)) {
        return *text;
    }
    return std::get<SlipWriter>(words->sentence)(checked, separator);
}

// The verdict must stay the first line, because CheckRechenwegOf takes only that one. A right
// answer gets a single line, a wrong one two or three.
std::vector<std::string> VerdictLines(const core::CheckedText& checked,
                                      std::string_view separator) {
    const core::Check& check = checked.check;
    if (check.verdict == core::Verdict::kRight) {
        switch (check.slip) {
            case Slip::kNotReduced: {
                // Reduced in the pupil's own form: "2 6/8 = 2 3/4".
                const Form reduced =
                    check.answerForm == Form::kMixedNumber ? Form::kMixedNumber : Form::kFraction;
                // Uses the answer's value, not the task's, and keeps a mixed number mixed; any
                // other form is reduced to a fraction, as in "6/8 = 3/4".
                return {Joined({"Richtig, aber noch nicht gekürzt: ", Answer(checked), " = ",
                                WrittenIn(reduced, check.answer, separator), "."})};
            }
            case Slip::kImproperFraction:
                // WrittenMixedNumber is called without asking HasMixedNumber, so this slip has to
                // come with a value that has a mixed number, such as 11/4 = 2 3/4.
                return {Joined({"Richtig. Als gemischte Zahl: ", Answer(checked), " = ",
                                WrittenMixedNumber(check.answer), "."})};
            default:
                return {Joined({"Richtig: ", Task(checked), " = ", Answer(checked), "."})};
        }
    }
    // For the task 0,75 and the answer 4/3 the lines are "Leider falsch. Richtig ist: 0,75 =
    // 3/4.", "Deine Antwort: 4/3 = 1,(3)." and, for kReciprocal, the sentence about the Kehrwert.
    // The right value is written in the pupil's form, so that the two can be compared.
    std::vector<std::string> lines{
        Joined({"Leider falsch. Richtig ist: ", Task(checked), " = ",
                WrittenIn(check.answerForm, check.task, separator), "."}),
        AnswerLine(checked, separator)};
    if (std::string slip = SlipLine(checked, separator); !slip.empty()) {
        lines.push_back(std::move(slip));
    }
    return lines;
}

}  // namespace words
