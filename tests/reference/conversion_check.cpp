#include "reference/conversion_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <typeinfo>

#include "core/fraction.h"
#include "core/text_conversion.h"
#include "reading/exceptions.h"
#include "reading/pasted_characters.h"
#include "reading/text_to_extended.h"
#include "reading/utf8.h"
#include "reference/reference_decimal.h"
#include "support/compute_fraction_outcome.h"
#include "support/refusal.h"

namespace {

std::string Show(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

// Whether the error is the refusal of this text, quoting it with its invisible characters
// written out.
std::string CheckRefusal(const reading::EConvertError& error, std::string_view text) {
    if (error.message() != RefusalOf(text)) {
        return "message does not quote the input";
    }
    const reading::QuotedPart quoted = error.quoted();
    return error.message().substr(quoted.offset, quoted.length) == reading::QuotedVisibly(text)
               ? ""
               : "the quoted part is not the input";
}

// Whether a form's refusal quotes the text first, as every message of a form does.
std::string CheckFormRefusal(const reading::EConvertError& error, std::string_view text) {
    const std::string visible = reading::QuotedVisibly(text);
    const reading::QuotedPart quoted = error.quoted();
    return error.message().starts_with("'" + visible + "'") && quoted.offset == 1 &&
                   quoted.length == visible.size()
               ? ""
               : "the form's refusal does not quote the input";
}

// Whether the error refuses a number typed in digit groups, as it may where the reference
// refuses the text: it quotes the text, names the marks, and the text without the marks
// between digits (blanks; or, under a comma, points before it) is a number the reference
// reads.
std::string CheckGroupsRefusal(const reading::EConvertError& error, std::string_view text,
                               char32_t separator) {
    const std::string start = "'" + reading::QuotedVisibly(text) + "': Die Ziffern einer Zahl ";
    const bool blanks = error.message().starts_with(start + "werden ohne Leerzeichen getippt");
    const bool points = error.message().starts_with(start + "werden ohne Punkte getippt");
    if (!blanks && !points) {
        return "message does not quote the input";
    }
    if (points && separator != U',') {
        return "points refused as digit groups under another separator than the comma";
    }
    const char mark = blanks ? ' ' : '.';
    const std::size_t end = blanks ? text.size() : std::min(text.find(','), text.size());
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto digit = [&text](std::size_t at) { return text[at] >= '0' && text[at] <= '9'; };
        const bool betweenDigits = i > 0 && i + 1 < end && digit(i - 1) && digit(i + 1);
        if (text[i] != mark || !betweenDigits) {
            joined += text[i];
        }
    }
    return reference::Parse(joined, reading::EncodeUtf8(separator))
               ? ""
               : "refused as digit groups, but no number without them";
}

// The outcome of a click: its fraction, or its error's kind and message.
std::string ClickOutcome(std::string_view text, char32_t separator) {
    try {
        const core::FractionResult result = core::FractionOfText(text, separator);
        return std::to_string(result.numerator) + "/" + std::to_string(result.denominator);
    } catch (const reading::Exception& error) {
        return typeid(error).name() + std::string(": ") + error.message();
    }
}

// A number with a period: the click's road against the reference's exact fraction.
std::string CheckRepeating(std::string_view text, char32_t separator,
                           const reference::DecimalNumber& number) {
    const std::optional<reference::Fraction> expected = reference::ExactFraction(number);
    try {
        const core::FractionResult result = core::FractionOfText(text, separator);
        if (!expected) {
            return "a fraction for a period whose fraction does not fit 32 bits";
        }
        if (result.numerator != expected->numerator ||
            result.denominator != expected->denominator ||
            result.zeroInput != (expected->numerator == 0)) {
            return "period: " + std::to_string(result.numerator) + "/" +
                   std::to_string(result.denominator) + ", reference " +
                   std::to_string(expected->numerator) + "/" +
                   std::to_string(expected->denominator);
        }
    } catch (const reading::EInvalidOp&) {
        if (expected) {
            return "period refused as too large; reference " + std::to_string(expected->numerator) +
                   "/" + std::to_string(expected->denominator);
        }
    } catch (const reading::EConvertError&) {
        return "refused a period the reference reads";
    }
    return "";
}

// A fraction, mixed number or percentage: the click against the reference's exact value.
std::string CheckExactForm(std::string_view text, char32_t separator,
                           const reference::ExactForm& expected) {
    using Kind = reference::ExactForm::Kind;
    const auto show = [](const reference::Fraction& f) {
        return std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
    };
    try {
        const core::FractionResult result = core::FractionOfText(text, separator);
        if (expected.kind != Kind::kValue) {
            return "a fraction where the reference has none";
        }
        if (result.numerator != expected.value.numerator ||
            result.denominator != expected.value.denominator ||
            result.zeroInput != (expected.value.numerator == 0)) {
            return "exact form: " + show({result.numerator, result.denominator}) + ", reference " +
                   show(expected.value);
        }
    } catch (const reading::EConvertError& error) {
        if (expected.kind != Kind::kRefused) {
            return "refused a form the reference reads";
        }
        return CheckFormRefusal(error, text);
    } catch (const reading::EZeroDivide&) {
        if (expected.kind != Kind::kZeroDivide) {
            return "a division by 0 the reference does not see";
        }
    } catch (const reading::EInvalidOp&) {
        if (expected.kind != Kind::kTooLarge) {
            return "refused as too large; the reference disagrees";
        }
    }
    return "";
}

}  // namespace

