#pragma once

#include <string>
#include <string_view>

struct RechenwegCheck {
    bool accepted = false;  // whether the tool gave a result, and so a Rechenweg
    std::string problems;   // one a line; empty when the Rechenweg holds or there is none
};

// Converts text as a click does and, where that gives a result, reads its Rechenweg and its
// summary back with the checker.
RechenwegCheck CheckRechenwegOfText(std::string_view text, char separator);
