#pragma once

#include <cstdint>
#include <vector>

namespace core {

// One step of written division: dividend : denominator = quotient, remainder left.
struct DivisionStep {
    std::uint64_t dividend = 0;
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

// The steps of numerator : denominator as school writes them: the whole part, then one
// step per place after the separator, until the remainder is 0, comes back, or maxPlaces
// places are done. denominator is positive and below 2^32.
struct DivisionSteps {
    std::vector<DivisionStep> steps;  // the first gives the whole part
    enum class End { kEnds, kRepeats, kGoesOn } end = End::kEnds;
    std::uint64_t repeatsAfterPlace = 0;  // with kRepeats: the place the remainder was first left
};
DivisionSteps StepsOf(std::uint64_t numerator, std::uint64_t denominator, std::uint64_t maxPlaces);

}  // namespace core
