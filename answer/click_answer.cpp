#include "answer/click_answer.h"

#include <string_view>
#include <type_traits>
#include <utility>

#include "core/check.h"
#include "core/decimal_expansion.h"
#include "core/text_conversion.h"
#include "reading/exceptions.h"
#include "reading/typed_check.h"
#include "reading/utf8.h"
#include "words/check_verdict.h"
#include "words/complete_decimal.h"
#include "words/document.h"
#include "words/echoed_text.h"
#include "words/rechenweg.h"
#include "words/spoken_line.h"
#include "words/written_fraction.h"

namespace answer {
namespace {

// The byte offsets where the text's characters start; a stray continuation byte belongs to
// the character before it, so a cut never splits a sequence.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at == 0 || reading::StartsCharacter(text[at])) {
            starts.push_back(at);
        }
    }
    return starts;
}

// The lines joined by line feeds: one between two lines, none at the end.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        joined += '\n';
    }
    if (!joined.empty()) {
        joined.pop_back();
    }
    return joined;
}

// The also-separator where the text is written with it: where it holds no decimal separator
// and holds the also-separator. A text with the separator keeps its other characters as
// they are, so that "1.000,5" meets the refusal of digit groups.
char32_t SeparatorOf(std::string_view text, char32_t decimalSeparator, char32_t alsoSeparator) {
    if (alsoSeparator == 0 || alsoSeparator == decimalSeparator ||
        text.find(reading::Utf8Character(decimalSeparator).View()) != std::string_view::npos ||
        text.find(reading::Utf8Character(alsoSeparator).View()) == std::string_view::npos) {
        return decimalSeparator;
    }
    return alsoSeparator;
}

// The last byte of a longer UTF-8 sequence is above 0x7F, as its character is.
bool NeedsClosingFullStop(std::string_view message) {
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

// The error's message around its quote; the full stop follows whatever ends the message.
BoxContent RefusalBox(const reading::Exception& error) {
    const std::string_view message = error.message();
    const reading::QuotedPart quoted = error.quoted();
    BoxContent content{.box = Box::kError,
                       .before = std::string(message.substr(0, quoted.offset)),
                       .quote = std::string(message.substr(quoted.offset, quoted.length)),
                       .after = std::string(message.substr(quoted.offset + quoted.length))};
    if (NeedsClosingFullStop(message)) {
        content.after += '.';
    }
    return content;
}

// What make returns, made where it is put: emplace builds it without a move.
template <typename Make>
struct BuiltInPlace {
    Make make;
    // Implicit: emplace converts to the made type as it constructs it.
    operator std::invoke_result_t<Make&>() { return make(); }
};
template <typename Make>
BuiltInPlace(Make) -> BuiltInPlace<Make>;

}  // namespace

// The text is read once, under the separator it is written with, so that a refusal quotes
// what the pupil typed: reading one separator in place of another changes no number. What
// was read is then written with the decimal separator, for the steps and the verdict.
ClickAnswer ClickAnswer::To(std::string text, char32_t decimalSeparator, char32_t alsoSeparator) {
    const char32_t textSeparator = SeparatorOf(text, decimalSeparator, alsoSeparator);
    ClickAnswer answer(decimalSeparator);
    auto read = std::make_shared<Read>(std::move(text));
    // No number's form reads "=", unless it is the separator: then a check is only what no
    // form reads.
    if (reading::AsksForCheck(read->text) && textSeparator != U'=') {
        answer.Check(*read, textSeparator);
    } else {
        try {
            answer.Convert(*read, textSeparator);
        } catch (const reading::Exception& error) {
            if (reading::AsksForCheck(read->text)) {
                answer.Check(*read, textSeparator);
            } else {
                answer.shownBox_ = RefusalBox(error);
            }
        }
    }
    answer.read_ = std::move(read);
    return answer;
}

void ClickAnswer::Convert(Read& read, char32_t textSeparator) {
    core::Conversion& conversion = read.conversion.emplace(BuiltInPlace{
        [&read, textSeparator] { return core::ConvertText(read.text, textSeparator); }});
    fraction_ = conversion.fraction;
    if (fraction_.zeroInput) {
        shownBox_.emplace(
            BoxContent{.box = Box::kMessage, .before = kZeroMessage, .quote = {}, .after = {}});
    }
    if (textSeparator != decimalSeparator_) {
        conversion = core::WrittenWith(std::move(conversion), Separator().View());
    }
}

// A check's refusal quotes the text as typed; its verdict writes the decimal separator.
void ClickAnswer::Check(Read& read, char32_t textSeparator) {
    try {
        core::CheckedText checked = core::CheckText(read.text, textSeparator);
        fraction_ = checked.check.task;
        // A check's task is read exactly, never as a single: its zero has no message of its own.
        fraction_.zeroInput = false;
        if (textSeparator != decimalSeparator_) {
            checked = core::WrittenWith(std::move(checked), Separator().View());
        }
        // The verdict quotes nothing typed: it stands whole.
        shownBox_.emplace(
            BoxContent{.box = Box::kVerdict,
                       .before = JoinedLines(words::VerdictLines(checked, Separator().View())),
                       .quote = {},
                       .after = {}});
        read.checked = std::move(checked);
    } catch (const reading::Exception& error) {
        shownBox_ = RefusalBox(error);
    }
}

