/*
 * Appends two lines to a document: the ggT, then either the reduced fraction or the remark for a
 * ggT of 1.
 */
#include "words/reducing_lines.h"

#include "words/joined.h"
#include "words/shortened_digits.h"

namespace words {

void AppendReducing(Document& lines, const Reducing& reducing) {
    lines.push_back(
        {Step::kReducing, Joined({"ggT(", reducing.numerator, "; ", reducing.denominator,
                                  ") = ", reducing.writtenDivisor})});
    // Compared as text, so the digits must come without leading zeros.
    if (reducing.divisor == "1") {
        lines.push_back({Step::kReducing, Joined({"Der ggT ist 1: ", reducing.unreduced,
                                                  " lässt sich nicht kürzen."})});
        return;
    }
    // A divisor of 30 digits is still written out here, one of 31 is not.
    const std::string_view by =
        reducing.divisor.size() > kLongestWrittenRun ? "dem ggT" : reducing.divisor;
    lines.push_back({Step::kReducing, Joined({"Gekürzt mit ", by, ": ", reducing.unreduced, " = ",
                                              reducing.reduced})});
}

}  // namespace words
