/*
 * Copies a document's texts out in order, and finds a step's last line by searching backwards.
 */
#include "words/document.h"

#include <algorithm>

namespace words {

std::vector<std::string> WrittenLines(const Document& document) {
    std::vector<std::string> lines;
    lines.reserve(document.size());
    for (const Line& line : document) {
        lines.push_back(line.text);
    }
    return lines;
}

Document::iterator EndOfStep(Document& document, Step step) {
    const auto last = std::find_if(document.rbegin(), document.rend(),
                                   [step](const Line& line) { return line.step == step; });
    // base() points one past the line found, so std::prev steps back onto it.
    return last == document.rend() ? document.end() : std::prev(last.base());
}

}  // namespace words
