#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The decimal of a fraction p/q (q below 2^31), worked out afresh for the checks: no code
// shared with the tool.
namespace reference {

// The places before the period: the larger exponent of 2 and 5 in q, by repeated division.
std::uint64_t PreperiodOf(std::uint64_t q);

// The period's length, by dividing until the remainder after the preperiod comes back:
// 0 for a decimal that ends. Nothing for a q whose part without 2 and 5 exceeds slowLimit;
// there, IsPeriodLength checks a length given.
std::optional<std::uint64_t> PeriodLengthOf(std::uint64_t q, std::uint64_t slowLimit = 1'000'000);

// Whether 10^length ≡ 1 modulo q without its factors 2 and 5, and no smaller length that
// divides it does so: the period's length by its defining property.
bool IsPeriodLength(std::uint64_t q, std::uint64_t length);

// count digits of p/q from the given place after the separator on (place 1 is the first),
// for p and q positive.
std::string DigitsOf(std::uint64_t p, std::uint64_t q, std::uint64_t place, std::uint64_t count);

}  // namespace reference
