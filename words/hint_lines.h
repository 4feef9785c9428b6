#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "words/document.h"

#include "core/fraction.h"
#include "reading/plain_decimal.h"

namespace words {

// The unit a number was typed in: none for a plain decimal, or percent or per mille.
struct Unit {
    std::size_t places = 0;  // 10^places units are 1
    std::string_view sign;   // "", "%" or "‰"
};

// Advice where the typed digits look like a period typed out, or like a simpler fraction
// rounded; the boxes keep the typed number's fraction. value holds the typed number's
// digits as a decimal, its separator moved by the unit's places; typed is the typed text as
// the steps quote it; typedPlaces its digits after the separator. Hints are written in the
// unit: "33,(3) % = 1/3".
void AppendHints(Document& lines, const reading::PlainDecimal& value,
                 const core::FractionResult& result, std::string_view separator, Unit unit,
                 std::string_view typed, std::size_t typedPlaces);

}  // namespace words
