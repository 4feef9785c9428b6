/*
 * Holds an unsigned integer as a vector of limbs and does schoolbook arithmetic on it, carrying
 * through 64-bit intermediates. Zero is the empty vector, and the operations that can leave zero
 * limbs at the top end with Trim. BitLength, Compare and IsZero read the size alone as a
 * magnitude, so they depend on that form. The free functions declared after the class work through
 * its public operations and friends.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Exact integers of any size for the test oracles, written for clarity rather than speed:
// no code shared with the tool.
namespace reference {

__extension__ using u128 = unsigned __int128;

// Unsigned big integer, 32-bit limbs, least significant first, no leading zero limbs.
class BigInt {
  public:
    explicit BigInt(std::uint32_t value = 0) {
        if (value != 0) {
            limbs_.push_back(value);
        }
    }

    bool IsZero() const { return limbs_.empty(); }
    bool IsEven() const { return !Bit(0); }

    // __builtin_clz is undefined for 0, which the nonzero top limb rules out. 2^32 has the limbs
    // 0, 1 and gives 32 + (32 - 31) = 33.
    long BitLength() const {
        if (limbs_.empty()) {
            return 0;
        }
        return 32 * static_cast<long>(limbs_.size() - 1) + (32 - __builtin_clz(limbs_.back()));
    }

    // Positions below 0 or above the top limb read as 0. The index is tested before any limb is
    // touched, so callers may ask beyond both ends.
    bool Bit(long index) const {
        const auto limb = static_cast<std::size_t>(index / 32);
        return index >= 0 && limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1U) != 0;
    }

    bool AnyBitBelow(long index) const {
        for (long i = 0; i < index && i < BitLength(); ++i) {
            if (Bit(i)) {
                return true;
            }
        }
        return false;
    }

    // The bits [from, from + count), count at most 127.
    u128 Bits(long from, int count) const {
        u128 result = 0;
        // From the highest bit down, so the bit at `from` ends up lowest; positions outside the
        // number add zeros.
        for (int i = count - 1; i >= 0; --i) {
            result = (result << 1) | static_cast<u128>(Bit(from + i));
        }
        return result;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        // Neither step can overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64, and the carry stays
        // below 2^32. For zero the loop does not run and the addend alone becomes the first limb.
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        // A factor of 0 leaves zero limbs behind.
        Trim();
    }

    BigInt ShiftedLeft(long bits) const {
        BigInt result;
        // Zero must return early, or the whole limbs put in below would be leading zeros.
        if (IsZero()) {
            return result;
        }
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        result.limbs_.assign(whole, 0);
        std::uint32_t carry = 0;
        for (const std::uint32_t limb : limbs_) {
            // A part of 0 is handled apart because shifting a 32-bit limb by 32 is undefined. A
            // shift by 33 puts in one zero limb and moves the rest by 1 bit.
            result.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        if (carry != 0) {
            result.limbs_.push_back(carry);
        }
        return result;
    }

    void Halve() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // Going upwards, the limb above is still unhalved when its lowest bit is taken as this
            // limb's top bit.
            limbs_[i] = (limbs_[i] >> 1) | (i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0U);
        }
        Trim();
    }

    // The value, when it has at most 63 bits.
    std::optional<std::int64_t> ToInt64() const {
        // A 64th bit would be the sign.
        if (BitLength() > 63) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(Bits(0, 63));
    }

    friend BigInt Product(const BigInt& a, const BigInt& b) {
        BigInt result;
        result.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                // The largest sum, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1 and still
                // fits.
                const std::uint64_t sum =
                    std::uint64_t{a.limbs_[i]} * b.limbs_[j] + result.limbs_[i + j] + carry;
                result.limbs_[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            // Assigned, not added: earlier rows end one limb lower, so this one is still 0.
            result.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
        }
        result.Trim();
        return result;
    }

    friend BigInt Sum(const BigInt& a, const BigInt& b) {
        BigInt result;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()); ++i) {
            // The carry also gathers the two limbs; their sum stays below 2^33, so what is left
            // after the shift is 0 or 1.
            carry += (i < a.limbs_.size() ? a.limbs_[i] : 0U);
            carry += (i < b.limbs_.size() ? b.limbs_[i] : 0U);
            result.limbs_.push_back(static_cast<std::uint32_t>(carry));
            carry >>= 32;
        }
        if (carry != 0) {
            result.limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        result.Trim();
        return result;
    }

    // this /= divisor; returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        // From the top limb down, as in long division. The remainder stays below the divisor, so
        // each quotient fits 32 bits. The divisor must not be 0.
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t value = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(value / divisor);
            remainder = value % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    friend int Compare(const BigInt& a, const BigInt& b) {
        // Without leading zero limbs, more limbs mean a larger number.
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

    // this -= other, where other <= this.
    void Subtract(const BigInt& other) {
        // For 2^32 - 1 the lowest limb gives 0 - 1 = -1, which becomes 2^32 - 1 with a borrow; the
        // next gives 1 - 1 = 0 and is trimmed away.
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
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

BigInt TimesPowerOfFive(BigInt value, long exponent);

struct QuotientAndRemainder;
// Schoolbook division, a bit at a time.
QuotientAndRemainder Divide(BigInt dividend, const BigInt& divisor);

// For a nonzero divisor, dividend = quotient * divisor + remainder, with the remainder below the
// divisor.
struct QuotientAndRemainder {
    BigInt quotient;
    BigInt remainder;
};

// Stein's binary algorithm: shifts and subtractions only.
BigInt GreatestCommonDivisor(BigInt a, BigInt b);

// Expects only the characters 0 to 9 and checks none of them; an empty text gives zero.
BigInt FromDigits(std::string_view digits);
// As 5^exponent shifted left by the exponent, which must not be negative.
BigInt PowerOfTen(long exponent);

// Decimal digits, without leading zeros ("0" for zero).
std::string ToDigits(BigInt value);

}  // namespace reference
