#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reading {

// The characters that text pasted from pages and documents brings in place of the ones a
// number is typed with: the no-break space (U+00A0), the narrow no-break space (U+202F,
// which German typesetting puts before "%") and the thin space (U+2009) for a blank; the
// minus sign (U+2212, which the Rechenweg itself writes) and the en dash (U+2013, which word
// processors make of a typed "-") for "-"; the fraction slash (U+2044) and the division
// slash (U+2215) for "/". The text with each of them replaced, or nothing where it holds
// none, so that typed text is never copied. A character that is the decimal separator
// (UTF-8) keeps that meaning.
std::optional<std::string> WithPastedCharactersReplaced(std::string_view utf8Text,
                                                        std::string_view separator);

// The text as a message quotes it: every character that cannot be seen (controls, spaces
// other than the blank, format characters) or that looks like one of a number's own but is
// not (dashes, slashes, full-width digits and signs) written as its code point, "[U+200B]",
// so that the reader sees why the text was refused. Bytes that are no UTF-8 stay as they are.
std::string QuotedVisibly(std::string_view utf8Text);

}  // namespace reading
