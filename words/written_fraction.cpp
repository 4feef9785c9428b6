/*
 * Writes integers and fractions as text. The overloads for int64_t values write every digit, and a
 * FractionResult goes through them; the overload for digit strings shortens long runs.
 */
#include "words/written_fraction.h"

#include <array>
#include <charconv>

#include "words/joined.h"

namespace words {
namespace {

void AppendInteger(std::string& text, std::int64_t value) {
    // An int64_t takes at most 20 characters with its sign, so to_chars has room enough and its
    // error code needs no check.
    std::array<char, 24> digits{};
    text.append(digits.data(),
                std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

}  // namespace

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
    // Each side is judged by its own length, so one may be shortened beside a whole one.
    return Joined(
        {WrittenDigits(numeratorDigits, ends), "/", WrittenDigits(denominatorDigits, ends)});
}

}  // namespace words
