// The Rechenweg of a plain decimal: from the number the tool holds, a power of ten as the
// denominator, then reduced by the ggT.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "core/decimal_expansion.h"
#include "core/ggt.h"
#include "core/powers_of_ten.h"
#include "words/chain.h"
#include "words/echoed_text.h"
#include "words/hint_lines.h"
#include "words/joined.h"
#include "words/plain_rechenweg.h"
#include "words/reducing_lines.h"
#include "words/result_lines.h"
#include "words/written_fraction.h"

namespace words {
namespace {

// Whether the typed number is exactly significand · 10^scale: the same significant digits
// with the same place value. The typed digits may run to megabytes: only positions are
// searched, and digits compared only where the counts agree.
bool TypedEquals(const reading::PlainDecimal& number, std::string_view significand, int scale) {
    // Trailing zeros move into the scale, so that the significand ends in a nonzero digit as the
    // typed run from first to last does: 750 · 10^-3 becomes 75 · 10^-2. A lone "0" stays.
    while (significand.size() > 1 && significand.back() == '0') {
        significand.remove_suffix(1);
        ++scale;
    }
    const std::string_view integer = number.integerDigits;
    const std::string_view fraction = number.fractionDigits;
    // Reads integer and fraction digits as one run without copying them into a joined string.
    const auto at = [&](std::size_t i) {
        return i < integer.size() ? integer[i] : fraction[i - integer.size()];
    };
    std::size_t first = integer.find_first_not_of('0');
    if (first == std::string_view::npos) {
        const std::size_t inFraction = fraction.find_first_not_of('0');
        // With no nonzero digit typed, the number is zero whatever its exponent, and only the
        // significand "0" matches.
        if (inFraction == std::string_view::npos) {
            return significand == "0";
        }
        first = integer.size() + inFraction;
    }
    // A nonzero digit is known to exist here, so if the fraction has none, the search in the
    // integer digits succeeds.
    const std::size_t inFraction = fraction.find_last_not_of('0');
    const std::size_t last = inFraction != std::string_view::npos ? integer.size() + inFraction
                                                                  : integer.find_last_not_of('0');
    // The power of ten of the last nonzero digit. In 12,50 that is the 5 at index 2, after two
    // integer digits: 2 − 1 − 2 = −1, the tenths, shifted by a typed exponent. The casts keep the
    // subtraction signed.
    const long lastPlace =
        static_cast<long>(integer.size()) - 1 - static_cast<long>(last) + number.exponent;
    // Equal counts also keep the index in the loop below within the typed digits.
    if (last - first + 1 != significand.size() || lastPlace != scale) {
        return false;
    }
    for (std::size_t i = 0; i < significand.size(); ++i) {
        if (at(first + i) != significand[i]) {
            return false;
        }
    }
    return true;
}

// The plain number as the tool holds it, and the fraction it starts from.
struct Held {
    std::string written;  // "-0,75", with the user's separator
    // Set when the typed number differs from the held one.
    bool rounded = false;
    // Numerator and denominator are not reduced: 0,75 is kept as 75 over 100.
    std::int64_t numerator = 0;  // with its sign
    std::int64_t denominator = 1;
    int places = 0;  // digits after the separator
};

// The held significand supplies the digits, its scale the place of the separator, and the
// converted fraction the sign.
Held HeldNumber(const core::Conversion& conversion, const reading::PlainDecimal& number) {
    Held held;
    // Covers a typed zero as well as a nonzero number too small to hold; only the latter counts as
    // rounded. The defaults already stand for 0/1.
    if (conversion.fraction.zeroInput) {
        held.written.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict)
        held.rounded = !TypedEquals(number, "0", 0);
        return held;
    }
    const core::Decimal& decimal = conversion.held;
    const bool negative = conversion.fraction.numerator < 0;
    std::array<char, 24> buffer{};
    const std::string_view digits(
        buffer.data(),
        static_cast<std::size_t>(
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), decimal.significand).ptr -
            buffer.data()));
    // TypedEquals compares magnitudes only, so the sign is checked separately.
    held.rounded = negative != number.negative || !TypedEquals(number, digits, decimal.scale);

    held.numerator = decimal.significand;
    held.written.reserve(32);
    if (negative) {
        held.written += '-';
        held.numerator = -held.numerator;
    }
    // A whole number: significand 12 with scale 2 becomes "1200" and numerator 1200, while
    // denominator 1 and places 0 keep their defaults.
    if (decimal.scale >= 0) {
        held.written += digits;
        held.written.append(static_cast<std::size_t>(decimal.scale), '0');
        held.numerator *= core::kPowersOfTen[decimal.scale];
        return held;
    }
    held.places = -decimal.scale;
    held.denominator = core::kPowersOfTen[held.places];
    const auto places = static_cast<std::size_t>(held.places);
    // Digits beyond the decimal places form the integer part: 1234 with 2 places gives "12" here
    // and "34" after the separator. If none are left over, a 0 stands there.
    if (digits.size() > places) {
        held.written += digits.substr(0, digits.size() - places);
    } else {
        held.written += '0';
    }
    held.written += conversion.separator.View();
    // Fills the gap between separator and digits: 5 with 3 places needs two zeros, giving "0,005".
    if (digits.size() < places) {
        held.written.append(places - digits.size(), '0');
    }
    // The min makes the start 0 when there are fewer digits than places; the unsigned subtraction
    // would otherwise wrap and substr would throw.
    held.written += digits.substr(digits.size() - std::min(places, digits.size()));
    return held;
}

