#include "core/reduced_fraction.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "reading/exact_integers.h"

namespace core {
namespace {

// A natural number of any size in base 10^9, least significant limb first, no leading
// zero limbs: decimal digits go in and out in one pass, and a limb times a 32-bit factor
// fits 64 bits.
// A second big number beside reading/long_digits: Euclid's steps subtract multiples in
// place, dozens of times over megabytes of digits, which digit strings would read anew at
// every step.
class Natural {
  public:
    static constexpr std::uint64_t kBase = 1'000'000'000;

    explicit Natural(std::string_view digits) {
        for (std::size_t end = digits.size(); end > 0;) {
            const std::size_t start = end >= 9 ? end - 9 : 0;
            std::uint32_t limb = 0;
            for (const char digit : digits.substr(start, end - start)) {
                limb = limb * 10 + static_cast<std::uint32_t>(digit - '0');
            }
            limbs_.push_back(limb);
            end = start;
        }
        Trim();
    }

    bool IsZero() const { return limbs_.empty(); }

    // The value, roughly: enough leading limbs for 64 significant bits, and the number of
    // limbs below them.
    std::pair<long double, std::size_t> Approximately() const {
        const std::size_t top = std::min<std::size_t>(limbs_.size(), 3);
        long double value = 0;
        for (std::size_t i = 0; i < top; ++i) {
            value = value * kBase + limbs_[limbs_.size() - 1 - i];
        }
        return {value, limbs_.size() - top};
    }

    int Compare(const Natural& other) const {
        if (limbs_.size() != other.limbs_.size()) {
            return limbs_.size() < other.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) {
                return limbs_[i] < other.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // this -= factor · other, which must not exceed this.
    void SubtractMultiple(const Natural& other, std::uint64_t factor) {
        std::uint64_t carry = 0;  // what the next limb owes, the product's high part included
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const reading::u128 owed =
                (i < other.limbs_.size() ? reading::u128{other.limbs_[i]} * factor : 0) + carry;
            const auto low = static_cast<std::uint64_t>(owed % kBase);
            carry = static_cast<std::uint64_t>(owed / kBase);
            if (limbs_[i] >= low) {
                limbs_[i] -= static_cast<std::uint32_t>(low);
            } else {
                limbs_[i] = static_cast<std::uint32_t>(limbs_[i] + kBase - low);
                ++carry;
            }
        }
        Trim();
    }

  private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

// floor(a / b) for b > 0, leaving a mod b in a; nothing, and a untouched, when the quotient
// exceeds limit. The estimate from the leading limbs is a little low, so at most a few
// subtractions of b finish it.
std::optional<std::uint64_t> DivideInPlace(Natural& a, const Natural& b, std::uint64_t limit) {
    const auto [aValue, aShift] = a.Approximately();
    const auto [bValue, bShift] = b.Approximately();
    if (aShift > bShift + 2) {
        return std::nullopt;
    }
    long double estimate = aValue / bValue;
    for (std::size_t i = bShift; i < aShift; ++i) {
        estimate *= Natural::kBase;
    }
    for (std::size_t i = aShift; i < bShift; ++i) {
        estimate /= Natural::kBase;
    }
    if (estimate > static_cast<long double>(limit) + 2) {
        return std::nullopt;
    }
    std::uint64_t quotient =
        estimate < 2 ? 0 : static_cast<std::uint64_t>(estimate * (1 - 1e-15L)) - 1;
    a.SubtractMultiple(b, quotient);
    while (a.Compare(b) >= 0) {
        a.SubtractMultiple(b, 1);
        ++quotient;
    }
    if (quotient > limit) {
        return std::nullopt;
    }
    return quotient;
}

}  // namespace

std::optional<Ratio> ReducedFraction(std::string_view numeratorDigits,
                                     std::string_view denominatorDigits, std::uint64_t limit) {
    Natural a(numeratorDigits);
    Natural b(denominatorDigits);
    // The convergents h/k of the continued fraction of a/b; the last is a/b in lowest
    // terms, and their terms never shrink, so one beyond limit ends the search.
    std::uint64_t h = 1;
    std::uint64_t k = 0;
    std::uint64_t hBefore = 0;
    std::uint64_t kBefore = 1;
    while (!b.IsZero()) {
        const std::optional<std::uint64_t> quotient = DivideInPlace(a, b, limit);
        if (!quotient) {
            return std::nullopt;
        }
        const reading::u128 nextH = reading::u128{*quotient} * h + hBefore;
        const reading::u128 nextK = reading::u128{*quotient} * k + kBefore;
        if (nextH > limit || nextK > limit) {
            return std::nullopt;
        }
        hBefore = std::exchange(h, static_cast<std::uint64_t>(nextH));
        kBefore = std::exchange(k, static_cast<std::uint64_t>(nextK));
        std::swap(a, b);
    }
    return Ratio{.numerator = h, .denominator = k};
}

}  // namespace core
