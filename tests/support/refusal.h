#pragma once

#include <string>
#include <string_view>

#include "reading/pasted_characters.h"

// The message that refuses a text as no number, quoting it whole with its invisible
// characters written out: spelled out here, apart from the tool's own wording.
inline std::string RefusalOf(std::string_view text) {
    std::string message = "'";
    message += reading::QuotedVisibly(text);
    message += "' ist kein gültiger Gleitkommawert";
    return message;
}
