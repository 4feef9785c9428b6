// Runs the conversion on every one of the 2^32 singles, on all cores, and checks each
// outcome against the independent exact search in single_check.cpp.
// Usage: single_sweep [first_bits last_bits]   (hexadecimal, inclusive; default: all)

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/fraction.h"
#include "tools/sweep/single_check.h"

namespace {

// Checks a range of singles, taken as bit patterns, on several threads that share one Progress.
// main reads the bounds, starts the workers and prints a status line until the checked count
// reaches the size of the range, then joins them and prints the totals. Each worker claims chunk
// after chunk, converts the singles in it and hands each outcome to sweep::CheckOutcome. The exit
// status is 0 without mismatches, 1 with some and 2 for wrong arguments.
constexpr std::uint64_t kChunk = 1 << 20;
constexpr std::size_t kMismatchesShown = 20;

struct Progress {
    // An index counted from the start of the range, not a bit pattern. It runs past the last
    // chunk, as each worker stops on claiming one beyond the end.
    std::atomic<std::uint64_t> nextChunk{0};
    // Grows by a whole chunk once its mismatches are counted, so when it reaches the full count,
    // the mismatches are complete.
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex printing;
};

void Work(std::uint64_t first, std::uint64_t count, Progress& progress) {
    for (;;) {
        const std::uint64_t chunk = progress.nextChunk.fetch_add(1);
        const std::uint64_t begin = chunk * kChunk;
        if (begin >= count) {
            return;
        }
        const std::uint64_t end = std::min(count, begin + kChunk);
        // Needs 64 bits: for the full range, end reaches 2^32, which a 32-bit counter would never
        // reach.
        for (std::uint64_t i = begin; i < end; ++i) {
            const auto bits = static_cast<std::uint32_t>(first + i);
            const auto single = std::bit_cast<float>(bits);
            const std::string problem = sweep::CheckOutcome(bits, core::TryComputeFraction(single));
            if (!problem.empty()) {
                // fetch_add gives the count before this mismatch, so the first 20 are printed and
                // later ones only counted.
                if (progress.mismatches.fetch_add(1) < kMismatchesShown) {
                    const std::lock_guard lock(progress.printing);
                    std::fprintf(stderr, "\nmismatch: %s\n", problem.c_str());
                }
            }
        }
        progress.checked.fetch_add(end - begin);
    }
}

// A bit pattern of a single, in hexadecimal: the whole argument, at most FFFFFFFF.
std::optional<std::uint32_t> ParseBits(std::string_view text) {
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // from_chars stops at the first character that is no hexadecimal digit: "0x10" is read as 0 up
    // to the x and refused here. 100000000 is refused as out of range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return bits;
}

int Usage(const char* program, const char* problem) {
    std::fprintf(stderr,
                 "%s: %s\nusage: %s [first_bits last_bits]   (hexadecimal, 0 to FFFFFFFF)\n",
                 program, problem, program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 0;
    std::uint64_t last = 0xFFFFFFFF;
    if (argc == 3) {
        const std::optional<std::uint32_t> firstBits = ParseBits(argv[1]);
        const std::optional<std::uint32_t> lastBits = ParseBits(argv[2]);
        if (!firstBits || !lastBits) {
            return Usage(argv[0], "each bound must be a hexadecimal number up to FFFFFFFF");
        }
        if (*firstBits > *lastBits) {
            return Usage(argv[0], "the first bound lies above the last");
        }
        first = *firstBits;
        last = *lastBits;
    } else if (argc != 1) {
        return Usage(argv[0], "give both bounds or none");
    }
    // Both ends count; the full range gives 2^32, which 32 bits would turn into 0.
    const std::uint64_t count = last - first + 1;
    // hardware_concurrency may return 0 when the number is unknown.
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());

    Progress progress;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back(Work, first, count, std::ref(progress));
    }
    while (progress.checked.load() < count) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double done =
            static_cast<double>(progress.checked.load()) / static_cast<double>(count);
        const std::lock_guard lock(progress.printing);
        std::fprintf(stderr, "\r%5.1f %%  %llu mismatches", 100 * done,
                     static_cast<unsigned long long>(progress.mismatches.load()));
    }
    // Destroying a jthread joins it, so the time and totals below are taken after all workers have
    // ended.
    workers.clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\nchecked %llu singles, %llu mismatches, %.1f seconds on %u threads\n",
                static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(progress.mismatches.load()), seconds, threads);
    return progress.mismatches.load() == 0 ? 0 : 1;
}
