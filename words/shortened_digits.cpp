#include "words/shortened_digits.h"

#include <algorithm>
#include <utility>

#include "reading/characters.h"
#include "words/joined.h"

namespace words {

std::string DigitCount(std::size_t digits) {
    return Joined({" (", std::to_string(digits), " Ziffern)"});
}

std::string WrittenDigits(std::string_view digits, std::size_t ends) {
    if (digits.size() <= kLongestWrittenRun || 2 * ends >= digits.size()) {
        return std::string(digits);
    }
    return Joined({digits.substr(0, ends), "…", digits.substr(digits.size() - ends),
                   DigitCount(digits.size())});
}

// From the first and the last difference of each pair: "0000…0000 (31 Ziffern)" twice would
// name neither number.
std::size_t EndsThatTellApart(const std::vector<std::string_view>& numbers, std::size_t ends) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const std::string_view a = numbers[i];
            const std::string_view b = numbers[j];
            if (a.size() != b.size() || a.size() <= kLongestWrittenRun || a == b) {
                continue;
            }
            const auto front = static_cast<std::size_t>(
                std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
            const auto back = static_cast<std::size_t>(
                std::mismatch(a.rbegin(), a.rend(), b.rbegin()).first - a.rbegin());
            ends = std::max(ends, std::min(front, back) + 1);
        }
    }
    return std::min(ends, kLongestRunInALongPiece);
}

namespace {

// The runs of digits of a text, each with its overlines, and its digits alone.
struct DigitRun {
    std::size_t start = 0;
    std::size_t end = 0;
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
    std::size_t i = 0;
    for (std::size_t digits = 0; digits < ends; ++digits) {
        ++i;
        if (run.substr(i, reading::kOverline.size()) == reading::kOverline) {
            i += reading::kOverline.size();
        }
    }
    return run.substr(0, i);
}

std::string_view TailOf(std::string_view run, std::size_t ends) {
    std::size_t i = run.size();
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
    if (text.size() <= longestRun) {
        return std::string(text);
    }
    const std::vector<DigitRun> runs = DigitRunsOf(text);
    std::vector<std::string_view> digits;
    for (const DigitRun& run : runs) {
        if (run.digits.size() > longestRun) {
            digits.emplace_back(run.digits);
        }
    }
    const std::size_t ends = EndsThatTellApart(digits, minimumEnds);
    std::string written;
    std::size_t at = 0;
    for (const DigitRun& run : runs) {
        written += text.substr(at, run.start - at);
        at = run.end;
        const std::string_view typed = text.substr(run.start, run.end - run.start);
        if (run.digits.size() <= longestRun || 2 * ends >= run.digits.size()) {
            written += typed;
            continue;
        }
        written +=
            Joined({HeadOf(typed, ends), "…", TailOf(typed, ends), DigitCount(run.digits.size())});
    }
    written += text.substr(at);
    return written;
}

}  // namespace words
