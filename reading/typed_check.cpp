/*
 * Splits a check at its "=" and reads both sides with ReadNumber. ReadCheck refuses a wrong form
 * of the check itself before either side is read; ReadSide then turns a side's own error into one
 * that names the side, through SideRefusal. The result holds views, so the text must outlive it.
 */
#include "reading/typed_check.h"

#include <string>

#include "reading/without_blanks.h"

namespace reading {
namespace {

// The check's own form refused, its text quoted.
EConvertError CheckRefusal(std::string_view utf8Text, std::string_view after) {
    return EConvertError::Quoting("'", utf8Text, after,
                                  {.code = ErrorCode::kCheckForm, .side = std::nullopt});
}

std::string_view SideName(Side side) {
    return side == Side::kTask ? "Die Aufgabe " : "Deine Antwort ";
}

TypedNumber ReadSide(Side side, std::string_view sideText, std::string_view separator) {
    // Catches Exception, not only EConvertError, so that each error of that kind leaves here as an
    // EConvertError naming the side.
    try {
        return ReadNumber(sideText, separator);
    } catch (const Exception& error) {
        throw SideRefusal(side, sideText, error);
    }
}

}  // namespace

// Needs an "=" in the text, which AsksForCheck tells: without one, equals + 1 wraps round to 0 and
// both sides would be the whole text.
TypedCheck ReadCheck(std::string_view utf8Text, std::string_view separator) {
    const std::size_t equals = utf8Text.find('=');
    // Comes before the tests for empty sides, so "3==" is refused for its two signs, not for a
    // missing answer.
    if (utf8Text.find('=', equals + 1) != std::string_view::npos) {
        throw CheckRefusal(
            utf8Text,
            "': Zum Prüfen steht genau ein Gleichheitszeichen zwischen Aufgabe und Antwort");
    }
    const std::string_view task = WithoutBlanksAround(utf8Text.substr(0, equals));
    const std::string_view answer = WithoutBlanksAround(utf8Text.substr(equals + 1));
    if (task.empty()) {
        throw CheckRefusal(utf8Text, "': Vor dem Gleichheitszeichen fehlt die Aufgabe");
    }
    if (answer.empty()) {
        throw CheckRefusal(utf8Text, "': Nach dem Gleichheitszeichen fehlt deine Antwort");
    }
    // Braced initializers run in order: where both sides are wrong, the error tells of the task.
    return TypedCheck{.taskText = task,
                      .answerText = answer,
                      .task = ReadSide(Side::kTask, task, separator),
                      .answer = ReadSide(Side::kAnswer, answer, separator)};
}

EConvertError SideRefusal(Side side, std::string_view sideText, const Exception& error) {
    const std::string_view name = SideName(side);
    const ErrorKind kind{.code = error.kind().code, .side = side};
    if (kind.code == ErrorCode::kNotANumber) {
        return EConvertError::Quoting(std::string(name) + "'", sideText, "' ist keine Zahl", kind);
    }
    // The quoted part moves by the length of the name: "Die Aufgabe " has 12 bytes, so offset 1
    // becomes 13.
    if (error.quoted().length != 0) {
        // The form's message begins with the quoted side: the side's name goes before it.
        return EConvertError(std::string(name) + error.message(),
                             QuotedPart{.offset = error.quoted().offset + name.size(),
                                        .length = error.quoted().length},
                             kind);
    }
    return EConvertError::Quoting(std::string(name) + "'", sideText, "': " + error.message(), kind);
}

}  // namespace reading
