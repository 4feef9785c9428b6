#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fraction.h"

namespace words {

// The whole decimal with its period in parentheses, for the clipboard; periods of up to
// maxPeriod digits only, empty beyond.
std::string CompleteDecimal(const core::FractionResult& fraction, std::string_view separator,
                            std::uint64_t maxPeriod);

}  // namespace words
