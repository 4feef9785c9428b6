/*
 * Appends at most one line: for a positive number or a typed zero the document stays unchanged.
 */
#include "words/sign_line.h"

namespace words {

void AppendSignLine(Document& lines, bool negative, const core::FractionResult& fraction) {
    if (negative && !fraction.zeroInput) {
        lines.push_back(
            {Step::kSign, "Gerechnet wird ohne das Minuszeichen; es kommt am Ende wieder davor."});
    }
}

}  // namespace words
