/*
 * Maps the two exceptions caught around ComputeFraction to error codes with an empty fraction, so
 * that a thrown failure compares like a returned one; other exceptions pass through.
 */
#pragma once

#include "core/fraction.h"
#include "reading/exceptions.h"

// ComputeFraction itself, exceptions included, as an outcome to compare.
inline core::FractionOutcome OutcomeOfComputeFraction(long double value) {
    try {
        return {.error = core::FractionError::kNone, .fraction = core::ComputeFraction(value)};
    } catch (const reading::EInvalidOp&) {
        return {.error = core::FractionError::kInvalidOp, .fraction = {}};
    } catch (const reading::EOverflow&) {
        return {.error = core::FractionError::kOverflow, .fraction = {}};
    }
}
