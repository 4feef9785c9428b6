#include "words/sign_line.h"

namespace words {

void AppendSignLine(std::vector<std::string>& lines, bool negative,
                    const core::FractionResult& fraction) {
    if (negative && !fraction.zeroInput) {
        lines.emplace_back("Gerechnet wird ohne das Minuszeichen; es kommt am Ende wieder davor.");
    }
}

}  // namespace words
