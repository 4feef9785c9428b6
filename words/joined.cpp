/*
 * Concatenates string pieces in two passes: the first adds up their sizes so that the second
 * appends without reallocating.
 */
#include "words/joined.h"

#include <cstddef>

namespace words {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::size_t length = 0;
    for (const std::string_view part : parts) {
        length += part.size();
    }
    std::string text;
    text.reserve(length);
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

}  // namespace words
