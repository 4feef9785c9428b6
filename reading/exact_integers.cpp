/*
 * Does arithmetic on numbers held as decimal digit strings. Division and multiplication cut the
 * string into chunks of nine digits that 64-bit integers can handle, and write each result chunk
 * back at fixed width; addition and counting up go digit by digit with a carry. The functions
 * expect bare ASCII digits, without sign or separator, and do not check for them.
 */
#include "reading/exact_integers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace reading {
namespace {

// kChunkScale is 10^kChunk, so the two change together. kChunk also sizes the buffer in
// AppendPadded, whose width must not exceed it.
constexpr std::size_t kChunk = 9;
constexpr std::uint64_t kChunkScale = 1'000'000'000;

// value, which is below 10^width, as exactly width digits.
void AppendPadded(std::string& out, std::uint64_t value, std::size_t width) {
    std::array<char, kChunk> text{};
    // Filling from the right leaves zeros in front, which count inside a longer number: 42 at
    // width 9 becomes "000000042".
    for (std::size_t i = width; i-- > 0; value /= 10) {
        text[i] = static_cast<char>('0' + value % 10);
    }
    out.append(text.data(), width);
}

}  // namespace

std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    // The result points into the caller's digits, or at a literal "0", so those digits must
    // outlive it.
    return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// The remainder stays below the divisor, so remainder · 10^9 + nine digits fits 64 bits,
// and each chunk's quotient has as many digits as the chunk.
std::string ExactQuotient(std::string_view digits, std::uint32_t divisor) {
    std::string quotient;
    quotient.reserve(digits.size());
    std::uint64_t remainder = 0;
    while (!digits.empty()) {
        const std::string_view chunk = digits.substr(0, kChunk);
        digits.remove_prefix(chunk.size());
        // The last chunk may be shorter than nine digits, so the scale follows its length.
        // "1234567890" / 2: the first chunk gives "061728394" and remainder 1, then "0" makes the
        // dividend 10 and appends "5"; without the leading zero that is 617283945.
        const auto scale = static_cast<std::uint64_t>(PowerOfTen(chunk.size()));
        const std::uint64_t dividend = remainder * scale + ValueOfFewDigits(chunk);
        AppendPadded(quotient, dividend / divisor, chunk.size());
        remainder = dividend % divisor;
    }
    return std::string(WithoutLeadingZeros(quotient));
}

// Nine digits at a time from the right: a chunk times a 32-bit factor, plus the carry,
// stays below 2^63.
std::string Product(std::string_view digits, std::uint32_t factor) {
    std::vector<std::uint64_t> chunks;  // least significant first
    chunks.reserve(digits.size() / kChunk + 2);
    std::uint64_t carry = 0;
    while (!digits.empty()) {
        const std::size_t length = std::min(kChunk, digits.size());
        const std::uint64_t value =
            ValueOfFewDigits(digits.substr(digits.size() - length)) * factor + carry;
        digits.remove_suffix(length);
        chunks.push_back(value % kChunkScale);
        carry = value / kChunkScale;
    }
    // The last carry can itself exceed nine digits: 999999999 · 4294967295 leaves 4294967290,
    // which becomes the chunks 294967290 and 4. Hence the 2 in the reserve above.
    for (; carry != 0; carry /= kChunkScale) {
        chunks.push_back(carry % kChunkScale);
    }
    std::string product;
    product.reserve(chunks.size() * kChunk);
    for (std::size_t i = chunks.size(); i-- > 0;) {  // most significant first
        AppendPadded(product, chunks[i], kChunk);
    }
    return std::string(WithoutLeadingZeros(product));
}

std::string Sum(std::string_view a, std::string_view b) {
    a = WithoutLeadingZeros(a);
    b = WithoutLeadingZeros(b);
    // One place more than the longer number takes the final carry, as in 99 + 1 = 100.
    std::string sum(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const int digit = carry + (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) +
                          (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        sum[sum.size() - 1 - i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return std::string(WithoutLeadingZeros(sum));
}

std::string Successor(std::string_view digits) {
    std::string result(WithoutLeadingZeros(digits));
    for (std::size_t i = result.size(); i-- > 0;) {
        if (result[i] != '9') {
            ++result[i];
            return result;
        }
        result[i] = '0';
    }
    // Reached only when all digits were 9 and are now 0: "999" became "000" and returns as "1000".
    return '1' + result;
}

std::optional<std::uint64_t> ValueOf(std::string_view digits, std::size_t mostDigits) {
    // Zeros go before the length test, so "000123" fits a limit of 3 digits.
    digits = WithoutLeadingZeros(digits);
    if (digits.size() > mostDigits) {
        return std::nullopt;
    }
    return ValueOfFewDigits(digits);
}

}  // namespace reading
