#include "reference/check_check.h"

#include <variant>
#include <vector>

#include "core/check.h"
#include "core/text_conversion.h"
#include "reading/exceptions.h"
#include "reading/utf8.h"
#include "reference/rechenweg_checker.h"
#include "reference/reference_decimal.h"
#include "words/check_verdict.h"
#include "words/document.h"
#include "words/rechenweg.h"

namespace {

bool IsRemark(core::Slip slip) {
    return slip == core::Slip::kNone || slip == core::Slip::kNotReduced ||
           slip == core::Slip::kImproperFraction;
}

bool Same(const core::FractionResult& a, const core::FractionResult& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}

// A side that is no plain decimal has the value that the click's exact road gives it alone.
std::string SideProblem(std::string_view text, const reading::TypedNumber& number,
                        const core::FractionResult& value, char32_t separator) {
    if (std::holds_alternative<reading::PlainDecimal>(number)) {
        return {};
    }
    try {
        if (!Same(core::FractionOfText(text, separator), value)) {
            return "a side's value differs from its conversion alone";
        }
    } catch (const reading::Exception& error) {
        return "a side converted alone is refused: " + error.message();
    }
    return {};
}

}  // namespace

std::string CheckCheckedText(std::string_view typed, char32_t separator) {
    core::CheckedText checked;
    try {
        checked = core::CheckText(typed, separator);
    } catch (const reading::Exception& error) {
        // Only where the pupil's text lacks the word: a refusal may echo that text more than
        // once, quoted and as the way to type it.
        if (error.message().empty() || (typed.find("Gleitkomma") == std::string_view::npos &&
                                        error.message().find("Gleitkomma") != std::string::npos)) {
            return "a check's refusal speaks of floating point: " + error.message();
        }
        return {};
    }
    const core::Check& check = checked.check;
    for (const auto& [text, number, value] :
         {std::tuple{checked.typed.taskText, &checked.typed.task, check.task},
          std::tuple{checked.typed.answerText, &checked.typed.answer, check.answer}}) {
        if (std::string problem = SideProblem(text, *number, value, separator); !problem.empty()) {
            return problem;
        }
    }
    const std::string written = reading::EncodeUtf8(separator);
    const std::vector<std::string> lines = words::VerdictLines(checked, written);
    const bool right = Same(check.task, check.answer);
    if (lines.empty() || lines.front().starts_with("Richtig") != right ||
        (check.verdict == core::Verdict::kRight) != right) {
        return "the verdict does not follow the values";
    }
    if (IsRemark(check.slip) != (right || check.slip == core::Slip::kNone)) {
        return "the slip does not fit the verdict";
    }
    if (separator != U',' && separator != U'.') {
        return {};
    }
    try {
        const core::Conversion task = core::ConvertText(checked.typed.taskText, separator);
        // As the tool does: where the single rounds the task, its steps are not the check's.
        if (!core::SameValue(task.fraction, check.task)) {
            return {};
        }
        const char typedSeparator = static_cast<char>(separator);
        // The steps quote each side with its pasted look-alikes replaced.
        const std::string taskText =
            reference::WithPastedCharactersReplaced(checked.typed.taskText, {&typedSeparator, 1});
        const std::string answerText =
            reference::WithPastedCharactersReplaced(checked.typed.answerText, {&typedSeparator, 1});
        std::string problems;
        for (const std::string& problem : CheckCheckRechenweg(
                 words::WrittenLines(words::RechenwegOf(task)),
                 words::WrittenLines(words::CheckRechenwegOf(&task, checked, written)), taskText,
                 answerText, typedSeparator)) {
            problems += problem + "\n";
        }
        if (!problems.empty()) {
            return "the check's Rechenweg does not hold: " + problems;
        }
    } catch (const reading::Exception&) {
        // The task's own road through a single may refuse what the exact reading takes.
    }
    return {};
}
