#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "reading/digit_groups.h"
#include "reading/form_refusals.h"
#include "reading/plain_decimal.h"
#include "reading/repeating_decimal.h"
#include "reading/typed_fraction.h"

namespace reading {

// A number without a unit: what the box reads, and what a percentage's sign follows.
using UnitlessNumber = std::variant<PlainDecimal, RepeatingDecimal, TypedFraction>;

// Reads a number without a unit in the form its marks say: a fraction or mixed number
// where it holds "/" (unless that is the separator), a repeating decimal where it has a
// period, a plain decimal otherwise. Number is a variant that holds each of the three: a
// template, so that the box's own variant is filled without a copy in between. A refusal
// quotes quoted: a fraction's, that of digit groups, or, for text that is no number at all,
// notANumber's, where given, else the plain decimal's own.
template <typename Number>
Number ReadUnitlessNumber(std::string_view number, std::string_view separator,
                          std::string_view quoted, std::optional<FormFault> notANumber) {
    if (separator != "/" && number.find('/') != std::string_view::npos) {
        return ReadTypedFraction(number, separator, quoted);
    }
    if (std::optional<RepeatingDecimal> repeating = ReadRepeatingDecimal(number, separator)) {
        return std::move(*repeating);
    }
    try {
        return ReadPlainDecimal(number, separator);
    } catch (const EConvertError&) {
        if (const std::optional<FormFault> groups = DigitGroupsFault(number, separator)) {
            throw FormRefusal(*groups, quoted);
        }
        if (notANumber) {
            throw FormRefusal(*notANumber, quoted);
        }
        throw;
    }
}

}  // namespace reading
