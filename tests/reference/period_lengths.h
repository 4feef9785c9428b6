#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The decimal of a fraction p/q (q below 2^31), worked out afresh for the checks: no code
// shared with the tool, nor its way. The lengths come from the remainders of the long
// division of 1 by q (those of p/q for p coprime to q), not from counting the factors 2 and
// 5 of q and the order of 10 as the tool does.
namespace reference {

// At most this many places of the long division are worked through, with a note of each
// remainder's first place: that takes q steps and q notes at most, so up to here. Beyond it
// the lengths are checked by what the remainders must do, not found.
inline constexpr std::uint64_t kDividedUpTo = 1'000'000;

// The places before the period: up to kDividedUpTo the place at which the first remainder
// that comes back appears (or the division ends); beyond it the first place whose remainder
// can come back at all.
std::uint64_t PreperiodOf(std::uint64_t q);

// The period's length, by dividing until a remainder comes back: 0 for a decimal that ends,
// whatever q. Nothing for a q above slowLimit (at most kDividedUpTo) whose decimal does not
// end; there, IsPeriodLength checks a length given.
std::optional<std::uint64_t> PeriodLengthOf(std::uint64_t q,
                                            std::uint64_t slowLimit = kDividedUpTo);

// Whether the remainder after the Vorperiode comes back after length places, and after no
// length/prime places for a prime dividing length: the period's length by its defining
// property. False for a decimal that ends.
bool IsPeriodLength(std::uint64_t q, std::uint64_t length);

// count digits of p/q from the given place after the separator on (place 1 is the first),
// for p and q positive.
std::string DigitsOf(std::uint64_t p, std::uint64_t q, std::uint64_t place, std::uint64_t count);

}  // namespace reference