std::string CheckConversion(std::string_view typed, char32_t separator) {
    // Pasted look-alikes of a blank or a minus sign read as those: the click on the typed
    // text is the click on the text with them replaced, which the rest checks.
    const std::string replaced =
        reference::WithPastedCharactersReplaced(typed, reading::EncodeUtf8(separator));
    if (replaced != typed && ClickOutcome(typed, separator) != ClickOutcome(replaced, separator)) {
        return "the pasted look-alikes read otherwise than what they stand for";
    }
    const std::string_view text = replaced;
    const reference::ExactForm exact =
        reference::ReadExactForm(text, reading::EncodeUtf8(separator));
    if (exact.kind != reference::ExactForm::Kind::kNone) {
        return CheckExactForm(text, separator, exact);
    }
    const auto reading = reference::Parse(text, reading::EncodeUtf8(separator));
    if (reading && !reading->period.empty()) {
        return CheckRepeating(text, separator, *reading);
    }
    const auto expected = reading ? reference::RoundToExtended(*reading) : std::nullopt;
    // value_or, not *expected below: GCC's optimiser then sees no uninitialised read.
    const long double referenceValue = expected.value_or(0.0L);
    long double value = 0;
    try {
        value = reading::TextToExtended(text, separator);
    } catch (const reading::EConvertError& error) {
        if (expected) {
            return "refused a number the reference reads as " + Show(referenceValue);
        }
        // The click refuses it the same way, with or without a period's marks in it.
        try {
            core::FractionOfText(text, separator);
            return "the click accepts text the reference refuses";
        } catch (const reading::EConvertError& clickError) {
            const std::string problem = CheckRefusal(clickError, text).empty()
                                            ? ""
                                            : CheckGroupsRefusal(clickError, text, separator);
            return problem.empty() ? CheckRefusal(error, text) : "click: " + problem;
        } catch (const reading::Exception&) {
            return "the click fails otherwise on text the reference refuses";
        }
    }
    if (!expected) {
        return "accepted text the reference refuses, as " + Show(value);
    }
    if (value != referenceValue || std::signbit(value) != std::signbit(referenceValue)) {
        return "read " + Show(value) + ", reference " + Show(referenceValue);
    }

    const core::FractionOutcome outcome = OutcomeOfComputeFraction(value);
    if (!(outcome == core::TryComputeFraction(value))) {
        return "ComputeFraction and TryComputeFraction disagree";
    }
    const core::FractionResult& fraction = outcome.fraction;
    if (outcome.error == core::FractionError::kNone &&
        (fraction.denominator < 1 || fraction.zeroInput != (static_cast<float>(value) == 0))) {
        return "fraction without a positive denominator, or a wrong zero result";
    }
    return "";
}