// The first line, where what was typed is not written as the held number.
void AppendHowItIsHeld(Document& lines, const std::string& typed, const Held& held) {
    // Compares spellings, not values: a typed 0,750 held as 0,75 is not rounded, yet gets the
    // "Umgeschrieben" line.
    if (typed == held.written) {
        return;
    }
    if (!held.rounded) {
        lines.push_back({Step::kHeld, Joined({"Umgeschrieben: ", typed, " = ", held.written})});
        return;
    }
    lines.push_back({Step::kHeld, Joined({"Gerundet: ", typed, " ≈ ", held.written})});
    // A number beyond the largest single never gets here: it is refused with EOverflow.
    if (held.numerator == 0) {
        // Reached only when rounded, so a numerator of 0 means that a nonzero input fell to zero.
        lines.push_back({Step::kHeld,
                         "Die Zahl ist kleiner als die kleinste Zahl, die der Rechner speichern "
                         "kann (einfache Genauigkeit)."});
    } else {
        lines.push_back(
            {Step::kHeld,
             "Der Rechner speichert nur etwa 7 gültige Ziffern (einfache Genauigkeit)."});
    }
    lines.push_back({Step::kHeld, Joined({"Weiter geht es mit ", held.written, "."})});
}

}  // namespace

// The steps run from the held number, not the typed one, so after rounding they explain the
// fraction that was really converted. Only the first line, the result lines and the hints go back
// to what was typed.
Document PlainRechenweg(const core::Conversion& conversion, const reading::PlainDecimal& number) {
    const std::string typed = EchoedText(number.text);
    const Held held = HeldNumber(conversion, number);
    const core::FractionResult& fraction = conversion.fraction;
    Document lines;
    AppendHowItIsHeld(lines, typed, held);

    const std::string unreduced = WrittenFraction(held.numerator, held.denominator);
    // No decimal places means denominator 1, so there is nothing to reduce; zero takes this branch
    // too.
    if (held.places == 0) {
        lines.push_back({Step::kDenominator,
                         Joined({held.written, " ist eine ganze Zahl, also ist der Nenner 1: ",
                                 held.written, " = ", unreduced})});
    } else {
        lines.push_back(
            {Step::kDenominator,
             Joined({held.written, " hat ", std::to_string(held.places),
                     held.places == 1 ? " Nachkommastelle" : " Nachkommastellen",
                     ", also ist der Nenner ", WrittenInteger(held.denominator), ":"})});
        lines.push_back({Step::kDenominator, Joined({held.written, " = ", unreduced})});
        // For 0,75 this is the ggT of 75 and 100, which is 25 and leads to 3/4.
        const std::string divisor = std::to_string(core::ggT(held.numerator, held.denominator));
        // Numerator and denominator go in without a sign, while the numerator behind unreduced
        // keeps it.
        AppendReducing(lines, {.numerator = WrittenInteger(std::llabs(held.numerator)),
                               .denominator = WrittenInteger(held.denominator),
                               .divisor = divisor,
                               .writtenDivisor = divisor,
                               .unreduced = unreduced,
                               .reduced = WrittenFraction(fraction)});
    }
    AppendResultLines(lines, typed, held.rounded, fraction, conversion.separator.View());
    // The hints get the typed digits rather than the held ones, since rounding may have cut off
    // the pattern they look for. The default Unit moves no places and adds no sign.
    AppendHints(lines, number, fraction, conversion.separator.View(), Unit{}, typed,
                number.fractionDigits.size());
    return lines;
}

// Chains the typed number, the held number and the unreduced fraction, then leaves the ending to
// EndSummary. Only the step from typed to held can be inexact, so the rounding sign is chosen
// there alone.
std::string PlainSummary(const core::Conversion& conversion, const reading::PlainDecimal& number) {
    const Held held = HeldNumber(conversion, number);
    Chain summary(EchoedText(number.text));
    if (held.rounded) {
        summary.RoundsTo(held.written);
    } else {
        summary.Equals(held.written);
    }
    summary.Equals(WrittenFraction(held.numerator, held.denominator));
    EndSummary(summary, conversion.fraction, std::nullopt);
    return summary.Text();
}

}  // namespace words
