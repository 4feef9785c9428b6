/*
 * Has the fraction expanded with its period limited to maxPeriod and writes the result; a missing
 * expansion becomes the empty string callers must expect.
 */
#include "words/complete_decimal.h"

#include <optional>

#include "core/decimal_expansion.h"
#include "words/written_decimal.h"

namespace words {

std::string CompleteDecimal(const core::FractionResult& fraction, std::string_view separator,
                            std::uint64_t maxPeriod) {
    const std::optional<core::DecimalExpansion> expansion =
        core::CompleteExpansionOf(fraction, maxPeriod);
    return expansion ? WrittenDecimal(*expansion, separator) : std::string();
}

}  // namespace words
