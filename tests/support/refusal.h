#pragma once

#include <string>
#include <string_view>

// The message that refuses a text as no number, quoting it whole: spelled out here, apart
// from the tool's own wording.
inline std::string RefusalOf(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' ist kein gültiger Gleitkommawert";
    return message;
}
