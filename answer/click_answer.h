#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/check.h"
#include "core/fraction.h"
#include "core/text_conversion.h"
#include "reading/utf8.h"
#include "words/document.h"

namespace answer {

// The box a click opens: a plain message before the fraction it shows, an error in place of
// any result, or the verdict on a checked answer before the task's fraction.
enum class Box { kNone, kMessage, kError, kVerdict };

// What the box says, in three parts, so that each window may shorten the quoted typed text
// to its own room and keep the sentence around it: the text before the quote, the quote
// whole, and the rest with the closing full stop. A message that quotes nothing stands
// whole in before or in after.
struct BoxContent {
    Box box = Box::kNone;
    std::string before;
    std::string quote;
    std::string after;
};

// All that a window shows for one click on "berechnen": the fraction for its two boxes, or
// the box that refuses the text; the summary, the Rechenweg and what the copy actions copy,
// each made only when asked for. The desktop window and the page both show exactly this.
class ClickAnswer {
  public:
    // The answer to the input box's text (UTF-8) under the user's decimal separator. The
    // tool's own errors become the answer's box; anything else (out of memory) is thrown.
    // alsoSeparator, where not 0, is another way to write the separator: a text without the
    // separator is read with each alsoSeparator in its place (the page reads the comma in
    // every region, and a region's own separator too). Its summary and steps then write the
    // separator; a refusal quotes the text as typed.
    static ClickAnswer To(std::string text, char32_t decimalSeparator, char32_t alsoSeparator = 0);

    Box OpensBox() const { return shownBox_ ? shownBox_->box : Box::kNone; }
    // Whether the text was a check of a pupil's answer, "0,75 = 3/4": its box gives the
    // verdict, and the fraction is the task's.
    bool IsCheck() const { return OpensBox() == Box::kVerdict; }
    // The box with its quote whole: the desktop shortens the quote to the width of its box.
    BoxContent ShownBox() const { return shownBox_.value_or(BoxContent{}); }
    // The box's text as a page shows it: the quote shortened by ShortenedInTheMiddle.
    std::string BoxText() const;

    // False for a refusal: the window then keeps the result it showed before.
    bool HasFraction() const { return OpensBox() != Box::kError; }
    const core::FractionResult& Fraction() const { return fraction_; }

    // "0,75 = 75/100 = 3/4", for the result boxes' tooltip and the live region.
    const std::string& Summary() const;
    std::vector<std::string> RechenwegLines() const;
    // The line of a check's steps that names the pupil's mistake, which both windows mark;
    // nothing where none does.
    std::optional<std::size_t> MistakeLine() const;
    // The same lines joined by line feeds, as both windows show and copy them.
    std::string RechenwegText() const;

    // The summary and the steps, line for line, in words that a screen reader cannot turn
    // into another number (words::SpokenLine): "2 und 3 durch 4 gleich 11 durch 4".
    std::string SpokenSummary() const;
    std::vector<std::string> SpokenRechenwegLines() const;
    std::string SpokenRechenwegText() const;

    // What "Bruch kopieren" copies: "3/4".
    std::string FractionToCopy() const;
    // Whether "Dezimalzahl kopieren" is offered, and, where not, the sentence that says why.
    bool OffersDecimal() const;
    std::string WhyNoDecimal() const;
    // The complete decimal, its period in brackets; empty where it is not offered.
    std::string DecimalToCopy() const;

  private:
    explicit ClickAnswer(char32_t decimalSeparator) : decimalSeparator_(decimalSeparator) {}

    // The decimal separator as the steps, the verdict and the clipboard write it. Worked out
    // where one of them is asked for, so that a plain click pays nothing for it.
    reading::Utf8Character Separator() const { return reading::Utf8Character(decimalSeparator_); }

    // Computed once: for the longest periods it takes as long as the click itself.
    std::uint64_t PeriodLength() const;
    // The check's task converted as a click on it alone converts it; nothing where that
    // refuses or rounds what the check reads exactly. Made once, where asked for.
    const core::Conversion* TaskConversion() const;
    // A check's steps, from what was read.
    words::Document CheckRechenweg() const;

    // What the text was read into, written with the decimal separator: a number's
    // conversion, which views the text, or a check. Shared and never changed, so that moving
    // or copying the answer, as the windows do, costs one pointer.
    struct Read {
        explicit Read(std::string typed) : text(std::move(typed)) {}

        std::string text;
        std::optional<core::Conversion> conversion;
        std::optional<core::CheckedText> checked;
    };

    // The number the text spells, and its conversion.
    void Convert(Read& read, char32_t textSeparator);
    // The check of a text with "=", which no number's form reads.
    void Check(Read& read, char32_t textSeparator);

    char32_t decimalSeparator_;
    // Only where a box opens: a click that opens none pays nothing for it.
    std::optional<BoxContent> shownBox_;
    core::FractionResult fraction_;
    std::shared_ptr<const Read> read_;
    mutable std::optional<std::optional<core::Conversion>> taskConversion_;
    mutable std::optional<std::string> summary_;
    mutable std::optional<std::uint64_t> periodLength_;
};

// The message before the fraction of a typed 0.
inline constexpr const char* kZeroMessage = "0 ist nicht.";

// How many characters of an over-long quote a box keeps at each end, at the most: the
// page's box counts characters, the desktop's UTF-16 units as it fits the quote to its width.
inline constexpr std::size_t kQuoteEndLength = 50;

// The quote itself up to 2 * kQuoteEndLength + 1 characters; a longer one keeps
// kQuoteEndLength characters at each end, joined by "…". A UTF-8 sequence is never split.
std::string ShortenedInTheMiddle(std::string_view quote);

// The longest period "Dezimalzahl kopieren" puts on the clipboard, in digits.
inline constexpr std::uint64_t kLongestCopiedPeriod = 10'000;

// What the input box takes, with examples written with the separator it reads: its tooltip
// on the desktop, the help below it on the page.
std::string InputHint(char32_t decimalSeparator);

// A message with a full stop appended where its last character sorts after the full stop.
std::string WithClosingFullStop(std::string message);

}  // namespace answer
