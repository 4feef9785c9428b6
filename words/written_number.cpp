/*
 * Turns numbers into the text of the Rechenweg and the summary. Digit strings are shortened in
 * their middle once they are too long, while int64_t values are written whole. Typed text goes
 * from EchoedText to WithLongRunsShortened, which collects the runs of digits, asks
 * EndsThatTellApart how many digits to keep, and copies what lies between the runs unchanged. No
 * function keeps state between calls.
 */
#include "words/written_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <vector>

#include "reading/characters.h"
#include "reading/long_digits.h"
#include "reading/number_scanner.h"

namespace words {
namespace {

void AppendInteger(std::string& text, std::int64_t value) {
    // Room for the longest int64_t, 20 characters with its sign, so to_chars cannot fail here.
    std::array<char, 24> digits{};
    text.append(digits.data(),
                std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

std::string Count(std::size_t digits) {
    return Joined({" (", std::to_string(digits), " Ziffern)"});
}

}  // namespace

std::string Joined(std::initializer_list<std::string_view> parts) {
    // The summed length lets the text grow without reallocating. The parts are only views, so
    // temporaries among them must live until the call returns.
    std::size_t length = 0;
    for (const std::string_view part : parts) {
        length += part.size();
    }
    std::string text;
    text.reserve(length);
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

std::string WrittenDigits(std::string_view digits, std::size_t ends) {
    // The second test keeps the ends from meeting or overlapping: with 16 digits at each end, a
    // run of 32 has nothing to leave out and stays whole.
    if (digits.size() <= kLongestWrittenRun || 2 * ends >= digits.size()) {
        return std::string(digits);
    }
    return Joined(
        {digits.substr(0, ends), "…", digits.substr(digits.size() - ends), Count(digits.size())});
}

std::string EchoedText(std::string_view text, std::size_t ends) {
    std::string folded;
    // Drops a space that follows a space, so "1   / 2" becomes "1 / 2"; other characters inside
    // the text are kept as typed.
    for (const char c : reading::WithoutBlanksAround(text)) {
        if (c != ' ' || !folded.ends_with(' ')) {
            folded += c;
        }
    }
    return WithLongRunsShortened(folded, kLongestWrittenRun, ends);
}

// From the first and the last difference of each pair: "0000…0000 (31 Ziffern)" twice would
// name neither number.
std::size_t EndsThatTellApart(const std::vector<std::string_view>& numbers, std::size_t ends) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const std::string_view a = numbers[i];
            const std::string_view b = numbers[j];
            // Different lengths are told apart by the written count, and equal numbers may look
            // alike, so neither calls for more digits.
            if (a.size() != b.size() || a.size() <= kLongestWrittenRun || a == b) {
                continue;
            }
            const auto front = static_cast<std::size_t>(
                std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
            const auto back = static_cast<std::size_t>(
                std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first - a.rbegin());
            // One end that differs is enough, so the shorter common stretch decides: with 6 equal
            // digits in front and 9 at the back, 7 digits show the difference.
            ends = std::max(ends, std::min(front, back) + 1);
        }
    }
    // The limit wins over telling apart: numbers whose first difference lies 20 digits from both
    // ends still get 12, and so does a larger ends passed in.
    return std::min(ends, kLongestRunInALongPiece);
}

namespace {

// The runs of digits of a text, each with its overlines, and its digits alone.
struct DigitRun {
    // Byte offsets into the text; end lies just past the last digit or its overline.
    std::size_t start = 0;
    std::size_t end = 0;
    // Free of overlines, so its size counts digits, where end - start counts bytes.
    std::string digits;
};

std::vector<DigitRun> DigitRunsOf(std::string_view text) {
    std::vector<DigitRun> runs;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!reading::IsDigit(text[i])) {
            ++i;
            continue;
        }
        DigitRun run{.start = i, .end = i, .digits = {}};
        while (i < text.size() && reading::IsDigit(text[i])) {
            run.digits += text[i++];
            // An overline belongs to the digit before it and must not end the run. At the end of
            // the text, substr gives an empty view.
            if (text.substr(i, reading::kOverline.size()) == reading::kOverline) {
                i += reading::kOverline.size();
            }
        }
        run.end = i;
        runs.push_back(std::move(run));
    }
    return runs;
}

// The text of a run kept at its ends: its first and last `ends` digits with their overlines.
std::string_view HeadOf(std::string_view run, std::size_t ends) {
    // The run must hold at least ends digits; the caller makes sure by comparing twice that number
    // with the digit count.
    std::size_t i = 0;
    for (std::size_t digits = 0; digits < ends; ++digits) {
        ++i;
        // Taking the overline along keeps the cut from parting it from its digit.
        if (run.substr(i, reading::kOverline.size()) == reading::kOverline) {
            i += reading::kOverline.size();
        }
    }
    return run.substr(0, i);
}

std::string_view TailOf(std::string_view run, std::size_t ends) {
    std::size_t i = run.size();
    // Walks back over overline bytes without counting them and stops on a digit, so the tail never
    // begins with a stray overline.
    for (std::size_t digitsLeft = ends; digitsLeft > 0;) {
        --i;
        if (reading::IsDigit(run[i])) {  // a digit is where an overline does not begin
            --digitsLeft;
        }
    }
    return run.substr(i);
}

}  // namespace

