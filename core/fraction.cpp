#include "core/fraction.h"

#include <cmath>
#include <utility>

#include "core/ggt.h"
#include "core/powers_of_ten.h"
#include "core/shortest_decimal.h"
#include "reading/exceptions.h"

namespace core {
namespace {

// The midpoint between the largest single and 2^128. From here on a value rounds to
// infinity as a single (the tie goes to the even significand, 2^128), and converting it
// would be undefined behaviour.
constexpr long double kSingleOverflowThreshold = 0x1.ffffffp127L;

// A single has at most nine significant decimal digits. A larger scale makes the numerator
// at least 10^10; a smaller one leaves a reduced denominator of at least 10^19 / 10^9.
// Neither fits 32 bits, and rejecting them early keeps the 64-bit arithmetic exact.
constexpr int kMaxScale = 9;
constexpr int kMinScale = -18;
static_assert(-kMinScale < static_cast<int>(kPowersOfTen.size()));

// The fraction, and the shortest decimal it reduced, where there was one.
FractionOutcome Outcome(long double value, Decimal* shortest) noexcept {
    if (std::isnan(value)) {
        return {.error = FractionError::kInvalidOp, .fraction = {}};
    }
    if (std::fabs(value) >= kSingleOverflowThreshold) {
        return {.error = FractionError::kOverflow, .fraction = {}};
    }
    const auto single = static_cast<float>(value);
    if (single == 0.0f) {
        return {.error = FractionError::kNone,
                .fraction = {.zeroInput = true, .numerator = 0, .denominator = 1}};
    }

    // Scaling by the shortest decimal instead of by repeated float multiplication is what
    // keeps 0,53 from turning into 25878904/48828125.
    const Decimal decimal = ShortestDecimal(std::fabs(single));
    if (shortest != nullptr) {
        *shortest = decimal;
    }
    if (decimal.scale > kMaxScale || decimal.scale < kMinScale) {
        return {.error = FractionError::kInvalidOp, .fraction = {}};
    }
    std::int64_t numerator = decimal.significand;
    std::int64_t denominator = 1;
    if (decimal.scale >= 0) {
        numerator *= kPowersOfTen[decimal.scale];
    } else {
        denominator = kPowersOfTen[-decimal.scale];
    }

    const auto divisor = static_cast<std::int64_t>(ggT(numerator, denominator));
    numerator /= divisor;
    denominator /= divisor;
    if (std::signbit(single)) {
        numerator = -numerator;
    }
    if (!std::in_range<std::int32_t>(numerator) || !std::in_range<std::int32_t>(denominator)) {
        return {.error = FractionError::kInvalidOp, .fraction = {}};
    }
    return {.error = FractionError::kNone,
            .fraction = {.zeroInput = false,
                         .numerator = static_cast<std::int32_t>(numerator),
                         .denominator = static_cast<std::int32_t>(denominator)}};
}

}  // namespace

FractionOutcome TryComputeFraction(long double value) noexcept {
    return Outcome(value, nullptr);
}

FractionResult ComputeFraction(long double value) {
    Decimal shortest;
    return ComputeFraction(value, shortest);
}

FractionResult ComputeFraction(long double value, Decimal& shortest) {
    const FractionOutcome outcome = Outcome(value, &shortest);
    switch (outcome.error) {
        case FractionError::kInvalidOp:
            throw reading::EInvalidOp();
        case FractionError::kOverflow:
            throw reading::EOverflow();
        case FractionError::kNone:
            break;
    }
    return outcome.fraction;
}

}  // namespace core
