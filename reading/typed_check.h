#pragma once

#include <string_view>

#include "reading/exceptions.h"
#include "reading/typed_number.h"

namespace reading {

// A task and the pupil's answer, each read exactly as typed: views into the text.
struct TypedCheck {
    std::string_view taskText;  // without the blanks around it
    std::string_view answerText;
    TypedNumber task;
    TypedNumber answer;
};

// Whether the text asks for a check: it holds an "=", which no number's form has. Inline, as
// every click asks it first.
inline bool AsksForCheck(std::string_view utf8Text) {
    return utf8Text.find('=') != std::string_view::npos;
}

// Reads a check's text (UTF-8, pasted look-alikes already replaced) under the decimal
// separator (UTF-8), each side by ReadNumber. Throws EConvertError, quoting the text, where
// a side is missing or there is more than one "=", and SideRefusal's error where a side is
// no number.
TypedCheck ReadCheck(std::string_view utf8Text, std::string_view separator);

// A side's own refusal, told of that side: "Deine Antwort '3/0': Durch 0 kann man nicht
// teilen." A form's message, which quotes the side, keeps its words; the plain decimal's,
// which speaks of floating point, says only that the side is no number. Its kind keeps the
// code of the side's error and names the side.
EConvertError SideRefusal(Side side, std::string_view sideText, const Exception& error);

}  // namespace reading
