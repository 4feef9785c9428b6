/*
 * Holds TextToExtended against the reference for one text, first on whether it is a number at all,
 * then on the value. An accepted value goes on to ComputeFraction and TryComputeFraction, which
 * must agree. The first mismatch is returned as a message, and an empty string means none was
 * found.
 */
#include "fuzz/conversion_check.h"

#include <cmath>
#include <cstdio>

#include "core/fraction.h"
#include "fuzz/reference_decimal.h"
#include "platform/exceptions.h"
#include "platform/text_to_extended.h"
#include "platform/utf8.h"
#include "support/compute_fraction_outcome.h"

namespace {

// Hexadecimal output shows the value without decimal rounding, so two values that differ in the
// last bit look different.
std::string Show(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

}  // namespace

std::string CheckConversion(std::string_view text, char32_t separator) {
    const auto reading = reference::Parse(text, platform::EncodeUtf8(separator));
    // Empty if either step gives no value; both cases count as a refusal by the reference.
    const auto expected = reading ? reference::RoundToExtended(*reading) : std::nullopt;
    // value_or, not *expected below: GCC's optimiser then sees no uninitialised read.
    const long double referenceValue = expected.value_or(0.0L);
    long double value = 0;
    try {
        value = platform::TextToExtended(text, separator);
    } catch (const platform::EConvertError& error) {
        if (expected) {
            return "refused a number the reference reads as " + Show(referenceValue);
        }
        const std::string message = "'" + std::string(text) + "' ist kein gültiger Gleitkommawert";
        if (error.message() != message) {
            return "message does not quote the input unchanged";
        }
        // Offset and length must cut exactly the input out of the message.
        const platform::QuotedPart quoted = error.quoted();
        return error.message().substr(quoted.offset, quoted.length) == text
                   ? ""
                   : "the quoted part is not the input";
    }
    if (!expected) {
        return "accepted text the reference refuses, as " + Show(value);
    }
    // 0 and -0 compare equal, so the sign needs its own test.
    if (value != referenceValue || std::signbit(value) != std::signbit(referenceValue)) {
        return "read " + Show(value) + ", reference " + Show(referenceValue);
    }

    const core::FractionOutcome outcome = OutcomeOfComputeFraction(value);
    if (!(outcome == core::TryComputeFraction(value))) {
        return "ComputeFraction and TryComputeFraction disagree";
    }
    const core::FractionResult& fraction = outcome.fraction;
    // Zero is judged after narrowing to float: 1e-60 is not 0 as a long double but must still give
    // the zero result.
    if (outcome.error == core::FractionError::kNone &&
        (fraction.denominator < 1 || fraction.zeroInput != (static_cast<float>(value) == 0))) {
        return "fraction without a positive denominator, or a wrong zero result";
    }
    return "";
}
