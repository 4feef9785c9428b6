#pragma once

// What a line spoken for a screen reader (words::SpokenLine) must never hold, for the tests
// of the spoken lines and of random Rechenwege alike.

#include <string>
#include <string_view>
#include <vector>

namespace spoken {

// The digits of a text, in their order.
inline std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

inline bool IsSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (const char c : whole) {
        if (at < part.size() && part[at] == c) {
            ++at;
        }
    }
    return at == part.size();
}

// What a spoken line must never hold: a mark that a screen reader may skip or misread,
// between numbers or before one, or two numbers with nothing but a blank between them.
inline std::vector<std::string> ProblemsOf(std::string_view shown, std::string_view spoken) {
    std::vector<std::string> problems;
    for (const std::string_view mark :
         {"^", "/", "\u00B7", "\u2212", "%", "\u2030", "\u2026", "\u2248", "=", "\u0305"}) {
        if (spoken.find(mark) != std::string_view::npos) {
            problems.push_back("holds " + std::string(mark));
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = 0; at < spoken.size(); ++at) {
        const char c = spoken[at];
        if (c != '(' && c != ')' && c != ';' && c != '-' && c != '+') {
            continue;
        }
        std::size_t before = at;
        while (before > 0 && spoken[before - 1] == ' ') {
            --before;
        }
        std::size_t after = at + 1;
        while (after < spoken.size() && spoken[after] == ' ') {
            ++after;
        }
        const bool digitBefore = before > 0 && isDigit(spoken[before - 1]);
        const bool digitAfter = after < spoken.size() && isDigit(spoken[after]);
        if (digitAfter || (digitBefore && c != '-' && c != '+')) {
            problems.push_back(std::string("a ") + c + " beside a digit");
        }
    }
    for (std::size_t at = 1; at < spoken.size(); ++at) {
        // "2 3", heard as 23.
        const std::size_t next = spoken.find_first_not_of(' ', at);
        if (spoken[at] == ' ' && isDigit(spoken[at - 1]) && next != std::string_view::npos &&
            isDigit(spoken[next])) {
            problems.emplace_back("two numbers side by side");
        }
    }
    if (!IsSubsequence(DigitsOf(shown), DigitsOf(spoken))) {
        problems.emplace_back("digits lost or out of order");
    }
    return problems;
}

}  // namespace spoken
