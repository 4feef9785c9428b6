#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fraction.h"

namespace core {

// A fraction's decimal as long division gives it: the integer part, the digits before the
// period (the Vorperiode) and the period, whose length comes from number theory, so that a
// period of two billion digits costs no more than one of six.
struct DecimalExpansion {
    bool negative = false;
    std::uint64_t integer = 0;
    std::string preperiod;           // at most 31 digits: 2^31 needs 31 places
    std::uint64_t periodLength = 0;  // 0 when the division ends
    std::string periodHead;          // the period, or its first digits where it is long
    std::string periodTail;          // the period's last digits where it is long, else empty

    bool Ends() const { return periodLength == 0; }
};

// How much of a period an expansion keeps: a period of up to wholeUpTo digits whole, a
// longer one `ends` digits at each end. A display width, so the words decide it.
struct PeriodShown {
    std::size_t wholeUpTo = 0;
    std::size_t ends = 0;
};

// numerator/denominator, in lowest terms with a positive denominator.
DecimalExpansion ExpansionOf(std::int64_t numerator, std::int64_t denominator, PeriodShown shown);
DecimalExpansion ExpansionOf(const FractionResult& fraction, PeriodShown shown);

// The same number in hundredths: 3/8 gives 37,5; in thousandths for places 3.
DecimalExpansion PercentExpansionOf(const FractionResult& fraction, PeriodShown shown,
                                    int places = 2);

// The expansion with its whole period in periodHead, for periods of up to maxPeriod digits;
// nothing beyond.
std::optional<DecimalExpansion> CompleteExpansionOf(const FractionResult& fraction,
                                                    std::uint64_t maxPeriod);

// The number of places after which the remainders of n/d repeat: the larger exponent of
// 2 and 5 in d for the Vorperiode, and the order of 10 modulo d without its factors 2 and
// 5 for the period (0 when that is 1). d is positive and below 2^32.
struct PeriodLengths {
    std::uint64_t preperiod = 0;
    std::uint64_t period = 0;
};
PeriodLengths PeriodLengthsOf(std::uint64_t denominator);

// d > 0 without its factors 2 and 5: 10^period − 1 is a multiple of it.
std::uint64_t WithoutTwosAndFives(std::uint64_t d);

}  // namespace core
