// Conversion speed against the standard library doing the same work alone.
// Run: build/release/bench/conversion_bench --benchmark_repetitions=10
//      --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "core/fraction.h"
#include "core/text_conversion.h"
#include "reading/text_to_extended.h"
#include "words/rechenweg.h"

namespace {

// What users type: short decimals in German notation, some signed, some with blanks.
const std::vector<std::string> kTypedInputs = {
    "0,75",    "0,5",   "3,14", "-9,75", "12,5",   "123,456", "0,001",  "1,3427", " 2,5 ",
    "7",       "0,333", "1e-3", "99,99", "-0,125", "0,53",    "1,06",   "42",     "0,1",
    "2,71828", "-1,5",  "1000", "0,05",  "6,25",   "0,875",   "15,625", "-3",     "0,2"};

// Takes its texts by value, so the caller's list keeps its commas. Each comma becomes a full stop,
// "0,75" to "0.75", which strtold expects in the "C" locale a program starts in.
std::vector<std::string> WithFullStop(std::vector<std::string> texts) {
    for (auto& text : texts) {
        std::replace(text.begin(), text.end(), ',', '.');
    }
    return texts;
}

// Reads the texts up front, outside the callers' timed loops, so that these measure the arithmetic
// and not the reading.
std::vector<long double> TypedValues() {
    std::vector<long double> values;
    values.reserve(std::size(kTypedInputs));
    for (const auto& text : kTypedInputs) {
        values.push_back(reading::TextToExtended(text, U','));
    }
    return values;
}

void BM_ComputeFraction(benchmark::State& state) {
    const auto values = TypedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize makes the result count as used; without it the compiler could drop a call
        // whose result nobody reads.
        benchmark::DoNotOptimize(core::ComputeFraction(values[i]));
        // Cycles through the inputs, so that a time is a mean over the mix; the index wraps to 0
        // after the last one, which needs a list that is not empty.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_ComputeFraction);

// The same result from std::to_chars and std::gcd with no checks around them.
void BM_StdlibShortestDigitsAndGcd(benchmark::State& state) {
    const auto values = TypedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // As a float, 0.75 gets the shortest digits that read back to the same float, "7.5e-01".
        const auto single = static_cast<float>(values[i]);
        std::array<char, 32> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(single),
                                        std::chars_format::scientific)
                              .ptr;
        std::int64_t digits = 0;
        int count = 0;
        const char* p = text.data();
        // The text has no closing zero: the loop relies on the 'e' that the scientific format
        // writes for each finite number. "7.5e-01" gives digits 75 and count 2.
        for (; *p != 'e'; ++p) {
            if (*p != '.') {
                digits = digits * 10 + (*p - '0');
                ++count;
            }
        }
        int exponent = 0;
        // Skips the 'e' and the exponent's sign, because from_chars accepts no plus sign; the next
        // line applies a minus.
        std::from_chars(p + 2, end, exponent);
        // The power of ten that belongs to the digits taken as a whole number: "7.5e-01" gives -1
        // - (2 - 1) = -2, so the denominator becomes 100, the divisor 25 and the fraction 3/4.
        const int scale = (p[1] == '-' ? -exponent : exponent) - (count - 1);
        std::int64_t denominator = 1;
        for (int k = scale; k < 0; ++k) {
            denominator *= 10;
        }
        const std::int64_t g = std::gcd(digits, denominator);
        benchmark::DoNotOptimize(digits / g);
        benchmark::DoNotOptimize(denominator / g);
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_StdlibShortestDigitsAndGcd);

void BM_TextToExtended(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reading::TextToExtended(kTypedInputs[i], U','));
        i = (i + 1) % kTypedInputs.size();
    }
}
BENCHMARK(BM_TextToExtended);

void BM_StdlibStrtoldOnPreparedText(benchmark::State& state) {
    // Prepared before timing, so that replacing the commas is not charged to strtold.
    const auto prepared = WithFullStop(kTypedInputs);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(prepared[i].c_str(), nullptr));
        i = (i + 1) % prepared.size();
    }
}
BENCHMARK(BM_StdlibStrtoldOnPreparedText);

void BM_TextToExtendedMegabyte(benchmark::State& state) {
    const std::string text = "0," + std::string(1'000'000, '7');
    for (auto _ : state) {
        benchmark::DoNotOptimize(reading::TextToExtended(text, U','));
    }
    // The bytes of all iterations together, from which the library reports a throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextToExtendedMegabyte)->Unit(benchmark::kMillisecond);

// The whole road of a click's text, which looks for a period first, against its two steps
// for a plain number: what looking for a period costs the usual input.
void BM_FractionOfText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::FractionOfText(kTypedInputs[i], U','));
        i = (i + 1) % kTypedInputs.size();
    }
}
BENCHMARK(BM_FractionOfText);

void BM_TextToExtendedThenComputeFraction(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            core::ComputeFraction(reading::TextToExtended(kTypedInputs[i], U',')));
        i = (i + 1) % kTypedInputs.size();
    }
}
BENCHMARK(BM_TextToExtendedThenComputeFraction);

// The result boxes' one-line summary, as a tooltip or a screen reader asks for it.
void BM_SummaryOf(benchmark::State& state) {
    std::vector<core::Conversion> conversions;
    conversions.reserve(kTypedInputs.size());
    // By reference, not as a copy: a conversion views the text it was made from, and the texts in
    // kTypedInputs outlive the conversions.
    for (const std::string& text : kTypedInputs) {
        conversions.push_back(core::ConvertText(text, U','));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(words::SummaryOf(conversions[i]));
        i = (i + 1) % conversions.size();
    }
}
BENCHMARK(BM_SummaryOf);

// A period of a megabyte: read, pinned by its first digits and checked by long division.
void BM_FractionOfTextMegabytePeriod(benchmark::State& state) {
    std::string text = "0,(";
    // Whole blocks only, 166,667 times 6 digits or 1,000,002 in all, so that the value stays
    // exactly 1/7.
    for (int i = 0; i < 166'667; ++i) {
        text += "142857";
    }
    text += ')';
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::FractionOfText(text, U','));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FractionOfTextMegabytePeriod)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which reads the --benchmark flags and then runs what the BENCHMARK lines
// registered.
BENCHMARK_MAIN();
