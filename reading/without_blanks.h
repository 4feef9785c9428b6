#pragma once

#include <algorithm>
#include <string_view>

// Blanks are spaces (U+0020) only: a tab or any other white space is no part of a number.
namespace reading {

// The text without the blanks at its end.
inline std::string_view WithoutBlanksAtTheEnd(std::string_view text) {
    while (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    return text;
}

// The text without the blanks around it.
inline std::string_view WithoutBlanksAround(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return WithoutBlanksAtTheEnd(text);
}

}  // namespace reading
