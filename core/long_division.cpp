/*
 * Divides place by place and remembers after which place each remainder was first left, so that a
 * remainder coming back reveals the period.
 */
#include "core/long_division.h"

#include <map>

namespace core {

DivisionSteps StepsOf(std::uint64_t numerator, std::uint64_t denominator, std::uint64_t maxPlaces) {
    DivisionSteps division;
    std::uint64_t remainder = numerator % denominator;
    division.steps.push_back(
        {.dividend = numerator, .quotient = numerator / denominator, .remainder = remainder});
    // Place 0 is the whole part: 1 : 3 leaves 1 at places 0 and 1 and repeats after place 0, while
    // 1 : 6 leaves 1, 4, 4 and repeats after place 1.
    std::map<std::uint64_t, std::uint64_t> placeOf{{remainder, 0}};  // remainder after a place
    for (std::uint64_t place = 1; remainder != 0; ++place) {
        if (place > maxPlaces) {
            division.end = DivisionSteps::End::kGoesOn;
            return division;
        }
        const std::uint64_t dividend = remainder * 10;
        remainder = dividend % denominator;
        division.steps.push_back(
            {.dividend = dividend, .quotient = dividend / denominator, .remainder = remainder});
        // An existing entry stays as it is, so seen gives the earlier place.
        const auto [seen, isNew] = placeOf.emplace(remainder, place);
        if (!isNew) {
            division.end = DivisionSteps::End::kRepeats;
            division.repeatsAfterPlace = seen->second;
            return division;
        }
    }
    return division;
}

}  // namespace core