// The task's road through a single may refuse or round what the check reads exactly: its
// summary and steps are then the check's own.
const core::Conversion* ClickAnswer::TaskConversion() const {
    if (!taskConversion_) {
        taskConversion_.emplace();
        try {
            const core::CheckedText& checked = *read_->checked;
            core::Conversion task =
                core::ConversionOf(checked.typed.taskText, checked.separator, checked.typed.task);
            if (core::SameValue(task.fraction, checked.check.task)) {
                task.replacedText = checked.text;  // which it views
                *taskConversion_ = std::move(task);
            }
        } catch (const reading::Exception&) {
        }
    }
    return *taskConversion_ ? &**taskConversion_ : nullptr;
}

words::Document ClickAnswer::CheckRechenweg() const {
    return words::CheckRechenwegOf(TaskConversion(), *read_->checked, Separator().View());
}

std::string ClickAnswer::BoxText() const {
    if (!shownBox_) {
        return {};
    }
    return shownBox_->before + ShortenedInTheMiddle(shownBox_->quote) + shownBox_->after;
}

const std::string& ClickAnswer::Summary() const {
    if (!summary_) {
        if (read_->conversion) {
            summary_ = words::SummaryOf(*read_->conversion);
        } else if (read_->checked) {
            const core::Conversion* task = TaskConversion();
            summary_ = task != nullptr ? words::SummaryOf(*task)
                                       : words::EchoedText(read_->checked->typed.taskText) + " = " +
                                             words::WrittenFraction(fraction_);
        } else {
            summary_.emplace();
        }
    }
    return *summary_;
}

std::vector<std::string> ClickAnswer::RechenwegLines() const {
    if (read_->conversion) {
        return words::WrittenLines(words::RechenwegOf(*read_->conversion));
    }
    if (read_->checked) {
        return words::WrittenLines(CheckRechenweg());
    }
    return {};
}

std::optional<std::size_t> ClickAnswer::MistakeLine() const {
    if (!read_->checked) {
        return std::nullopt;
    }
    words::Document steps = CheckRechenweg();
    // A check's steps name one mistake at the most.
    const auto mistake = words::EndOfStep(steps, words::Step::kMistake);
    if (mistake == steps.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(mistake - steps.begin());
}

std::string ClickAnswer::RechenwegText() const {
    return JoinedLines(RechenwegLines());
}

std::string ClickAnswer::SpokenSummary() const {
    return words::SpokenLine(Summary());
}

std::vector<std::string> ClickAnswer::SpokenRechenwegLines() const {
    std::vector<std::string> lines = RechenwegLines();
    for (std::string& line : lines) {
        line = words::SpokenLine(line);
    }
    return lines;
}

std::string ClickAnswer::SpokenRechenwegText() const {
    return JoinedLines(SpokenRechenwegLines());
}

std::string ClickAnswer::FractionToCopy() const {
    return HasFraction() ? words::WrittenFraction(fraction_) : std::string();
}

std::uint64_t ClickAnswer::PeriodLength() const {
    if (!periodLength_) {
        periodLength_ =
            core::PeriodLengthsOf(static_cast<std::uint64_t>(fraction_.denominator)).period;
    }
    return *periodLength_;
}

bool ClickAnswer::OffersDecimal() const {
    return HasFraction() && PeriodLength() <= kLongestCopiedPeriod;
}

std::string ClickAnswer::WhyNoDecimal() const {
    if (!HasFraction() || OffersDecimal()) {
        return {};
    }
    return "Die Periode hat " + std::to_string(PeriodLength()) +
           " Ziffern, zu viele für die Zwischenablage.";
}

std::string ClickAnswer::DecimalToCopy() const {
    if (!HasFraction()) {
        return {};
    }
    return words::CompleteDecimal(fraction_, Separator().View(), kLongestCopiedPeriod);
}

std::string InputHint(char32_t decimalSeparator) {
    const std::string separator = reading::EncodeUtf8(decimalSeparator);
    std::string hint = "Dezimalzahl, z. B. 0";
    hint += separator;
    hint += "75 – eine Periode in Klammern: 0";
    hint += separator;
    hint += "1(6). Auch ein Bruch (3/8), eine gemischte Zahl (2 3/4) oder Prozent (12";
    hint += separator;
    hint += "5 %, 2 1/2 %). Zum Prüfen: 0";
    hint += separator;
    hint += "75 = 3/4.";
    return hint;
}

std::string ShortenedInTheMiddle(std::string_view quote) {
    if (quote.size() <= 2 * kQuoteEndLength + 1) {
        return std::string(quote);  // a short text in bytes is short in characters
    }
    const std::vector<std::size_t> starts = CharacterStarts(quote);
    if (starts.size() <= 2 * kQuoteEndLength + 1) {
        return std::string(quote);
    }
    std::string shortened(quote.substr(0, starts[kQuoteEndLength]));
    shortened += "…";
    shortened += quote.substr(starts[starts.size() - kQuoteEndLength]);
    return shortened;
}

std::string WithClosingFullStop(std::string message) {
    if (NeedsClosingFullStop(message)) {
        message += '.';
    }
    return message;
}

}  // namespace answer
