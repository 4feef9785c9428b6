#include "answer/click_answer.h"

#include <algorithm>
#include <string_view>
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

// The task's conversion as a click alone would make it, for its summary and Rechenweg; nothing
// where its road through a single refuses or rounds what the check reads exactly.
std::optional<core::Conversion> TaskConversion(const core::CheckedText& checked,
                                               char32_t decimalSeparator) {
    try {
        core::Conversion task = core::ConvertText(checked.typed.taskText, decimalSeparator);
        if (!core::SameValue(task.fraction, checked.check.task)) {
            return std::nullopt;
        }
        return task;
    } catch (const reading::Exception&) {
        return std::nullopt;
    }
}

// The task's summary, or the task with its exact fraction.
std::string CheckSummary(const std::string& text, char32_t decimalSeparator,
                         const core::FractionResult& fraction) {
    const core::CheckedText checked = core::CheckText(text, decimalSeparator);
    if (const std::optional<core::Conversion> task = TaskConversion(checked, decimalSeparator)) {
        return words::SummaryOf(*task);
    }
    return words::EchoedText(checked.typed.taskText) + " = " + words::WrittenFraction(fraction);
}

words::Document CheckRechenweg(const std::string& text, char32_t decimalSeparator,
                               std::string_view separator) {
    const core::CheckedText checked = core::CheckText(text, decimalSeparator);
    const std::optional<core::Conversion> task = TaskConversion(checked, decimalSeparator);
    return words::CheckRechenwegOf(task ? &*task : nullptr, checked, separator);
}

}  // namespace

// The fraction and a refusal come from the text as typed, read under the separator it is
// written with, so that a refusal quotes what the pupil typed: reading one separator in
// place of another changes no number.
ClickAnswer ClickAnswer::To(std::string text, char32_t decimalSeparator, char32_t alsoSeparator) {
    const char32_t textSeparator = SeparatorOf(text, decimalSeparator, alsoSeparator);
    ClickAnswer answer(std::move(text), decimalSeparator, textSeparator);
    try {
        answer.fraction_ = core::FractionOfText(answer.text_, textSeparator);
        if (answer.fraction_.zeroInput) {
            answer.shownBox_.emplace(
                BoxContent{.box = Box::kMessage, .before = kZeroMessage, .quote = {}, .after = {}});
        }
    } catch (const reading::Exception& error) {
        // Only a text that no form reads can be a check: a number's click never looks for "=".
        if (reading::AsksForCheck(answer.text_)) {
            answer.Check();
            return answer;
        }
        answer.shownBox_ = RefusalBox(error);
    }
    return answer;
}

// A check's refusal quotes the text as typed; its verdict writes the decimal separator.
void ClickAnswer::Check() {
    try {
        fraction_ = core::CheckText(text_, textSeparator_).check.task;
        // A check's task is read exactly, never as a single: its zero has no message of its own.
        fraction_.zeroInput = false;
        // The verdict quotes nothing typed: it stands whole.
        shownBox_.emplace(
            BoxContent{.box = Box::kVerdict,
                       .before = JoinedLines(words::VerdictLines(
                           core::CheckText(WrittenText(), decimalSeparator_), Separator().View())),
                       .quote = {},
                       .after = {}});
    } catch (const reading::Exception& error) {
        shownBox_ = RefusalBox(error);
    }
}

std::string ClickAnswer::BoxText() const {
    if (!shownBox_) {
        return {};
    }
    return shownBox_->before + ShortenedInTheMiddle(shownBox_->quote) + shownBox_->after;
}

std::string ClickAnswer::WrittenText() const {
    if (textSeparator_ == decimalSeparator_) {
        return text_;
    }
    const reading::Utf8Character typedSeparator(textSeparator_);
    const std::string_view typed = typedSeparator.View();
    const reading::Utf8Character separator = Separator();
    std::string text;
    text.reserve(text_.size());
    for (std::size_t at = 0; at < text_.size();) {
        if (std::string_view(text_).substr(at).starts_with(typed)) {
            text += separator.View();
            at += typed.size();
        } else {
            text += text_[at++];
        }
    }
    return text;
}

const std::string& ClickAnswer::Summary() const {
    if (!summary_) {
        if (!HasFraction()) {
            summary_.emplace();
        } else if (!IsCheck()) {
            summary_ = words::SummaryOf(core::ConvertText(WrittenText(), decimalSeparator_));
        } else {
            summary_ = CheckSummary(WrittenText(), decimalSeparator_, fraction_);
        }
    }
    return *summary_;
}

std::vector<std::string> ClickAnswer::RechenwegLines() const {
    if (!HasFraction()) {
        return {};
    }
    if (IsCheck()) {
        return words::WrittenLines(
            CheckRechenweg(WrittenText(), decimalSeparator_, Separator().View()));
    }
    return words::WrittenLines(
        words::RechenwegOf(core::ConvertText(WrittenText(), decimalSeparator_)));
}

std::optional<std::size_t> ClickAnswer::MistakeLine() const {
    if (!IsCheck()) {
        return std::nullopt;
    }
    const words::Document steps =
        CheckRechenweg(WrittenText(), decimalSeparator_, Separator().View());
    const auto mistake = std::find_if(steps.begin(), steps.end(), [](const words::Line& line) {
        return line.step == words::Step::kMistake;
    });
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
