#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_expansion.h"
#include "core/fraction.h"
#include "reading/repeating_decimal.h"

namespace words {

// How the Rechenweg writes numbers. A run of more digits than this is shortened in its
// middle, "0103…0927 (96 Ziffern)", so that a line stays short for any input.
inline constexpr std::size_t kLongestWrittenRun = 30;

// Runs of digits in a piece of a line that is too long even alone (FittedLines) are shortened from
// this length on: a shortened run takes about 22 characters.
inline constexpr std::size_t kLongestRunInALongPiece = 12;

// The parts one after the other. (GCC 12 warns falsely, -Wrestrict, on some chains of
// operator+ that begin with a literal.)
std::string Joined(std::initializer_list<std::string_view> parts);

// How many digits a shortened run keeps at each end, unless told otherwise.
inline constexpr std::size_t kShortenedEnds = 4;

// A result's period as a written decimal shows it: whole up to a run's length, else
// shortened as a run is.
inline constexpr core::PeriodShown kPeriodShown{.wholeUpTo = kLongestWrittenRun,
                                                .ends = kShortenedEnds};

// Digits as they are, or shortened when the run is too long, ends digits kept at each end.
std::string WrittenDigits(std::string_view digits, std::size_t ends = kShortenedEnds);

// A typed text as the steps quote it: without the blanks around it, every run of blanks
// inside it one blank, and long runs of digits shortened.
std::string EchoedText(std::string_view text, std::size_t ends = kShortenedEnds);

// A typed text with every run of more than longestRun digits shortened; a digit with its
// combining overline counts as one.
// Runs keep at least ends digits at each end, more where two of them would look alike.
std::string WithLongRunsShortened(std::string_view text,
                                  std::size_t longestRun = kLongestWrittenRun,
                                  std::size_t ends = kShortenedEnds);

// The digits to keep at each end of the long runs among these numbers, so that no two of
// one length look alike: at least ends, at most as many as a long line's piece keeps whole.
std::size_t EndsThatTellApart(const std::vector<std::string_view>& numbers, std::size_t ends);

std::string WrittenInteger(std::int64_t value);

// "-5/10": the sign on the numerator.
std::string WrittenFraction(std::int64_t numerator, std::int64_t denominator);
std::string WrittenFraction(const core::FractionResult& fraction);

// A fraction of digits, shortened where long: "1030…0927 (95 Ziffern)/9999…9999 (96 Ziffern)".
std::string WrittenFraction(std::string_view numeratorDigits, std::string_view denominatorDigits,
                            std::size_t ends = kShortenedEnds);

// An improper fraction as a whole number and a proper fraction: "-2 3/4".
std::string WrittenMixedNumber(const core::FractionResult& fraction);

// The repeating decimal as the tool reads it back: "-1,2(34)", runs shortened.
std::string WrittenPeriodNumber(const reading::RepeatingDecimal& number,
                                std::string_view separator);

// "-0,1(6)" with the separator (UTF-8); a long period shortened in its middle with its
// count of digits, "0,(0103…0927 (96 Ziffern))".
std::string WrittenDecimal(const core::DecimalExpansion& expansion, std::string_view separator);

// The whole decimal with its period in parentheses, for the clipboard; periods of up to
// maxPeriod digits only, empty beyond.
std::string CompleteDecimal(const core::FractionResult& fraction, std::string_view separator,
                            std::uint64_t maxPeriod);

// Whether the fraction is greater than 1 in size and no whole number.
bool HasMixedNumber(const core::FractionResult& fraction);

// 10^exponent in digits, "10^97" beyond the longest run.
std::string WrittenPowerOfTen(std::size_t exponent);

// coefficient times x: "90x", "x" for 1, "10^97·x" and "9999…0000 (97 Ziffern)·x".
std::string TimesX(std::string_view writtenCoefficient);

}  // namespace words