// A pass over the text's runs, as a pasted text may hold a megabyte of digits.
std::string WithLongRunsShortened(std::string_view text, std::size_t longestRun,
                                  std::size_t minimumEnds) {
    // A text with no more bytes than this cannot hold a run with more digits.
    if (text.size() <= longestRun) {
        return std::string(text);
    }
    const std::vector<DigitRun> runs = DigitRunsOf(text);
    // Views into the strings of runs, which must stay unchanged while these are in use.
    std::vector<std::string_view> digits;
    for (const DigitRun& run : runs) {
        if (run.digits.size() > longestRun) {
            digits.emplace_back(run.digits);
        }
    }
    // One number of ends for all runs, since the long numbers are compared with each other.
    const std::size_t ends = EndsThatTellApart(digits, minimumEnds);
    std::string written;
    std::size_t at = 0;
    for (const DigitRun& run : runs) {
        written += text.substr(at, run.start - at);
        at = run.end;
        const std::string_view typed = text.substr(run.start, run.end - run.start);
        // Ends raised for one pair apply to shorter runs too: with 12 ends, a run of 20 digits
        // stays whole, as 24 >= 20.
        if (run.digits.size() <= longestRun || 2 * ends >= run.digits.size()) {
            written += typed;
            continue;
        }
        written +=
            Joined({HeadOf(typed, ends), "…", TailOf(typed, ends), Count(run.digits.size())});
    }
    // What follows the last run, or the whole text if it has no digits.
    written += text.substr(at);
    return written;
}

std::string WrittenInteger(std::int64_t value) {
    std::string text;
    AppendInteger(text, value);
    return text;
}

std::string WrittenFraction(std::int64_t numerator, std::int64_t denominator) {
    std::string text;
    AppendInteger(text, numerator);
    text += '/';
    AppendInteger(text, denominator);
    return text;
}

std::string WrittenFraction(const core::FractionResult& fraction) {
    return WrittenFraction(fraction.numerator, fraction.denominator);
}

std::string WrittenFraction(std::string_view numeratorDigits, std::string_view denominatorDigits,
                            std::size_t ends) {
    return Joined(
        {WrittenDigits(numeratorDigits, ends), "/", WrittenDigits(denominatorDigits, ends)});
}

std::string WrittenPeriodNumber(const reading::RepeatingDecimal& number,
                                std::string_view separator) {
    // Only the integer part loses leading zeros; after the separator a zero holds a decimal place.
    return Joined({number.negative ? "-" : "",
                   WrittenDigits(reading::WithoutLeadingZeros(number.integerDigits)), separator,
                   WrittenDigits(number.fixedDigits), "(", WrittenDigits(number.periodDigits),
                   ")"});
}

std::string WrittenDecimal(const core::DecimalExpansion& expansion, std::string_view separator) {
    std::string written = expansion.negative ? "-" : "";
    written += std::to_string(expansion.integer);
    if (expansion.preperiod.empty() && expansion.Ends()) {
        return written;
    }
    written += separator;
    written += expansion.preperiod;
    if (!expansion.Ends()) {
        written += '(';
        written += expansion.periodHead;
        // With an empty tail, the head already is the whole period.
        if (!expansion.periodTail.empty()) {
            written += Joined({"…", expansion.periodTail, Count(expansion.periodLength), ")"});
        } else {
            written += ')';
        }
    }
    return written;
}

std::string CompleteDecimal(const core::FractionResult& fraction, std::string_view separator,
                            std::uint64_t maxPeriod) {
    const std::optional<core::DecimalExpansion> expansion =
        core::CompleteExpansionOf(fraction, maxPeriod);
    // An empty string tells the caller that there is no complete expansion to show.
    return expansion ? WrittenDecimal(*expansion, separator) : std::string();
}

bool HasMixedNumber(const core::FractionResult& fraction) {
    // Whole numbers are left out, as 5/1 has no fraction part to write.
    return fraction.denominator != 1 && std::llabs(fraction.numerator) > fraction.denominator;
}

std::string WrittenMixedNumber(const core::FractionResult& fraction) {
    // Dividing the magnitude keeps the sign off the remainder: -11/4 gives 11 / 4 = 2 and 11 % 4 =
    // 3, written "-2 3/4".
    const std::int64_t magnitude = std::llabs(fraction.numerator);
    std::string text(fraction.numerator < 0 ? "-" : "");
    AppendInteger(text, magnitude / fraction.denominator);
    text += ' ';
    AppendInteger(text, magnitude % fraction.denominator);
    text += '/';
    AppendInteger(text, fraction.denominator);
    return text;
}

std::string WrittenPowerOfTen(std::size_t exponent) {
    // A power of ten has one digit more than its exponent: 10^29 is written out with 30 digits,
    // 10^30 stays a power.
    if (exponent + 1 > kLongestWrittenRun) {
        return Joined({"10^", std::to_string(exponent)});
    }
    return Joined({"1", std::string(exponent, '0')});
}

std::string TimesX(std::string_view writtenCoefficient) {
    if (writtenCoefficient == "1") {
        return "x";
    }
    // A coefficient with any other character, such as "3/4" or a shortened run, takes the dot:
    // "15x", but "3/4·x".
    const bool plainDigits =
        writtenCoefficient.find_first_not_of("0123456789") == std::string::npos;
    return Joined({writtenCoefficient, plainDigits ? "x" : "·x"});
}

}  // namespace words
