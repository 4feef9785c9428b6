// What the page's script calls: the answer to a click, then what the page asks of it. A C
// interface of plain functions, smaller in the page than a binding library. Texts go both
// ways as UTF-8; the typed text comes with its length, so that a pasted NUL stays in it and
// is refused as the desktop refuses it. A returned text stays valid until the next call.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "answer/click_answer.h"

namespace {

// The answer whose result the page shows; a refusal leaves it as it was.
std::optional<answer::ClickAnswer> shown;
std::string boxText;
std::string returned;

const char* Returned(std::string text) {
    returned = std::move(text);
    return returned.c_str();
}

}  // namespace

extern "C" {

// The box the click opens (0 none, 1 a message, 2 an error); its text is box_text's. The
// text is length bytes of UTF-8. The page's decimal separator is the comma in every region:
// alsoSeparator, the one the browser's region writes where it is not the comma ('.',
// U+066B), else 0, is read as another way to write it.
EMSCRIPTEN_KEEPALIVE int dezimalbruch_click(const char* text, std::size_t length,
                                            std::uint32_t alsoSeparator) {
    try {
        answer::ClickAnswer answer = answer::ClickAnswer::To(std::string(text, length), U',',
                                                             static_cast<char32_t>(alsoSeparator));
        boxText = answer.BoxText();
        // The page's dialog shows a verdict as it shows a message, before the fraction.
        const answer::Box opened = answer.IsCheck() ? answer::Box::kMessage : answer.OpensBox();
        const auto box = static_cast<int>(opened);
        if (answer.HasFraction()) {
            shown = std::move(answer);
        }
        return box;
    } catch (const std::exception& error) {
        // Out of memory, say: refused as the desktop refuses it, the page stays as it was.
        boxText = answer::WithClosingFullStop(error.what());
        return static_cast<int>(answer::Box::kError);
    }
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_box_text() {
    return boxText.c_str();
}

EMSCRIPTEN_KEEPALIVE std::int32_t dezimalbruch_numerator() {
    return shown ? shown->Fraction().numerator : 0;
}

EMSCRIPTEN_KEEPALIVE std::int32_t dezimalbruch_denominator() {
    return shown ? shown->Fraction().denominator : 0;
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_summary() {
    return Returned(shown ? shown->Summary() : std::string());
}

// The steps, one line each, joined by line feeds.
EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_rechenweg() {
    return Returned(shown ? shown->RechenwegText() : std::string());
}

// The line of the steps that names a checked answer's mistake, from 0; -1 where none does.
EMSCRIPTEN_KEEPALIVE int dezimalbruch_mistake_line() {
    const std::optional<std::size_t> line = shown ? shown->MistakeLine() : std::nullopt;
    return line ? static_cast<int>(*line) : -1;
}

// The summary and the steps in words a screen reader cannot turn into another number; the
// steps line for line as dezimalbruch_rechenweg writes them.
EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_spoken_summary() {
    return Returned(shown ? shown->SpokenSummary() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_spoken_rechenweg() {
    return Returned(shown ? shown->SpokenRechenwegText() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_fraction_to_copy() {
    return Returned(shown ? shown->FractionToCopy() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_decimal_to_copy() {
    return Returned(shown ? shown->DecimalToCopy() : std::string());
}

// Empty where "Dezimalzahl kopieren" is offered.
EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_why_no_decimal() {
    return Returned(shown ? shown->WhyNoDecimal() : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* dezimalbruch_input_hint(std::uint32_t decimalSeparator) {
    return Returned(answer::InputHint(static_cast<char32_t>(decimalSeparator)));
}

}  // extern "C"
