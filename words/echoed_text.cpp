/*
 * Trims the text, drops each space that follows another space, and only then shortens the long
 * runs of digits.
 */
#include "words/echoed_text.h"

#include "reading/without_blanks.h"

namespace words {

std::string EchoedText(std::string_view text, std::size_t ends) {
    std::string folded;
    for (const char c : reading::WithoutBlanksAround(text)) {
        if (c != ' ' || !folded.ends_with(' ')) {
            folded += c;
        }
    }
    return WithLongRunsShortened(folded, kLongestWrittenRun, ends);
}

}  // namespace words
